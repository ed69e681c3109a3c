# AddressSanitizer and UndefinedBehaviorSanitizer for the project's targets,
# stopping at the first report; and libFuzzer's coverage, for the fuzz build.
include_guard(GLOBAL)

option(TRIUNGHI_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TRIUNGHI_FUZZ "Build the fuzz target (clang only)" OFF)

if(TRIUNGHI_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
	message(FATAL_ERROR "The fuzz target needs clang and its libFuzzer runtime")
endif()

function(triunghi_sanitize target)
	if(TRIUNGHI_SANITIZE)
		set(flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
		target_compile_options(${target} PRIVATE ${flags})
		target_link_options(${target} PRIVATE ${flags})
	endif()
	if(TRIUNGHI_FUZZ)
		target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
	endif()
endfunction()
