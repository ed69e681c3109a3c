# cmake -DFILE=THIRD-PARTY.txt -DWANT=a;b -P notice_check.cmake: the notice
# of others' code that an archive carries holds each text of WANT.
file(READ "${FILE}" notice)
foreach(text IN LISTS WANT)
	string(FIND "${notice}" "${text}" at)
	if(at EQUAL -1)
		message(FATAL_ERROR "${FILE} does not name \"${text}\"")
	endif()
endforeach()
message(STATUS "${FILE} names ${WANT}")
