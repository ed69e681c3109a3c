# Cross-build for 64-bit ARM Linux (Debian arm64, Raspberry Pi OS 64-bit).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TRIUNGHI_TRIPLET aarch64-linux-gnu)
set(TRIUNGHI_QEMU_NAME qemu-aarch64)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
