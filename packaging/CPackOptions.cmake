# Read by cpack once per generator, before it installs: the install rules put the
# licence where that format keeps it.
set(ENV{QUIZ_PACKAGE_FORMAT} "${CPACK_GENERATOR}")
if(CPACK_GENERATOR STREQUAL "RPM" AND CMAKE_VERSION VERSION_LESS 3.19)
    set(RPMBUILD_EXECUTABLE ${CMAKE_CURRENT_LIST_DIR}/rpmbuild-skip-empty-scriptlets.sh)
endif()
