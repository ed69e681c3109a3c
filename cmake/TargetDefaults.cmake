# What every target of the project gets: standard C++ without extensions,
# position-independent code, the warnings, the sanitizers when they are on,
# and Debian's build flags in the Debian build.
include_guard(GLOBAL)
include(Warnings)
include(Sanitizers)
include(DebianBuildFlags)

function(triunghi_target_defaults target)
	set_target_properties(${target} PROPERTIES
		CXX_EXTENSIONS OFF
		POSITION_INDEPENDENT_CODE ON)
	triunghi_warnings(${target})
	triunghi_sanitize(${target})
	triunghi_debian_flags(${target})
endfunction()
