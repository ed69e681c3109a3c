# A program this small spends most of its run loading shared libraries, so
# it is linked statically where the toolchain can: as a static PIE, which
# keeps address-space layout randomisation, or else plainly static. The
# Debian package, which must use the shared libraries, turns TRIUNGHI_STATIC
# off (debian/rules).
include_guard(GLOBAL)
include(CheckLinkerFlag)

check_linker_flag(CXX -static TRIUNGHI_CAN_LINK_STATIC)
# mingw-w64 takes -static-pie without complaint and without effect.
if(NOT WIN32)
	set(CMAKE_REQUIRED_FLAGS -fPIE)
	check_linker_flag(CXX -static-pie TRIUNGHI_CAN_LINK_STATIC_PIE)
	unset(CMAKE_REQUIRED_FLAGS)
endif()
option(TRIUNGHI_STATIC "Link the program statically" ${TRIUNGHI_CAN_LINK_STATIC})
if(TRIUNGHI_SANITIZE AND TRIUNGHI_STATIC)
	message(FATAL_ERROR "The sanitizers need dynamic linking: set TRIUNGHI_STATIC=OFF")
endif()

# The link options, kept for bench/startup to link its reference the same
# way. A static PIE relocates itself at every start; packed relative
# relocations make that several times cheaper where the linker has them.
if(TRIUNGHI_CAN_LINK_STATIC_PIE)
	check_linker_flag(CXX -Wl,-z,pack-relative-relocs TRIUNGHI_CAN_PACK_RELOCS)
endif()
if(NOT TRIUNGHI_STATIC)
	set(TRIUNGHI_LINK_MODE "" CACHE INTERNAL "")
elseif(TRIUNGHI_CAN_LINK_STATIC_PIE AND TRIUNGHI_CAN_PACK_RELOCS)
	set(TRIUNGHI_LINK_MODE -static-pie -Wl,-z,pack-relative-relocs CACHE INTERNAL "")
elseif(TRIUNGHI_CAN_LINK_STATIC_PIE)
	set(TRIUNGHI_LINK_MODE -static-pie CACHE INTERNAL "")
else()
	set(TRIUNGHI_LINK_MODE -static CACHE INTERNAL "")
endif()

# Links target as chosen above. Its objects and the libraries it links are
# position-independent (POSITION_INDEPENDENT_CODE), as a static PIE needs.
function(triunghi_static_link target)
	if(TRIUNGHI_LINK_MODE)
		target_link_options(${target} PRIVATE ${TRIUNGHI_LINK_MODE})
	endif()
endfunction()
