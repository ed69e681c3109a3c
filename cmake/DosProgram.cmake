# triunghi_dos_program(<name> <FILE.COM> <source>...): compiles the sources
# for real mode and links them, with the start-up and the runtime, into a
# .COM file in the build folder by src/dos/com.ld, which fails the link if
# code, data and stack would not fit in one 64 KiB segment.
include_guard(GLOBAL)

set(TRIUNGHI_DOS_FLAGS
	-m16 -march=i386 -Os -ffreestanding -nostdinc++ -fno-exceptions -fno-rtti
	-fno-asynchronous-unwind-tables -fno-pic -fno-pie -fno-stack-protector
	-fno-threadsafe-statics -fno-builtin -ffunction-sections -fdata-sections
	# Offsets near 0, such as the PSP's, are real addresses here.
	--param=min-pagesize=0)
set(TRIUNGHI_DOS_SCRIPT "${PROJECT_SOURCE_DIR}/src/dos/com.ld")

function(triunghi_dos_program name file)
	add_executable(${name} ${ARGN}
		"${PROJECT_SOURCE_DIR}/src/dos/start.cpp"
		"${PROJECT_SOURCE_DIR}/src/dos/runtime.cpp")
	string(REGEX REPLACE "\\.[^.]*$" "" base "${file}")
	string(REGEX MATCH "\\.[^.]*$" suffix "${file}")
	set_target_properties(${name} PROPERTIES CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON
		CXX_EXTENSIONS OFF
		OUTPUT_NAME "${base}" SUFFIX "${suffix}"
		RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}"
		LINK_DEPENDS "${TRIUNGHI_DOS_SCRIPT}")
	target_compile_options(${name} PRIVATE ${TRIUNGHI_DOS_FLAGS})
	target_link_options(${name} PRIVATE -m16 -nostdlib -static
		"-Wl,-T,${TRIUNGHI_DOS_SCRIPT}" -Wl,--gc-sections)
	target_include_directories(${name} PRIVATE
		"${PROJECT_SOURCE_DIR}/src/dos/include" "${PROJECT_SOURCE_DIR}/src/dos"
		"${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/include")
	triunghi_warnings(${name})
endfunction()
