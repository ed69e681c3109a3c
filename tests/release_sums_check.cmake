# cmake -DDIR=build-release -DCOUNT=n -P release_sums_check.cmake: SHA256SUMS
# names n packages, each beside it, and sha256sum -c accepts it, as a user
# who checks a download runs it.
file(STRINGS "${DIR}/SHA256SUMS" lines)
list(LENGTH lines listed)
if(NOT listed EQUAL COUNT)
	message(FATAL_ERROR "SHA256SUMS names ${listed} packages, not ${COUNT}")
endif()
foreach(line IN LISTS lines)
	if(NOT line MATCHES "^[0-9a-f]+  (triunghi-[^ /]+\\.(zip|tar\\.gz))$")
		message(FATAL_ERROR "SHA256SUMS has a line that names no package: ${line}")
	endif()
endforeach()
find_program(SHA256SUM sha256sum REQUIRED)
execute_process(COMMAND "${SHA256SUM}" --check --strict SHA256SUMS WORKING_DIRECTORY "${DIR}"
	RESULT_VARIABLE status)
if(NOT status EQUAL 0)
	message(FATAL_ERROR "sha256sum -c SHA256SUMS failed")
endif()
