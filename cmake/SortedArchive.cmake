# Run by cpack once it has packed (CPACK_POST_BUILD_SCRIPTS): packs each
# package again from cpack's staging folder, its entries sorted by name,
# dated SOURCE_DATE_EPOCH (cmake/PackageTime.cmake) and, in a zip, in UTC,
# so that the package does not depend on the order in which a filesystem
# lists a folder, nor on the packing machine's time zone.
if(CPACK_INCLUDE_TOPLEVEL_DIRECTORY)
	get_filename_component(base "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
else()
	set(base "${CPACK_TEMPORARY_DIRECTORY}")
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE "${base}" "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT entries)
if(NOT entries)
	message(FATAL_ERROR "SortedArchive: nothing staged in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
# cmake -E tar dates every entry, its access and change times too, by
# SOURCE_DATE_EPOCH, which cmake/PackageTime.cmake has set.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
	message(FATAL_ERROR "SortedArchive: SOURCE_DATE_EPOCH is not set")
endif()
set(when "$ENV{SOURCE_DATE_EPOCH}")

foreach(package IN LISTS CPACK_PACKAGE_FILES)
	file(REMOVE "${package}")
	if(package MATCHES "\\.zip$")
		execute_process(COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC
			"${CMAKE_COMMAND}" -E tar cf "${package}" --format=zip -- ${entries}
			WORKING_DIRECTORY "${base}" RESULT_VARIABLE status)
	elseif(package MATCHES "\\.tar\\.gz$")
		# GNU tar names no owner of the packing machine; gzip -n writes no
		# time of its own.
		execute_process(
			COMMAND tar --format=gnu --owner=0 --group=0 --numeric-owner "--mtime=@${when}"
				--no-recursion -cf - -- ${entries}
			COMMAND gzip -9n
			WORKING_DIRECTORY "${base}" OUTPUT_FILE "${package}" RESULT_VARIABLE status)
	else()
		message(FATAL_ERROR "SortedArchive: no way to pack ${package}")
	endif()
	if(NOT status STREQUAL "0" AND NOT status STREQUAL "0;0")
		message(FATAL_ERROR "SortedArchive: packing ${package} failed: ${status}")
	endif()
endforeach()
