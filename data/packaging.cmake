# The Debian package that `make package` builds with CPack. The Makefile
# configures its build folder for the package's places: prefix /usr, the
# program in /usr/games as Debian's policy for games asks, the documents in
# /usr/share/doc/tv-sums (the folder must bear the package's name, and a
# Debian package name cannot hold an underscore).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tv-sums)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tavorin Sums developers")
set(CPACK_PACKAGE_CONTACT "Tavorin Sums developers <tv-sums@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill-and-practice arithmetic tutor for children")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavorin Sums is a drill-and-practice arithmetic tutor for children on a\n\
text terminal. A student picks a module (Multiply by 2) from the main menu\n\
and practises; the student's profile keeps the settings and the\n\
lifetime scores from one session to the next. Parents and teachers can print\n\
the scores of one student or of a whole folder as a table or as CSV.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})

# The file keeps the programs' name: tv_sums_<version>_<architecture>.deb.
find_program(TV_DPKG dpkg)
if(TV_DPKG)
  execute_process(COMMAND ${TV_DPKG} --print-architecture OUTPUT_VARIABLE TV_DEB_ARCH
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${TV_DEB_ARCH})
  set(CPACK_DEBIAN_FILE_NAME "tv_sums_${PROJECT_VERSION}_${TV_DEB_ARCH}.deb")
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound through ALSA: libasound.so.2 is loaded at run time, when present.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libasound2)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
