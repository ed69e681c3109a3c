# Cross-build for 32-bit ARM Linux with hardware floating point (Debian
# armhf): ARMv7 code, with Thumb-2, for the Raspberry Pi 2 and later on a
# 32-bit system. A Pi Zero, Zero W or Pi 1 (ARMv6) cannot run it; the
# static program of cmake/arm-linux-gnueabi.cmake is theirs.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(TRIUNGHI_TRIPLET arm-linux-gnueabihf)
set(TRIUNGHI_QEMU_NAME qemu-arm)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
