# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What an installed Velkaro brings besides its two programs: desktop entry,
# metainfo, icons, the numerals font, manual pages and completions. The Debian package of it all
# is made from debian/ by Debian's tools, which add the copyright file and the
# changelog.
include(GNUInstallDirs)

set(VELKARO_APP_ID io.github.velkaro.Velkaro)
set(resources ${PROJECT_SOURCE_DIR}/resources)

install(FILES ${resources}/${VELKARO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${resources}/${VELKARO_APP_ID}.metainfo.xml ${VELKARO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${VELKARO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(DIRECTORY ${resources}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The numerals font (tools/), where fontconfig finds it for every program.
install(FILES ${VELKARO_NUMERALS_FONT} DESTINATION ${CMAKE_INSTALL_DATADIR}/fonts/opentype/velkaro)

# Manual pages compressed as Debian policy asks: gzip -9n, no name or time inside.
find_program(GZIP gzip REQUIRED)
function(velkaro_gzipped source name)
  set(copy ${PROJECT_BINARY_DIR}/gzipped/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${GZIP} -9nf ${copy}
    DEPENDS ${source} VERBATIM)
  set(gzipped ${gzipped} ${copy}.gz PARENT_SCOPE)
endfunction()

# The spelling switches in the pages and the completions come from their table (tools/switch_docs.cpp).
function(velkaro_with_switches template output)
  add_custom_command(OUTPUT ${output}
    COMMAND switch-docs ${template} ${output}
    DEPENDS switch-docs ${template} VERBATIM)
endfunction()

# The pages' title line takes the version from project().
set(VELKARO_MAN_DIR ${PROJECT_BINARY_DIR}/man)
foreach(page velkaro.1 velkaro-cli.1)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.in ${PROJECT_BINARY_DIR}/man-templates/${page}.in @ONLY)
  velkaro_with_switches(${PROJECT_BINARY_DIR}/man-templates/${page}.in ${VELKARO_MAN_DIR}/${page})
  velkaro_gzipped(${VELKARO_MAN_DIR}/${page} ${page})
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/gzipped/velkaro.1.gz ${PROJECT_BINARY_DIR}/gzipped/velkaro-cli.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(VELKARO_COMPLETIONS_DIR ${PROJECT_BINARY_DIR}/completions)
set(completions ${VELKARO_COMPLETIONS_DIR})
foreach(file velkaro-cli.bash velkaro-cli.fish _velkaro-cli)
  velkaro_with_switches(${resources}/completions/${file}.in ${completions}/${file})
  list(APPEND completion_files ${completions}/${file})
endforeach()

add_custom_target(velkaro_docs ALL DEPENDS ${gzipped} ${completion_files})

install(FILES ${completions}/velkaro-cli.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
  RENAME velkaro-cli)
install(FILES ${completions}/velkaro-cli.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
# zsh reads site-functions under /usr/local, but Debian's zsh reads a package's
# completions only from vendor-completions; the prefix is known at install time.
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(zsh_completions vendor-completions)
  else()
    set(zsh_completions site-functions)
  endif()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zsh/\${zsh_completions}\"
    TYPE FILE FILES \"${completions}/_velkaro-cli\")")
