# triunghi_program_text(VARIABLE NAME): the program's own words NAME, a
# one-line string of src/texts.hpp, for the texts that quote them, so that
# they are written once.
function(triunghi_program_text variable name)
	file(STRINGS "${PROJECT_SOURCE_DIR}/src/texts.hpp" line
		REGEX "^inline constexpr const char\\* ${name} = \"[^\"]*\";$")
	if(NOT line)
		message(FATAL_ERROR "src/texts.hpp has no one-line text ${name}")
	endif()
	string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" text "${line}")
	set(${variable} "${text}" PARENT_SCOPE)
endfunction()
