# The host's own build beside a build for another platform, from the same
# sources, for that platform's tests: the program whose output they compare
# with, and the table of cases with what each must give (cases.json).
# Sets <dir> to the folder that holds both.
include_guard(GLOBAL)
include(ExternalProject)

function(triunghi_host_build dir)
	set(host_dir "${PROJECT_BINARY_DIR}/host")
	ExternalProject_Add(triunghi_host_build
		SOURCE_DIR "${PROJECT_SOURCE_DIR}"
		BINARY_DIR "${host_dir}"
		CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTRIUNGHI_CASE_TABLE=ON
		BUILD_BYPRODUCTS "${host_dir}/triunghi" "${host_dir}/cases.json"
		INSTALL_COMMAND ""
		BUILD_ALWAYS ON)
	set(${dir} "${host_dir}" PARENT_SCOPE)
endfunction()
