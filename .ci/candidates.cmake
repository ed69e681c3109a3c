# cmake -DPRESETS=CMakePresets.json -P .ci/candidates.cmake:
# each package CI installs has a candidate in the suite this machine
# follows, as apt-cache policy says in the C locale; CI runs it here and in
# each suite's chroot.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../tests/docs/ci_packages.cmake")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C apt-cache policy ${listed}
	OUTPUT_VARIABLE policy ERROR_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
	message(FATAL_ERROR "apt-cache policy failed")
endif()
# apt-cache policy writes a block for each package it knows, headed by its
# name, and a candidate of (none) for one it cannot install.
set(missing "")
foreach(name IN LISTS listed)
	string(REPLACE "+" "\\+" pattern "${name}")
	if(NOT policy MATCHES "(^|\n)${pattern}:\n  Installed: [^\n]*\n  Candidate: ([^\n]*)")
		list(APPEND missing "${name}")
	elseif(CMAKE_MATCH_2 STREQUAL "(none)")
		list(APPEND missing "${name}")
	endif()
endforeach()
if(missing)
	list(JOIN missing " " missing)
	message(FATAL_ERROR "CI installs packages that this suite has no candidate for: ${missing}")
endif()
list(LENGTH listed count)
message(STATUS "Each of the ${count} packages CI installs has a candidate in this machine's suite")
