# Renders a manual page, in UTF-8, and fails on any warning groff gives.
execute_process(
	COMMAND ${GROFF} -man -ww -z -K utf8 -Tutf8 ${PAGE}
	RESULT_VARIABLE status
	ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
	message(FATAL_ERROR "groff (status ${status}) on ${PAGE}:\n${warnings}")
endif()
