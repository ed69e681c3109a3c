# Cross-build for 64-bit ARM Linux (Debian arm64, Raspberry Pi OS 64-bit,
# every Raspberry Pi from the 3 on, and the Zero 2).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TRIUNGHI_TRIPLET aarch64-linux-gnu)
set(TRIUNGHI_QEMU_NAME qemu-aarch64)
# The boards' processors the release is compared on: the Pi 3's (and Zero
# 2's) Cortex-A53, the Pi 4's Cortex-A72.
set(TRIUNGHI_BOARD_CPUS cortex-a53 cortex-a72)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
