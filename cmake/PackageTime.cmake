# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): every time stamp
# in the packages is SOURCE_DATE_EPOCH, as reproducible builds expect, and
# by default the time of the last commit, so that the same tree packs to the
# same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
	execute_process(
		COMMAND git -C "${CPACK_TRIUNGHI_SOURCE_DIR}" log -1 --format=%ct
		OUTPUT_VARIABLE epoch
		OUTPUT_STRIP_TRAILING_WHITESPACE
		RESULT_VARIABLE status
		ERROR_QUIET)
	if(status EQUAL 0 AND epoch MATCHES "^[0-9]+$")
		set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
	endif()
endif()
