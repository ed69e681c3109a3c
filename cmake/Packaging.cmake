# What every package shares: its name and version from project(), its
# vendor from LICENSE, and time stamps and an order of entries that make it
# come out the same at every build of the same tree.  Each platform's folder sets its generator
# and its files, then includes this.
include_guard(GLOBAL)

set(CPACK_PACKAGE_NAME triunghi)
set(CPACK_PACKAGE_VERSION ${TRIUNGHI_VERSION})
set(CPACK_PACKAGE_VENDOR "${TRIUNGHI_VENDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_SOURCE_GENERATOR "")
# The packages' time stamps, which cpack takes from SOURCE_DATE_EPOCH.
set(CPACK_TRIUNGHI_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/PackageTime.cmake")
# Entries in a fixed order, whatever the filesystem.
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/SortedArchive.cmake")

include(CPack)
