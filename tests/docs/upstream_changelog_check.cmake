# cmake -DVERSION=x.y.z -DCHANGELOG=CHANGELOG.md -P upstream_changelog_check.cmake:
# the newest section of the users' changelog, its first "## " heading, is
# the project's version, with the date it was released.
file(STRINGS "${CHANGELOG}" headings REGEX "^## ")
if(NOT headings)
	message(FATAL_ERROR "${CHANGELOG} has no section")
endif()
list(GET headings 0 newest)
string(REPLACE "." "\\." version "${VERSION}")
if(NOT newest MATCHES "^## ${version} \\([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\\)$")
	message(FATAL_ERROR "${CHANGELOG}: the newest section is \"${newest}\", not version ${VERSION} "
		"and its date (## ${VERSION} (YYYY-MM-DD)): add a section for ${VERSION}")
endif()
message(STATUS "${CHANGELOG} begins with ${VERSION}")
