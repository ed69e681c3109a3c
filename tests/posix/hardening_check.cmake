# cmake -DCHECK=hardening-check -DPROGRAM=triunghi -DOBJECTS=lib.a [-DX86=ON]
#   [-DPIE=ON] -P hardening_check.cmake:
# a static program hardened as Debian's packages are, as far as
# hardening-check can see into one. In the program: read-only relocations
# bound at once where it is a PIE, which it takes for a library and
# ignores (a static program that is no PIE has nothing to bind). What
# it looks for in a program's calls into shared libraries a static program
# cannot show: the stack protector and control-flow protection are looked
# for in the program's own objects instead, where the calls to
# __stack_chk_fail and the notes of IBT and SHSTK stand (the linker drops
# the notes from the program, as Debian 12's libc.a has none). No call has
# a buffer whose size the compiler sees (reads go straight into the
# streams' buffer), so _FORTIFY_SOURCE has nothing to check; and branch
# protection, which Debian 13's hardening-check looks for, is only arm64's
# from Debian 13's flags on.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${CHECK}" --help OUTPUT_VARIABLE help ERROR_VARIABLE help)
set(skip --nostackprotector --nofortify --nocfprotection)
if(help MATCHES "--nobranchprotection")
	list(APPEND skip --nobranchprotection)
endif()
# Fails, saying what was checked, unless said holds each line of want.
function(expect_said said want what)
	foreach(line IN LISTS want)
		string(FIND "${said}" "${line}" at)
		if(at EQUAL -1)
			message(FATAL_ERROR "hardening-check on ${what} does not say \"${line}\":\n${said}")
		endif()
	endforeach()
	message(STATUS "${said}")
endfunction()

set(want "Read-only relocations: yes")
if(PIE)
	list(APPEND want "Immediate binding: yes")
else()
	list(APPEND skip --nopie --nobindnow)
endif()
execute_process(COMMAND "${CHECK}" ${skip} "${PROGRAM}" RESULT_VARIABLE status OUTPUT_VARIABLE said)
if(NOT status EQUAL 0)
	message(FATAL_ERROR "hardening-check ${skip} on ${PROGRAM} (status ${status}):\n${said}")
endif()
expect_said("${said}" "${want}" "${PROGRAM}")
execute_process(COMMAND "${CHECK}" "${OBJECTS}" OUTPUT_VARIABLE said)
set(want "Stack protected: yes")
if(X86)
	list(APPEND want "Control flow integrity: yes")
endif()
expect_said("${said}" "${want}" "${OBJECTS}")
