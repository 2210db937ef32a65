# Cross-compiles the Windows build with mingw-w64 (Debian g++-mingw-w64-i686-posix):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DQUIZ_WIN32=ON
# One 32-bit build serves every school computer: Windows 7 SP1 to 11, 32- and 64-bit.
# The posix-thread compiler, because GoogleTest needs std::thread. Everything is
# linked statically, so each .exe stands alone on a school computer.
set(CMAKE_SYSTEM_NAME Windows)
set(QUIZ_MINGW_TRIPLET i686-w64-mingw32 CACHE STRING "the mingw-w64 target the compilers are named after")
# x86_64-w64-mingw32 makes the 64-bit test build, for where 32-bit programs cannot run.
if(QUIZ_MINGW_TRIPLET MATCHES "^x86_64")
    set(CMAKE_SYSTEM_PROCESSOR AMD64)
else()
    set(CMAKE_SYSTEM_PROCESSOR x86)
endif()
# Debian names the posix-thread compilers with a suffix; other systems ship them bare.
find_program(QUIZ_MINGW_CC NAMES ${QUIZ_MINGW_TRIPLET}-gcc-posix ${QUIZ_MINGW_TRIPLET}-gcc
             DOC "the mingw-w64 C compiler")
find_program(QUIZ_MINGW_CXX NAMES ${QUIZ_MINGW_TRIPLET}-g++-posix ${QUIZ_MINGW_TRIPLET}-g++
             DOC "the mingw-w64 C++ compiler")
find_program(QUIZ_MINGW_RC NAMES ${QUIZ_MINGW_TRIPLET}-windres DOC "the mingw-w64 resource compiler")
foreach(tool QUIZ_MINGW_CC QUIZ_MINGW_CXX QUIZ_MINGW_RC)
    if(NOT ${tool})
        message(FATAL_ERROR "mingw-w64.cmake: no ${tool} for ${QUIZ_MINGW_TRIPLET} "
                            "(Debian: apt-get install g++-mingw-w64-i686-posix); set -D${tool}=<path>")
    endif()
endforeach()
set(CMAKE_C_COMPILER ${QUIZ_MINGW_CC})
set(CMAKE_CXX_COMPILER ${QUIZ_MINGW_CXX})
set(CMAKE_RC_COMPILER ${QUIZ_MINGW_RC})

set(CMAKE_FIND_ROOT_PATH /usr/${QUIZ_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
