# Cross-build for MS-DOS with the host's own g++ and GNU ld: real-mode code
# for a 386 or later (-m16), linked into a flat .COM file. There is no C
# library and no C++ library on that side: src/dos brings what it needs.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)
set(CMAKE_CXX_COMPILER g++)
# Nothing links on the host's terms: test the compiler without linking.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
