# Finds ncurses' terminfo library, libtinfo (Debian: libncurses-dev), and
# makes it the imported target Tinfo::Tinfo. With Tinfo_STATIC set, the
# static archive is taken, for a program linked statically.
include(FindPackageHandleStandardArgs)

find_path(Tinfo_INCLUDE_DIR term.h)
if(Tinfo_STATIC)
	find_library(Tinfo_LIBRARY NAMES libtinfo.a)
else()
	find_library(Tinfo_LIBRARY NAMES tinfo)
endif()
find_package_handle_standard_args(Tinfo REQUIRED_VARS Tinfo_LIBRARY Tinfo_INCLUDE_DIR
	REASON_FAILURE_MESSAGE "install it (Debian: apt-get install libncurses-dev)")
mark_as_advanced(Tinfo_INCLUDE_DIR Tinfo_LIBRARY)

if(Tinfo_FOUND AND NOT TARGET Tinfo::Tinfo)
	add_library(Tinfo::Tinfo UNKNOWN IMPORTED)
	set_target_properties(Tinfo::Tinfo PROPERTIES
		IMPORTED_LOCATION "${Tinfo_LIBRARY}"
		INTERFACE_INCLUDE_DIRECTORIES "${Tinfo_INCLUDE_DIR}")
endif()
