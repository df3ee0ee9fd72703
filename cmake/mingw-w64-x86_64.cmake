# Cross build for 64-bit Windows with Debian's mingw-w64 (x86_64-w64-mingw32):
#   cmake -S . -B build-mingw64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(QUORV_MINGW_TRIPLE x86_64-w64-mingw32)

# The posix thread model of the compiler when it is there (the full C++ thread library; its
# winpthread is linked statically), else the default one.
find_program(CMAKE_CXX_COMPILER NAMES ${QUORV_MINGW_TRIPLE}-g++-posix ${QUORV_MINGW_TRIPLE}-g++)
find_program(CMAKE_C_COMPILER NAMES ${QUORV_MINGW_TRIPLE}-gcc-posix ${QUORV_MINGW_TRIPLE}-gcc)
find_program(CMAKE_RC_COMPILER NAMES ${QUORV_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUORV_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
