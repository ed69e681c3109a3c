# triunghi_dos_program(<name> <FILE.COM> <source>...): compiles the sources
# for real mode and links them, with the start-up and the runtime, into a
# .COM file in the build folder by src/dos/com.ld, which fails the link if
# code, data and stack would not fit in one 64 KiB segment.
include_guard(GLOBAL)

function(triunghi_dos_program name file)
	set(script "${PROJECT_SOURCE_DIR}/src/dos/com.ld")
	add_executable(${name} ${ARGN} "${PROJECT_SOURCE_DIR}/src/dos/start.cpp")
	string(REGEX REPLACE "\\.[^.]*$" "" base "${file}")
	string(REGEX MATCH "\\.[^.]*$" suffix "${file}")
	set_target_properties(${name} PROPERTIES
		OUTPUT_NAME "${base}" SUFFIX "${suffix}"
		RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}"
		LINK_DEPENDS "${script}")
	target_compile_features(${name} PRIVATE cxx_std_20)
	target_link_options(${name} PRIVATE -m16 -nostdlib -static
		"-Wl,-T,${script}" -Wl,--gc-sections)
	target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src/dos")
	target_link_libraries(${name} PRIVATE triunghi_runtime triunghi_streams)
	triunghi_target_defaults(${name})
endfunction()
