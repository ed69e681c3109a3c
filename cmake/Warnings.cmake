# Warnings for the project's own targets; fatal when TRIUNGHI_WERROR is on,
# as the strict preset and CI have it.
include_guard(GLOBAL)

option(TRIUNGHI_WERROR "Treat compiler warnings as errors" OFF)

function(triunghi_warnings target)
	if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
		target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion)
		if(TRIUNGHI_WERROR)
			target_compile_options(${target} PRIVATE -Werror)
		endif()
	elseif(MSVC)
		target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${TRIUNGHI_WERROR}>:/WX>)
	endif()
endfunction()
