# Cross-build for 32-bit ARM Linux of Debian armel: ARMv5TE code, with
# floating point in software, which every ARMv6 and later runs, so the
# static program runs on a Raspberry Pi Zero, Zero W and Pi 1 (an ARM1176)
# and on any 32-bit ARM Linux after them, whatever its float ABI.  Its
# tests run under qemu-user on the Pi 1's processor.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(TRIUNGHI_TRIPLET arm-linux-gnueabi)
set(TRIUNGHI_QEMU_NAME qemu-arm)
set(TRIUNGHI_QEMU_CPU arm1176)
# The boards' processors the release is compared on: the Pi Zero's and Pi
# 1's ARM1176, the Pi 2's Cortex-A7.
set(TRIUNGHI_BOARD_CPUS arm1176 cortex-a7)
set(TRIUNGHI_ARMV6 ON)
# apt can install armel's libraries beside the machine's own only while
# its C library is the same version as the machine's, which armel's index
# often lags; a static link needs only their archives, unpacked here.
set(TRIUNGHI_UNPACKED_LIBRARIES libncurses-dev libgtest-dev libgmock-dev)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
