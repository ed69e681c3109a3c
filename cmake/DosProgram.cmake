# triunghi_dos_program(<name> <FILE.COM> <source>...): compiles the sources
# for real mode and links them, with src/dos's start-up and runtime, into a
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
	add_library(${name} OBJECT ${ARGN}
		"${PROJECT_SOURCE_DIR}/src/dos/start.cpp"
		"${PROJECT_SOURCE_DIR}/src/dos/runtime.cpp")
	set_target_properties(${name} PROPERTIES CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON
		CXX_EXTENSIONS OFF)
	target_compile_options(${name} PRIVATE ${TRIUNGHI_DOS_FLAGS})
	target_include_directories(${name} PRIVATE
		"${PROJECT_SOURCE_DIR}/src/dos/include" "${PROJECT_SOURCE_DIR}/src/dos"
		"${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/include")
	triunghi_warnings(${name})
	set(output "${PROJECT_BINARY_DIR}/${file}")
	add_custom_command(OUTPUT "${output}"
		COMMAND "${CMAKE_LINKER}" -m elf_i386 -nostdlib -T "${TRIUNGHI_DOS_SCRIPT}" --gc-sections
			-o "${output}" "$<TARGET_OBJECTS:${name}>"
		DEPENDS ${name} "$<TARGET_OBJECTS:${name}>" "${TRIUNGHI_DOS_SCRIPT}"
		COMMAND_EXPAND_LISTS
		VERBATIM)
	add_custom_target(${name}_com ALL DEPENDS "${output}")
endfunction()
