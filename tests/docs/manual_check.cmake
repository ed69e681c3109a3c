# cmake -DGROFF=groff -DPAGE=page [-DEXPECT=text] -P manual_check.cmake:
# renders a manual page on each device man uses, ASCII, Latin-1 and UTF-8,
# and fails on any warning groff gives. EXPECT, when given, must stand whole
# in the ASCII rendering, so that no letter was lost where it has no glyph.
foreach(device ascii latin1 utf8)
	execute_process(
		COMMAND ${GROFF} -man -ww -K utf8 -T${device} -P-cbou ${PAGE}
		RESULT_VARIABLE status
		OUTPUT_VARIABLE rendered
		ERROR_VARIABLE warnings)
	if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
		message(FATAL_ERROR "groff -T${device} (status ${status}) on ${PAGE}:\n${warnings}")
	endif()
	if(device STREQUAL "ascii" AND DEFINED EXPECT)
		string(REGEX REPLACE "[ \n]+" " " rendered "${rendered}")
		string(FIND "${rendered}" "${EXPECT}" at)
		if(at EQUAL -1)
			message(FATAL_ERROR "groff -Tascii on ${PAGE} does not show \"${EXPECT}\":\n${rendered}")
		endif()
	endif()
endforeach()
