# What an installed Velkaro brings besides its two programs (desktop entry,
# metainfo, icons, manual pages, completions, copyright), and the Debian
# package of it all: `cpack -G DEB` in the build folder.
include(GNUInstallDirs)

set(VELKARO_APP_ID io.github.velkaro.Velkaro)
set(VELKARO_MAINTAINER "The Velkaro developers <velkaro@example.org>")
set(VELKARO_HOMEPAGE https://velkaro.example.org/)
# No licence has been granted yet; the metainfo and the copyright file both say so.
set(resources ${PROJECT_SOURCE_DIR}/resources)

install(FILES ${resources}/${VELKARO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${resources}/${VELKARO_APP_ID}.metainfo.xml ${VELKARO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${VELKARO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(DIRECTORY ${resources}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual pages and the changelog compressed as Debian policy asks: gzip -9n, no name or time inside.
find_program(GZIP gzip REQUIRED)
function(velkaro_gzipped source name)
  set(copy ${PROJECT_BINARY_DIR}/gzipped/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${GZIP} -9nf ${copy}
    DEPENDS ${source} VERBATIM)
  set(gzipped ${gzipped} ${copy}.gz PARENT_SCOPE)
endfunction()

# The pages' title line takes the version from project().
set(VELKARO_MAN_DIR ${PROJECT_BINARY_DIR}/man)
foreach(page velkaro.1 velkaro-cli.1)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.in ${VELKARO_MAN_DIR}/${page} @ONLY)
  velkaro_gzipped(${VELKARO_MAN_DIR}/${page} ${page})
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/gzipped/velkaro.1.gz ${PROJECT_BINARY_DIR}/gzipped/velkaro-cli.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/doc/changelog @ONLY CONTENT [[
velkaro (@PROJECT_VERSION@) unstable; urgency=medium

  * Installs as a desktop application: a Debian package, AppStream metainfo,
    manual pages and shell completions; runs natively on Wayland.

 -- @VELKARO_MAINTAINER@  Wed, 16 Dec 2026 12:00:00 +0000
]])
velkaro_gzipped(${PROJECT_BINARY_DIR}/doc/changelog changelog)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/doc/copyright @ONLY CONTENT [[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Velkaro
Upstream-Contact: @VELKARO_MAINTAINER@
Source: @VELKARO_HOMEPAGE@

Files: *
Copyright: 2026 The Velkaro developers
License: @VELKARO_LICENSE@
 No licence has been granted yet: all rights are reserved.
]])
install(FILES ${PROJECT_BINARY_DIR}/doc/copyright ${PROJECT_BINARY_DIR}/gzipped/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/velkaro)
add_custom_target(velkaro_gzipped ALL DEPENDS ${gzipped})

set(completions ${resources}/completions)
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

set(CPACK_PACKAGE_NAME velkaro)
set(CPACK_PACKAGE_VENDOR "The Velkaro developers")
set(CPACK_PACKAGE_CONTACT ${VELKARO_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${VELKARO_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quenya number words and Tengwar numerals")
# The package's install runs with its real prefix and a DESTDIR, so that the
# zsh rule above sees /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its Wayland platform plugin at run time, so no library dependency names it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Velkaro spells whole numbers as Quenya number words, for people who write
and study Tolkien's Elvish languages. It counts in twelves by default, or in
tens, with switches for variant word forms and word order, draws the number
as Tengwar numerals, and reads typed Quenya number words back into a number.
.
The package holds the window program, velkaro, and velkaro-cli, which
spells, reads and draws numbers from the command line.")
include(CPack)
