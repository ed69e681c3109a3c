# The hardening a Debian package gets from dpkg-buildflags, for the
# programs built apart from it, the static release programs: a protected
# stack, checked buffers, stack clash protection, control-flow protection
# where the processor has it (x86-64), and relocations read-only and bound
# at once. A static PIE keeps address-space layout randomisation
# (StaticLink.cmake). Each flag is taken where the compiler knows it.
include_guard(GLOBAL)
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

option(TRIUNGHI_HARDEN "Compile and link with Debian's hardening flags (the package takes dpkg-buildflags' own)" OFF)

set(TRIUNGHI_HARDEN_COMPILE "")
set(TRIUNGHI_HARDEN_LINK "")
if(TRIUNGHI_HARDEN)
	foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
		string(MAKE_C_IDENTIFIER "TRIUNGHI_HAS${flag}" known)
		check_cxx_compiler_flag("${flag} -Werror" ${known})
		if(${known})
			list(APPEND TRIUNGHI_HARDEN_COMPILE ${flag})
		endif()
	endforeach()
	# FORTIFY checks only an optimised build's calls.
	list(APPEND TRIUNGHI_HARDEN_COMPILE -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
	check_linker_flag(CXX "-Wl,-z,relro,-z,now" TRIUNGHI_HAS_RELRO_NOW)
	if(TRIUNGHI_HAS_RELRO_NOW)
		list(APPEND TRIUNGHI_HARDEN_LINK -Wl,-z,relro,-z,now)
	endif()
endif()

function(triunghi_harden target)
	target_compile_options(${target} PRIVATE ${TRIUNGHI_HARDEN_COMPILE})
	get_target_property(type ${target} TYPE)
	if(type STREQUAL "EXECUTABLE")
		target_link_options(${target} PRIVATE ${TRIUNGHI_HARDEN_LINK})
	endif()
endfunction()
