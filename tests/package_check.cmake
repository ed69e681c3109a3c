# cmake -DCPACK=cpack -DCONFIG=CPackConfig.cmake -DWORK=dir -DFILES=a;b
#       [-DCRLF=a;b] [-DBUILD=dir -DSAME=a;b] [-DSTRIP=strip -DSOURCE=dir -DSTRIPPED=a;b]
#       [-DLIMITS=a=n;b=m] [-DGOAL=n] -P package_check.cmake:
# packs the build as its users get it, into WORK, and unpacks the package:
# it must hold exactly FILES, each of CRLF must end every line with CR LF,
# each of SAME must be the file of that name in BUILD, byte for byte, and
# each of STRIPPED that file as STRIP strips it, dated as the package's
# files are (cmake/PackageTime.cmake, from the tree in SOURCE): the
# program the tests ran, stripped; each file of LIMITS must be smaller than
# its number of bytes.  The package's size is shown beside GOAL, which
# nothing fails on.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/unpacked")
execute_process(COMMAND "${CPACK}" --config "${CONFIG}" -B "${WORK}/packed"
	OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
	message(FATAL_ERROR "cpack failed:\n${log}")
endif()
file(GLOB packages "${WORK}/packed/*.zip" "${WORK}/packed/*.tar.gz")
list(LENGTH packages count)
if(NOT count EQUAL 1)
	message(FATAL_ERROR "cpack made ${count} packages: ${packages}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${packages}"
	WORKING_DIRECTORY "${WORK}/unpacked" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
	message(FATAL_ERROR "cannot unpack ${packages}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/expect_files.cmake")
expect_files("${WORK}/unpacked" "${FILES}" "the package")
# A text's bytes as hex pairs, each followed by a blank, since a string read
# as text loses its carriage returns: a line feed, 0a, left once every CR
# LF, 0d 0a, is taken out ended a line without CR.
foreach(text IN LISTS CRLF)
	file(READ "${WORK}/unpacked/${text}" bytes HEX)
	string(REGEX REPLACE "(..)" "\\1 " pairs "${bytes}")
	string(REPLACE "0d 0a " "" bare " ${pairs}")
	string(FIND "${bare}" " 0a " at)
	if(NOT at EQUAL -1 OR NOT pairs MATCHES "0d 0a $")
		message(FATAL_ERROR "${text} has a line that does not end in CR LF")
	endif()
endforeach()
foreach(file IN LISTS SAME)
	get_filename_component(name "${file}" NAME)
	execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/unpacked/${file}"
		"${BUILD}/${name}" RESULT_VARIABLE status)
	if(NOT status EQUAL 0)
		message(FATAL_ERROR "${file} in the package is not the build's ${name}")
	endif()
endforeach()
if(STRIPPED)
	set(CPACK_TRIUNGHI_SOURCE_DIR "${SOURCE}")
	include("${SOURCE}/cmake/PackageTime.cmake")
	foreach(file IN LISTS STRIPPED)
		get_filename_component(name "${file}" NAME)
		execute_process(COMMAND "${STRIP}" -o "${WORK}/${name}.stripped" "${BUILD}/${name}"
			RESULT_VARIABLE status)
		if(NOT status EQUAL 0)
			message(FATAL_ERROR "${STRIP} failed on ${BUILD}/${name}")
		endif()
		execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/unpacked/${file}"
			"${WORK}/${name}.stripped" RESULT_VARIABLE status)
		if(NOT status EQUAL 0)
			message(FATAL_ERROR "${file} in the package is not the build's ${name}, stripped")
		endif()
	endforeach()
endif()
foreach(limit IN LISTS LIMITS)
	string(REGEX REPLACE "=[0-9]+$" "" file "${limit}")
	string(REGEX REPLACE "^.*=" "" bytes "${limit}")
	file(SIZE "${WORK}/unpacked/${file}" size)
	if(NOT size LESS bytes)
		message(FATAL_ERROR "${file} is ${size} bytes, not under ${bytes}")
	endif()
	message(STATUS "${file}: ${size} bytes, under ${bytes}")
endforeach()
if(GOAL)
	execute_process(COMMAND "${CMAKE_COMMAND}" "-DFILE=${packages}" "-DGOAL=${GOAL}"
		-P "${CMAKE_CURRENT_LIST_DIR}/../cmake/ShowSize.cmake")
endif()
message(STATUS "the package holds ${FILES}")
