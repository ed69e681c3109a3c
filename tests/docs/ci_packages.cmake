# The packages CI installs: the packages= list of .ci/run and each preset's
# vendor.triunghi.debian-packages in CMakePresets.json, with Node.js and
# npm, which CI takes from Debian only where the machine has none, and git,
# which made the clone CI runs in.  Included with CI and PRESETS set; sets
# listed.
file(READ "${CI}" ci)
if(NOT ci MATCHES "\npackages=\\(([^)]*)\\)")
	message(FATAL_ERROR "${CI} has no packages=(...) list")
endif()
string(REGEX REPLACE "[ \t\n]+" ";" listed "${CMAKE_MATCH_1}")
list(REMOVE_ITEM listed "")
file(READ "${PRESETS}" presets)
string(JSON count LENGTH "${presets}" configurePresets)
math(EXPR last "${count} - 1")
foreach(k RANGE ${last})
	string(JSON names ERROR_VARIABLE none GET "${presets}" configurePresets ${k} vendor triunghi
		debian-packages)
	if(NOT none)
		string(JSON n LENGTH "${names}")
		math(EXPR n "${n} - 1")
		foreach(m RANGE ${n})
			string(JSON name GET "${names}" ${m})
			list(APPEND listed "${name}")
		endforeach()
	endif()
endforeach()
list(APPEND listed nodejs npm git)

list(REMOVE_DUPLICATES listed)
