# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): every time stamp
# in the packages is SOURCE_DATE_EPOCH, as reproducible builds expect, and
# by default the time of the newest entry of debian/changelog, as
# Debian's own tools take it, so that a clone and an exported tree of the
# same commit pack to the same bytes.  A release tree without debian/
# takes the time of its top CMakeLists.txt, which git archive sets to the
# commit's.
set(changelog "${CPACK_TRIUNGHI_SOURCE_DIR}/debian/changelog")
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT EXISTS "${changelog}")
	file(TIMESTAMP "${CPACK_TRIUNGHI_SOURCE_DIR}/CMakeLists.txt" epoch "%s" UTC)
	set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
	file(STRINGS "${changelog}" trailer REGEX "^ -- " LIMIT_COUNT 1)
	set(two "([0-9][0-9])")
	if(NOT trailer MATCHES
			"  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ${two}:${two}:${two} ([+-])${two}${two}$")
		message(FATAL_ERROR "${changelog}: the newest entry's trailer has no date: ${trailer}")
	endif()
	set(day ${CMAKE_MATCH_1})
	set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
	list(FIND months "${CMAKE_MATCH_2}" month)
	set(year ${CMAKE_MATCH_3})
	# "1" before each two-digit field, less 100, so that 08 is not octal.
	math(EXPR clock "(1${CMAKE_MATCH_4} - 100) * 3600 + (1${CMAKE_MATCH_5} - 100) * 60 + 1${CMAKE_MATCH_6} - 100")
	math(EXPR offset "${CMAKE_MATCH_7}((1${CMAKE_MATCH_8} - 100) * 3600 + (1${CMAKE_MATCH_9} - 100) * 60)")
	if(month LESS 0)
		message(FATAL_ERROR "${changelog}: no such month in the newest entry's date: ${trailer}")
	endif()
	# Days since 1970-01-01 of a civil date, by the count of whole eras of
	# 400 years from March of the year 0, for years from 1970 on.
	math(EXPR month "${month} + 1")
	if(month LESS_EQUAL 2)
		math(EXPR year "${year} - 1")
		math(EXPR month "${month} + 9")
	else()
		math(EXPR month "${month} - 3")
	endif()
	math(EXPR era "${year} / 400")
	math(EXPR of_era "${year} - ${era} * 400")
	math(EXPR of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
	math(EXPR days "${era} * 146097 + ${of_era} * 365 + ${of_era} / 4 - ${of_era} / 100 + ${of_year} - 719468")
	math(EXPR epoch "${days} * 86400 + ${clock} - ${offset}")
	set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
