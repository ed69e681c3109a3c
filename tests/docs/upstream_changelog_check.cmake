# cmake -DVERSION=x.y.z -DCHANGELOG=CHANGELOG.md -P upstream_changelog_check.cmake:
# the users' changelog begins with the project's version, with the date it
# was released, as its first "## " heading; or with "## Unreleased", for
# what is not yet released, and that version next.
file(STRINGS "${CHANGELOG}" headings REGEX "^## ")
if(NOT headings)
	message(FATAL_ERROR "${CHANGELOG} has no section")
endif()
list(GET headings 0 newest)
if(newest STREQUAL "## Unreleased")
	list(LENGTH headings count)
	if(count LESS 2)
		message(FATAL_ERROR "${CHANGELOG} has no section for ${VERSION} after ## Unreleased")
	endif()
	list(GET headings 1 newest)
endif()
string(REPLACE "." "\\." version "${VERSION}")
if(NOT newest MATCHES "^## ${version} \\([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\\)$")
	message(FATAL_ERROR "${CHANGELOG}: the newest release's section is \"${newest}\", not version "
		"${VERSION} and its date (## ${VERSION} (YYYY-MM-DD)): add a section for ${VERSION}")
endif()
message(STATUS "${CHANGELOG} begins with ${VERSION}")
