# cmake -DVERSION=x.y.z -DFILES=a;b -P version_check.cmake: every versioned
# file name these texts give (triunghi_x.y.z_..., triunghi-x.y.z-...) is of
# the project's version.
foreach(file IN LISTS FILES)
	file(STRINGS "${file}" lines REGEX "triunghi[-_][0-9]+\\.[0-9]+\\.[0-9]+")
	foreach(line IN LISTS lines)
		string(REGEX MATCHALL "triunghi[-_][0-9]+\\.[0-9]+\\.[0-9]+" names "${line}")
		foreach(name IN LISTS names)
			string(REGEX REPLACE "^triunghi[-_]" "" found "${name}")
			if(NOT found STREQUAL VERSION)
				message(SEND_ERROR "${file}: ${name} is not version ${VERSION}: ${line}")
			endif()
		endforeach()
	endforeach()
endforeach()
