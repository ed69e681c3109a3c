# cmake -DMAX=n -DFILES=a;b -P max_size_check.cmake: every statement of the
# largest size in these texts ("size above n", "at most n", "n or less (0
# and negative...", and the message "cea mai mare este n") gives the largest
# size the program takes.
set(statement "(size above|at most|cea mai mare este) [0-9]+($|[^.0-9])|[0-9]+ or less \\(0")
foreach(file IN LISTS FILES)
	file(STRINGS "${file}" lines REGEX "${statement}")
	set(found 0)
	foreach(line IN LISTS lines)
		string(REGEX MATCHALL "${statement}" statements "${line}")
		# A statement that ends in ";" is a list of two to CMake: the second is empty.
		foreach(s IN LISTS statements)
			if(s STREQUAL "")
				continue()
			endif()
			string(REGEX MATCH "[0-9]+" n "${s}")
			math(EXPR found "${found} + 1")
			if(NOT n EQUAL MAX)
				message(SEND_ERROR "${file}: \"${s}\", but the largest size is ${MAX}: ${line}")
			endif()
		endforeach()
	endforeach()
	if(found EQUAL 0)
		message(SEND_ERROR "${file} states the largest size nowhere")
	endif()
endforeach()
