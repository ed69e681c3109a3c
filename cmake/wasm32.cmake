# Cross-build for the browser with Debian's clang and wasm-ld: WebAssembly
# with no C or C++ library, as the DOS build has none; src/freestanding and
# src/web bring what the program needs, and binaryen's wasm-opt lets it
# wait for the typing (Asyncify).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32)
set(CMAKE_AR llvm-ar CACHE FILEPATH "")
set(CMAKE_RANLIB llvm-ranlib CACHE FILEPATH "")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(TRIUNGHI_PLATFORM web)
set(TRIUNGHI_FREESTANDING ON)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/../src/freestanding/include")
# Optimized as one whole program (-flto): what Asyncify must instrument,
# the calls on the way to the read, is then little.
set(TRIUNGHI_PLATFORM_OPTIONS
	-Oz -flto -ffreestanding -nostdinc++ -fno-exceptions -fno-rtti -fno-builtin
	-ffunction-sections -fdata-sections)
