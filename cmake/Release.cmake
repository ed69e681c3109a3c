# The release, made by one command (cmake --workflow --preset release): each
# package preset's workflow (configure, build, its tests, its package) in a
# folder of its own under the release's build folder, side by side; then the
# packages beside them, with the source and SHA256SUMS, in sha256sum's
# format.  The
# packages are those CMakePresets.json lists, so a new platform's comes too.
include_guard(GLOBAL)

# A release names a version that the changelog gives: "## Unreleased" at
# its top is work not yet released, which a release refuses, unless it is
# asked for a snapshot (TRIUNGHI_SNAPSHOT), whose packages the version then
# names as one.
option(TRIUNGHI_SNAPSHOT "Make the packages of a tree that is not a release" OFF)
file(STRINGS "${PROJECT_SOURCE_DIR}/CHANGELOG.md" headings REGEX "^## ")
list(GET headings 0 newest)
if(newest STREQUAL "## Unreleased" AND NOT TRIUNGHI_SNAPSHOT)
	message(FATAL_ERROR "CHANGELOG.md begins with \"## Unreleased\": this tree is no release. "
		"To cut one, give that section its version and date, set the version in project() in "
		"CMakeLists.txt, commit, and tag the commit vX.Y.Z (docs/BUILDING.md, \"Cutting a "
		"release\"); or configure with -DTRIUNGHI_SNAPSHOT=ON for a snapshot's packages.")
endif()

file(READ "${PROJECT_SOURCE_DIR}/CMakePresets.json" presets_json)
string(JSON count LENGTH "${presets_json}" packagePresets)
math(EXPR last "${count} - 1")
set(packages "")
set(made "")
foreach(k RANGE ${last})
	string(JSON preset GET "${presets_json}" packagePresets ${k} name)
	set(dir "${PROJECT_BINARY_DIR}/${preset}")
	set(stamp "${dir}/released")
	# The test preset's own number of jobs, in this folder, where ctest
	# --preset would take the preset's.
	set(jobs "")
	string(JSON tests LENGTH "${presets_json}" testPresets)
	math(EXPR tests "${tests} - 1")
	foreach(t RANGE ${tests})
		string(JSON name GET "${presets_json}" testPresets ${t} name)
		if(name STREQUAL preset)
			string(JSON jobs ERROR_VARIABLE none GET "${presets_json}" testPresets ${t} execution jobs)
		endif()
	endforeach()
	if(jobs)
		set(jobs -j ${jobs})
	endif()
	add_custom_command(OUTPUT "${stamp}"
		COMMAND "${CMAKE_COMMAND}" -E rm -f "${stamp}"
		COMMAND "${CMAKE_COMMAND}" --preset ${preset} -B "${dir}"
		COMMAND "${CMAKE_COMMAND}" --build "${dir}"
		COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${dir}" --output-on-failure ${jobs}
		COMMAND "${CMAKE_CPACK_COMMAND}" --config "${dir}/CPackConfig.cmake" -B "${dir}"
		COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
		WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
		USES_TERMINAL
		VERBATIM)
	list(APPEND made "${stamp}")
	list(APPEND packages "${preset}")
endforeach()
# The program's complete source, as git archive exports it, with the
# version it was exported with: the static programs hold the GNU C library,
# whose licence (LGPL 2.1, section 6 d) asks that what relinks them be
# published in the same place (docs/THIRD-PARTY.linux.txt.in).
find_package(Git REQUIRED)
set(source_dir "${PROJECT_BINARY_DIR}/source")
set(source "${source_dir}/triunghi-${TRIUNGHI_VERSION}-source.tar.gz")
file(MAKE_DIRECTORY "${source_dir}")
add_custom_command(OUTPUT "${source}"
	COMMAND "${GIT_EXECUTABLE}" archive --format=tar.gz "--prefix=triunghi-${TRIUNGHI_VERSION}/"
	        -o "${source}" HEAD
	WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
	VERBATIM)
list(APPEND made "${source}")
list(APPEND packages source)
set(sums "${PROJECT_BINARY_DIR}/SHA256SUMS")
add_custom_command(OUTPUT "${sums}"
	COMMAND "${CMAKE_COMMAND}" "-DDIR=${PROJECT_BINARY_DIR}" "-DPRESETS=${packages}"
	        -P "${PROJECT_SOURCE_DIR}/cmake/ReleaseSums.cmake"
	DEPENDS ${made}
	VERBATIM)
add_custom_target(release ALL DEPENDS "${sums}")

# The sums are sha256sum's to check, and name every package and the
# source.
math(EXPR count "${count} + 1")
add_test(NAME release_sums_check_out
	COMMAND "${CMAKE_COMMAND}" "-DDIR=${PROJECT_BINARY_DIR}" "-DCOUNT=${count}"
	        -P "${PROJECT_SOURCE_DIR}/tests/release_sums_check.cmake")
