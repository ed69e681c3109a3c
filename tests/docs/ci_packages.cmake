# The packages CI installs, as CMakePresets.json lists them: each configure
# preset's vendor.triunghi.debian-packages and debian-test-packages, and
# the packages of each of CI's checks (vendor.triunghi.checks) and of its
# chroot; with Node.js and npm, which CI takes from Debian only where the
# machine has none, and git, which made the clone CI runs in.  Included
# with PRESETS set; sets listed.
file(READ "${PRESETS}" presets)
set(listed "")
# The packages of the JSON array at the path given, where there is one.
function(append_array)
	string(JSON names ERROR_VARIABLE none GET "${presets}" ${ARGN})
	if(none)
		return()
	endif()
	string(JSON n LENGTH "${names}")
	if(n EQUAL 0)
		return()
	endif()
	math(EXPR n "${n} - 1")
	foreach(m RANGE ${n})
		string(JSON name GET "${names}" ${m})
		list(APPEND listed "${name}")
	endforeach()
	set(listed "${listed}" PARENT_SCOPE)
endfunction()
string(JSON count LENGTH "${presets}" configurePresets)
math(EXPR last "${count} - 1")
foreach(k RANGE ${last})
	foreach(key debian-packages debian-test-packages)
		append_array(configurePresets ${k} vendor triunghi ${key})
	endforeach()
endforeach()
string(JSON count ERROR_VARIABLE none LENGTH "${presets}" vendor triunghi checks)
if(NOT none AND count GREATER 0)
	math(EXPR last "${count} - 1")
	foreach(k RANGE ${last})
		string(JSON check MEMBER "${presets}" vendor triunghi checks ${k})
		append_array(vendor triunghi checks ${check} packages)
		append_array(vendor triunghi checks ${check} chroot packages)
	endforeach()
endif()
list(APPEND listed nodejs npm git)

list(REMOVE_DUPLICATES listed)
