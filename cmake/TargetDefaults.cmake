# What every target of the project gets: standard C++ without extensions,
# the warnings, and the sanitizers when they are on.
include_guard(GLOBAL)
include(Warnings)
include(Sanitizers)

function(triunghi_target_defaults target)
	set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
	triunghi_warnings(${target})
	triunghi_sanitize(${target})
endfunction()
