# cmake -DPRESETS=CMakePresets.json -DCONTROL=debian/control -DFILES=a;b
#   -P package_list_check.cmake:
# the packages CI installs (ci_packages.cmake) are the one list: every
# package that FILES tell the reader to apt-get install, and every
# build-dependency of the Debian package, is on it.  It reads files alone:
# whether each package can be installed in a suite is CI's own check
# (.ci/candidates.cmake), not the build's, which runs on any architecture,
# in any locale, with or without apt.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/ci_packages.cmake")
function(expect_listed package where)
	string(REGEX REPLACE ":[a-z0-9]+$" "" name "${package}")
	if(NOT name IN_LIST listed)
		message(SEND_ERROR "${where} names ${package}, which CI does not install (CMakePresets.json)")
	endif()
endfunction()

# Each apt-get install, on its line or, in text, up to its closing backtick
# on the next.
foreach(file IN LISTS FILES)
	file(STRINGS "${file}" lines)
	set(open "")
	foreach(line IN LISTS lines)
		if(open)
			string(FIND "${line}" "`" end)
			string(SUBSTRING "${line}" 0 ${end} words)
			set(open "")
		elseif(line MATCHES "apt-get install ([^`]*)(`?)")
			set(words "${CMAKE_MATCH_1}")
			set(closed "${CMAKE_MATCH_2}")
			if(NOT closed AND line MATCHES "`[^`]*apt-get install")
				set(open ON)
			endif()
		else()
			continue()
		endif()
		string(REGEX REPLACE "[ \t]+" ";" words "${words}")
		foreach(word IN LISTS words)
			string(REGEX REPLACE "[),.;]+$" "" word "${word}")
			if(word MATCHES "^[a-z0-9][a-z0-9.+-]*(:[a-z0-9]+)?$")
				expect_listed("${word}" "${file}")
			endif()
		endforeach()
	endforeach()
endforeach()

if(CONTROL)
	file(READ "${CONTROL}" control)
	string(REGEX MATCH "\nBuild-Depends:([^\n]*(\n [^\n]*)*)" depends "${control}")
	string(REGEX MATCHALL "\n ([a-z0-9][a-z0-9.+-]*)" names "${CMAKE_MATCH_1}")
	foreach(name IN LISTS names)
		string(STRIP "${name}" name)
		string(REGEX REPLACE "-compat$" "" name "${name}")
		expect_listed("${name}" "${CONTROL}")
	endforeach()
endif()
message(STATUS "CI installs every package the texts and debian/control name")
