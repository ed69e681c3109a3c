# The Linux build beside a build for another platform, from the same
# sources, for that platform's tests: the program whose output they compare
# with, and the table of cases with what each must give (cases.json).
# Sets <dir> to the folder that holds both.
include_guard(GLOBAL)
include(ExternalProject)

function(triunghi_linux_beside dir)
	set(linux_dir "${CMAKE_CURRENT_BINARY_DIR}/linux")
	ExternalProject_Add(triunghi_host_build
		SOURCE_DIR "${PROJECT_SOURCE_DIR}"
		BINARY_DIR "${linux_dir}"
		CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTRIUNGHI_CASE_TABLE=ON
		BUILD_BYPRODUCTS "${linux_dir}/triunghi" "${linux_dir}/cases.json"
		INSTALL_COMMAND ""
		BUILD_ALWAYS ON)
	set(${dir} "${linux_dir}" PARENT_SCOPE)
endfunction()
