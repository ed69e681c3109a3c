# expect_files(DIR WANT WHAT): the files under DIR, found recursively, must
# be exactly the list WANT, whatever its order; else the check fails,
# naming WHAT (the install, the package) and both lists.
function(expect_files dir want what)
	file(GLOB_RECURSE held LIST_DIRECTORIES false RELATIVE "${dir}" "${dir}/*")
	list(SORT held)
	list(SORT want)
	if(NOT held STREQUAL want)
		message(FATAL_ERROR "${what} holds ${held}, not ${want}")
	endif()
endfunction()
