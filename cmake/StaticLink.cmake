# A program this small spends most of its run loading shared libraries, so
# it is linked statically where the toolchain can; distributions that want
# shared libraries turn TRIUNGHI_STATIC off.
include_guard(GLOBAL)
include(CheckLinkerFlag)

check_linker_flag(CXX -static TRIUNGHI_CAN_LINK_STATIC)
option(TRIUNGHI_STATIC "Link the program statically" ${TRIUNGHI_CAN_LINK_STATIC})

function(triunghi_static_link target)
	if(TRIUNGHI_STATIC)
		target_link_options(${target} PRIVATE -static)
	endif()
endfunction()
