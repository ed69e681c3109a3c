# The Debian package is built with what dpkg-buildflags gives, hardening
# included (PIE, stack protector, _FORTIFY_SOURCE, full RELRO with -z now),
# set on the project's targets rather than globally.
include_guard(GLOBAL)

option(TRIUNGHI_DEBIAN "Build for the Debian package: Debian's build flags, shared libraries" OFF)

if(TRIUNGHI_DEBIAN)
	find_program(TRIUNGHI_DPKG_BUILDFLAGS dpkg-buildflags)
	if(NOT TRIUNGHI_DPKG_BUILDFLAGS)
		message(FATAL_ERROR "dpkg-buildflags was not found: install dpkg-dev "
		        "(Debian: apt-get install dpkg-dev), which the Debian package is built with")
	endif()
	foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
		execute_process(
			COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
				"${TRIUNGHI_DPKG_BUILDFLAGS}" --get ${kind}
			WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
			OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
			COMMAND_ERROR_IS_FATAL ANY)
		separate_arguments(TRIUNGHI_DEBIAN_${kind} UNIX_COMMAND "${flags}")
	endforeach()
	message(STATUS "Debian build flags: ${TRIUNGHI_DEBIAN_CPPFLAGS} ${TRIUNGHI_DEBIAN_CXXFLAGS}; link: ${TRIUNGHI_DEBIAN_LDFLAGS}")
endif()

function(triunghi_debian_flags target)
	if(TRIUNGHI_DEBIAN)
		target_compile_options(${target} PRIVATE ${TRIUNGHI_DEBIAN_CPPFLAGS} ${TRIUNGHI_DEBIAN_CXXFLAGS})
		target_link_options(${target} PRIVATE ${TRIUNGHI_DEBIAN_LDFLAGS})
	endif()
endfunction()
