# Cross-build for 32-bit ARM Linux with hardware floating point (Debian
# armhf, Raspberry Pi OS on older boards).
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(TRIUNGHI_TRIPLET arm-linux-gnueabihf)
set(TRIUNGHI_QEMU_NAME qemu-arm)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
