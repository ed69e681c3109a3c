# Cross-build for MS-DOS with the host's own g++ and GNU ld: real-mode code
# for a 386 or later (-m16), linked into a flat .COM file. There is no C
# library and no C++ library on that side: src/freestanding and src/dos
# bring what the program needs.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)
set(CMAKE_CXX_COMPILER g++)
# Nothing links on the host's terms: test the compiler without linking.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(TRIUNGHI_PLATFORM dos)
set(TRIUNGHI_FREESTANDING ON)
# The headers of the standard library that a freestanding build has.
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/../src/freestanding/include")
set(TRIUNGHI_PLATFORM_OPTIONS
	-m16 -march=i386 -Os -ffreestanding -nostdinc++ -fno-exceptions -fno-rtti
	-fno-asynchronous-unwind-tables -fno-pic -fno-pie -fno-stack-protector
	-fno-threadsafe-statics -fno-builtin -ffunction-sections -fdata-sections
	# Data aligned as the ABI asks and no more, and small results in
	# registers: a .COM's room is its segment, and it calls no code but its
	# own.
	-malign-data=abi -freg-struct-return
	# Offsets near 0, such as the PSP's, are real addresses here.
	--param=min-pagesize=0)
