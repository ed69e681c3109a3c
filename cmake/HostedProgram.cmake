# The program of a hosted system, one that has a C++ library: main.cpp over
# the system's library, statically linked where the toolchain can.
include_guard(GLOBAL)
include(StaticLink)

function(triunghi_hosted_program system main)
	add_executable(triunghi "${main}")
	target_link_libraries(triunghi PRIVATE ${system})
	set_target_properties(triunghi PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
	triunghi_target_defaults(triunghi)
	triunghi_static_link(triunghi)
endfunction()
