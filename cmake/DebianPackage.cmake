# The Debian package: what Debian policy asks beyond the program itself.
# The manual pages and the changelog gzipped, a copyright file in the
# machine-readable format made from LICENSE, a stripped executable, and the
# control fields.
include_guard(GLOBAL)
include(GNUInstallDirs)

set(TRIUNGHI_MAINTAINER "The triunghi authors <triunghi@users.noreply.example.org>"
	CACHE STRING "The maintainer named in the Debian package")
set(TRIUNGHI_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/triunghi")

# The changelog's top entry must be the version being packaged.
set(changelog "${PROJECT_SOURCE_DIR}/docs/debian-changelog")
file(STRINGS "${changelog}" top LIMIT_COUNT 1)
if(NOT top MATCHES "^triunghi \\(([^)]+)\\) ")
	message(FATAL_ERROR "${changelog}: the first line is not a changelog entry: ${top}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
	message(FATAL_ERROR "${changelog}: the top entry is version ${CMAKE_MATCH_1}, "
		"the project is ${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}")
endif()

# copyright, in the machine-readable format, with LICENSE's text.
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" license)
string(REGEX REPLACE "^.*\nCopyright \\(c\\) ([^\n]*)\n\n" "" permission "${license}")
set(holder "${CMAKE_MATCH_1}")
string(STRIP "${permission}" permission)
string(REPLACE "\n\n" "\n.\n" permission "${permission}")
string(REPLACE "\n" "\n " permission "${permission}")
file(WRITE "${PROJECT_BINARY_DIR}/debian/copyright"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: triunghi
Upstream-Contact: ${TRIUNGHI_MAINTAINER}

Files: *
Copyright: ${holder}
License: Expat
 ${permission}
")

# Debian installs manual pages and changelogs gzipped.
set(gzipped)
foreach(pair
		"man/man1/triunghi.1|${PROJECT_BINARY_DIR}/man/man1/triunghi.1"
		"man/ro/man1/triunghi.1|${PROJECT_BINARY_DIR}/man/ro/man1/triunghi.1"
		"debian/changelog|${changelog}")
	string(REPLACE "|" ";" pair "${pair}")
	list(GET pair 0 name)
	list(GET pair 1 source)
	set(output "${PROJECT_BINARY_DIR}/${name}.gz")
	add_custom_command(OUTPUT "${output}"
		COMMAND "${CMAKE_COMMAND}" -DIN=${source} -DOUT=${output} -P "${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake"
		DEPENDS "${source}" "${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake"
		VERBATIM)
	list(APPEND gzipped "${output}")
endforeach()
add_custom_target(triunghi_gzipped ALL DEPENDS ${gzipped})
install(FILES "${PROJECT_BINARY_DIR}/man/man1/triunghi.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${PROJECT_BINARY_DIR}/man/ro/man1/triunghi.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/ro/man1)
install(FILES "${PROJECT_BINARY_DIR}/debian/changelog.gz" "${PROJECT_BINARY_DIR}/debian/copyright"
	DESTINATION ${TRIUNGHI_DOCDIR})

# Stripped as dh_strip does it: no symbols, no .comment, no .note.
install(CODE "
	set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/triunghi\")
	execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
		--strip-unneeded \"\${program}\" COMMAND_ERROR_IS_FATAL ANY)
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRIUNGHI_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "triunghi asks for a size of at most ${TRIUNGHI_MAX_SIZE}, then prints that many rows of
Pascal's triangle and the Fibonacci numbers, each one summed from a
shallow diagonal of the triangle.
.
The size is written in decimal, in octal after a leading 0, or in
hexadecimal after 0x. The program's texts are in Romanian.")
