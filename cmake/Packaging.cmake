# The packages users install: a Debian package for the Debian build, a zip
# of the static executable for the Windows build, and one of TRIUNGHI.COM
# for the DOS build. Both take their version
# from project() and their terms from LICENSE, and come out the same at
# every build of the same tree.
include_guard(GLOBAL)

set(TRIUNGHI_MAINTAINER "The triunghi authors <triunghi@users.noreply.example.org>"
	CACHE STRING "The maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME triunghi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The holder named on LICENSE's copyright line.
string(REGEX REPLACE "^Copyright \\(c\\) [0-9, -]+ " "" CPACK_PACKAGE_VENDOR "${TRIUNGHI_COPYRIGHT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_SOURCE_GENERATOR "")
# The packages' time stamps, which cpack takes from SOURCE_DATE_EPOCH.
set(CPACK_TRIUNGHI_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/PackageTime.cmake")

if(TRIUNGHI_DOS)
	# The program and its two texts, with names DOS can hold (8.3) and the
	# line ends its editors expect.
	configure_file(docs/README.dos.txt.in README.TXT @ONLY NEWLINE_STYLE CRLF)
	configure_file(LICENSE LICENSE.TXT @ONLY NEWLINE_STYLE CRLF)
	install(FILES "${PROJECT_BINARY_DIR}/TRIUNGHI.COM" "${PROJECT_BINARY_DIR}/README.TXT"
		"${PROJECT_BINARY_DIR}/LICENSE.TXT" DESTINATION .)
	set(CPACK_GENERATOR ZIP)
	set(CPACK_PACKAGE_FILE_NAME "triunghi-${PROJECT_VERSION}-dos")
	set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
elseif(WIN32)
	# One folder, triunghi-<version>-win64/, holding the executable and the
	# two texts with the line ends Windows editors expect.
	configure_file(docs/README.windows.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
	configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
	install(FILES "${PROJECT_BINARY_DIR}/README.txt" "${PROJECT_BINARY_DIR}/LICENSE.txt" DESTINATION .)
	set(CPACK_GENERATOR ZIP)
	set(CPACK_PACKAGE_FILE_NAME "triunghi-${PROJECT_VERSION}-win64")
	set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
	set(CPACK_STRIP_FILES ON)
elseif(TRIUNGHI_DEBIAN)
	include(DebianPackage)
else()
	set(CPACK_GENERATOR TGZ)
endif()

include(CPack)
