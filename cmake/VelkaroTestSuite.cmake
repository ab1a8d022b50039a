# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# velkaro_add_test_suite(name source... [LIBS lib...] [OWN_MAIN]): one GoogleTest program,
# registered with ctest; OWN_MAIN when its sources bring their own main().
function(velkaro_add_test_suite name)
  cmake_parse_arguments(PARSE_ARGV 1 SUITE "OWN_MAIN" "" "LIBS")
  add_executable(${name} ${SUITE_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${SUITE_LIBS} GTest::gtest $<$<NOT:$<BOOL:${SUITE_OWN_MAIN}>>:GTest::gtest_main>
    velkaro_build_flags)
  target_compile_definitions(${name} PRIVATE VELKARO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
