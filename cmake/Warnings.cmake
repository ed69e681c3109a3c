# Warnings for the project's own targets; fatal when TRIUNGHI_WERROR is on.
include_guard(GLOBAL)

# CI sets CI=true, and there a warning must fail the build.
if(DEFINED ENV{CI} AND NOT "$ENV{CI}" STREQUAL "" AND NOT "$ENV{CI}" STREQUAL "false")
	set(_triunghi_werror_default ON)
else()
	set(_triunghi_werror_default OFF)
endif()
option(TRIUNGHI_WERROR "Treat compiler warnings as errors" ${_triunghi_werror_default})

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
