# The notice of others' code that a statically linked program holds,
# THIRD-PARTY.txt beside it in its archive: made after each link from the
# linker's map (cmake/ThirdPartyNotice.cmake), so that it names what the
# program holds and nothing else. EXTRA, a text configured into the build
# folder, follows the list.
include_guard(GLOBAL)

function(triunghi_third_party_notice target notice extra)
	set(map "${CMAKE_CURRENT_BINARY_DIR}/${target}.map")
	target_link_options(${target} PRIVATE "-Wl,-Map=${map}")
	set(roots "")
	if(TRIUNGHI_TRIPLET)
		set(roots "${CMAKE_BINARY_DIR}/${TRIUNGHI_TRIPLET}-root")
	endif()
	add_custom_command(TARGET ${target} POST_BUILD
		COMMAND "${CMAKE_COMMAND}" "-DMAP=${map}" "-DOUT=${notice}" "-DROOTS=${roots}"
		        "-DBUILD=${PROJECT_BINARY_DIR}"
		        "-DWHAT=$<TARGET_FILE_NAME:${target}>" "-DEXTRA=${extra}"
		        -P "${PROJECT_SOURCE_DIR}/cmake/ThirdPartyNotice.cmake"
		VERBATIM)
endfunction()
