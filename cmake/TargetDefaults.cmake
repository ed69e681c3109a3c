# What every target of the project gets: standard C++ without extensions,
# the platform's own compile options from its toolchain file,
# position-independent code where it is hosted, the warnings, the
# sanitizers when they are on, and the hardening where it is asked for.
include_guard(GLOBAL)
include(Warnings)
include(Sanitizers)
include(Hardening)

function(triunghi_target_defaults target)
	set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
	# A static PIE needs it; freestanding code runs where it is placed.
	if(NOT TRIUNGHI_FREESTANDING)
		set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
	endif()
	target_compile_options(${target} PRIVATE ${TRIUNGHI_PLATFORM_OPTIONS})
	triunghi_warnings(${target})
	triunghi_sanitize(${target})
	triunghi_harden(${target})
endfunction()
