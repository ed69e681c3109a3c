# The version a tree builds as, so that no two trees carry one name:
# PROJECT_VERSION, the last release's, for the tree tagged vPROJECT_VERSION
# whose CHANGELOG.md names it first; any other tree, or one whose
# changelog begins with "## Unreleased", is a snapshot after it,
# PROJECT_VERSION+gitYYYYMMDD.HASH, dated by its commit in UTC.  A clone
# asks git; a tree that git archive exported (the orig tarball, the
# exports CI builds) reads what git archive wrote into
# cmake/exported-version.txt (.gitattributes, export-subst); a tree with
# neither takes PROJECT_VERSION+unknown.
#
# Included after project(), it sets TRIUNGHI_VERSION and
# TRIUNGHI_VERSION_EPOCH (the commit's time, or empty); run as
#   cmake -DSOURCE=dir -DVERSION=x.y.z -P cmake/Version.cmake
# it prints the version, then the epoch, on a line each.
cmake_minimum_required(VERSION 3.25)

function(triunghi_tree_version source release out_version out_epoch)
	file(STRINGS "${source}/CHANGELOG.md" headings REGEX "^## ")
	list(GET headings 0 newest)
	set(described "")
	set(hash "")
	set(epoch "")
	file(READ "${source}/cmake/exported-version.txt" exported)
	string(STRIP "${exported}" exported)
	find_package(Git QUIET)
	if(EXISTS "${source}/.git" AND GIT_EXECUTABLE)
		execute_process(COMMAND "${GIT_EXECUTABLE}" describe --tags --match "v[0-9]*" --exact-match HEAD
			WORKING_DIRECTORY "${source}" OUTPUT_VARIABLE described ERROR_QUIET
			OUTPUT_STRIP_TRAILING_WHITESPACE)
		execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%h%x20%ct HEAD
			WORKING_DIRECTORY "${source}" OUTPUT_VARIABLE commit ERROR_QUIET
			OUTPUT_STRIP_TRAILING_WHITESPACE)
		if(commit MATCHES "^([0-9a-f]+) ([0-9]+)$")
			set(hash "${CMAKE_MATCH_1}")
			set(epoch "${CMAKE_MATCH_2}")
		endif()
	elseif(exported MATCHES "^(([^ ]+) )?([0-9a-f]+) ([0-9]+)$")
		# git archive writes what describe says of the commit, if a tag
		# comes before it: the tag alone for the tagged commit, else the
		# tag, the commits after it and the hash.
		set(described "${CMAKE_MATCH_2}")
		set(hash "${CMAKE_MATCH_3}")
		set(epoch "${CMAKE_MATCH_4}")
	endif()
	if(described STREQUAL "v${release}" AND newest MATCHES "^## ${release} ")
		set(version "${release}")
	elseif(epoch)
		set(saved "$ENV{SOURCE_DATE_EPOCH}")
		set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
		string(TIMESTAMP day "%Y%m%d" UTC)
		set(ENV{SOURCE_DATE_EPOCH} "${saved}")
		set(version "${release}+git${day}.${hash}")
	else()
		set(version "${release}+unknown")
	endif()
	set(${out_version} "${version}" PARENT_SCOPE)
	set(${out_epoch} "${epoch}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
	triunghi_tree_version("${SOURCE}" "${VERSION}" version epoch)
	execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${version}")
	execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${epoch}")
else()
	triunghi_tree_version("${PROJECT_SOURCE_DIR}" "${PROJECT_VERSION}" TRIUNGHI_VERSION
		TRIUNGHI_VERSION_EPOCH)
	message(STATUS "triunghi: version ${TRIUNGHI_VERSION}")
endif()
