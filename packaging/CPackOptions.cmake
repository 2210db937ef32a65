# Read by cpack once per generator, before it installs: the install rules put the
# licence where that format keeps it.
set(ENV{QUIZ_PACKAGE_FORMAT} "${CPACK_GENERATOR}")
