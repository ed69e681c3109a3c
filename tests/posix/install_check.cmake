# cmake -DBUILD=dir -DPREFIX=dir -DFILES=a;b -DPROGRAM=bin/triunghi -P install_check.cmake:
# installs the build under PREFIX, where exactly FILES must then be, and
# the installed program must print what the built one prints.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
	OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
	message(FATAL_ERROR "cmake --install ${BUILD} failed")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/../expect_files.cmake")
expect_files("${PREFIX}" "${FILES}" "the install")
file(WRITE "${PREFIX}.input" "3\n")
foreach(which built installed)
	if(which STREQUAL built)
		set(run "${BUILD}/triunghi")
	else()
		set(run "${PREFIX}/${PROGRAM}")
	endif()
	execute_process(COMMAND "${run}" INPUT_FILE "${PREFIX}.input"
		OUTPUT_VARIABLE ${which} RESULT_VARIABLE status)
	if(NOT status EQUAL 0)
		message(FATAL_ERROR "${run} ended with ${status}")
	endif()
endforeach()
if(NOT installed STREQUAL built OR NOT installed MATCHES "2=Fibo\\(3\\)\n$")
	message(FATAL_ERROR "the installed program printed:\n${installed}\nnot:\n${built}")
endif()
message(STATUS "installed ${FILES}; the program prints the listing")
