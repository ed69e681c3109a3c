# What the Linux cross toolchain files share: Debian's cross compilers for
# the triplet they name, the libraries of that architecture found through
# multiarch (libncurses-dev:ARCH, libgtest-dev:ARCH), and qemu-user to run
# what is built, the tests included, with the cross toolchain's own C
# library as its root.
set(CMAKE_SYSTEM_NAME Linux)
set(TRIUNGHI_PLATFORM linux)

set(CMAKE_C_COMPILER ${TRIUNGHI_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TRIUNGHI_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${TRIUNGHI_TRIPLET})

find_program(TRIUNGHI_QEMU ${TRIUNGHI_QEMU_NAME})
if(TRIUNGHI_QEMU)
	set(CMAKE_CROSSCOMPILING_EMULATOR "${TRIUNGHI_QEMU};-L;/usr/${TRIUNGHI_TRIPLET}")
endif()
