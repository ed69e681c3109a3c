# cmake -DVERSION=x.y.z [-DTREE=x.y.z+git...] -DCHANGELOG=debian/changelog
#   -P changelog_check.cmake:
# the top entry of Debian's changelog packages the project's version, or
# the tree's own, where debian/snapshot has given a snapshot its entry. Only
# the upstream part is compared: the Debian revision and what rebuilds,
# NMUs and backports add to it (1.0.0-1+b1, 1.0.0-1.1, 1.0.0-1~bpo12+1)
# are Debian's own, and so is an epoch.
file(STRINGS "${CHANGELOG}" top LIMIT_COUNT 1)
if(NOT top MATCHES "^triunghi \\(([^)]+)\\) ")
	message(FATAL_ERROR "${CHANGELOG}: the first line is not a changelog entry: ${top}")
endif()
set(version "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^[0-9]+:" "" upstream "${version}")
string(REGEX REPLACE "-[^-]*$" "" upstream "${upstream}")
if(NOT upstream STREQUAL VERSION AND NOT upstream STREQUAL TREE)
	message(FATAL_ERROR "${CHANGELOG}: the top entry is version ${version}, of upstream version "
		"${upstream}, the project is ${VERSION}: add an entry for ${VERSION}")
endif()
