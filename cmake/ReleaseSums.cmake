# cmake -DDIR=build-release -DPRESETS=a;b -P ReleaseSums.cmake: copies the
# package each preset's folder made (and the source's folder its tarball)
# into DIR, and writes DIR/SHA256SUMS,
# a line for each, "hash  name", in the order of their names, as
# sha256sum writes and checks it.
set(names "")
foreach(preset IN LISTS PRESETS)
	file(GLOB made LIST_DIRECTORIES false "${DIR}/${preset}/triunghi-*.zip" "${DIR}/${preset}/triunghi-*.tar.gz")
	list(LENGTH made count)
	if(NOT count EQUAL 1)
		message(FATAL_ERROR "${DIR}/${preset} holds ${count} packages: ${made}")
	endif()
	get_filename_component(name "${made}" NAME)
	file(COPY_FILE "${made}" "${DIR}/${name}")
	list(APPEND names "${name}")
endforeach()
list(SORT names)
set(text "")
foreach(name IN LISTS names)
	file(SHA256 "${DIR}/${name}" hash)
	string(APPEND text "${hash}  ${name}\n")
endforeach()
file(WRITE "${DIR}/SHA256SUMS" "${text}")
message(STATUS "${DIR}/SHA256SUMS:\n${text}")
