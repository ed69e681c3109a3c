# cmake -DMAP=program.map -DOUT=THIRD-PARTY.txt -DBUILD=dir [-DROOTS=dir;...]
#   [-DWHAT=name] [-DEXTRA=text] -P ThirdPartyNotice.cmake:
# writes the notice of the code of others that a statically linked program
# holds, derived from the linker's map: each archive that gave the program
# a member, and each start-up object it loaded, is traced to the Debian
# package that installed it (dpkg -S), or, under one of ROOTS, to the .deb
# unpacked there (ROOTS/debs/); the notice names each package's source,
# its version and its licence, from the table below, and carries its
# copyright file and the licence texts it points to. A source package
# that the table does not know stops the build: its licence must be read,
# and written here, before a release may carry it.
cmake_minimum_required(VERSION 3.25)

# Each source package's licence, and the licence texts of
# /usr/share/common-licenses that its copyright file points to.
set(licence_glibc "GNU Lesser General Public License 2.1 or later (glibc, the GNU C library)")
set(texts_glibc LGPL-2.1)
set(licence_cross-toolchain-base "GNU Lesser General Public License 2.1 or later (glibc, the GNU C library, built for another architecture)")
set(texts_cross-toolchain-base LGPL-2.1)
set(licence_gcc-12 "GNU General Public License 3 or later, with the GCC Runtime Library Exception 3.1")
set(texts_gcc-12 GPL-3)
set(licence_gcc-mingw-w64 "${licence_gcc-12}")
set(texts_gcc-mingw-w64 GPL-3)
set(licence_ncurses "X11 licence (MIT-style)")
set(texts_ncurses "")
set(licence_mingw-w64 "Zope Public License 2.1, MIT licence and public domain; its winpthreads, MIT and 3-clause BSD licences")
set(texts_mingw-w64 "")

get_filename_component(map_dir "${MAP}" DIRECTORY)
file(STRINGS "${MAP}" lines)
set(inputs "")
foreach(line IN LISTS lines)
	set(input "")
	if(line MATCHES "^([^ (]+\\.a)\\(")
		set(input "${CMAKE_MATCH_1}")
	elseif(line MATCHES "^LOAD ([^ ]+\\.o)$")
		set(input "${CMAKE_MATCH_1}")
	endif()
	if(input)
		# Named as the link named it, from the folder it ran in, the map's.
		get_filename_component(path "${input}" REALPATH BASE_DIR "${map_dir}")
		list(APPEND inputs "${path}")
	endif()
endforeach()
list(REMOVE_DUPLICATES inputs)
if(NOT inputs)
	message(FATAL_ERROR "${MAP} names no library")
endif()

# Sets root to the one of ROOTS that path lies under, or to nothing.
function(under_roots path out)
	foreach(root IN LISTS ROOTS)
		get_filename_component(root "${root}" REALPATH)
		string(FIND "${path}" "${root}/" at)
		if(at EQUAL 0)
			set(${out} "${root}" PARENT_SCOPE)
			return()
		endif()
	endforeach()
	set(${out} "" PARENT_SCOPE)
endfunction()

# Sets package, source, version and copyright for path, from the .deb
# unpacked under root.
function(trace_unpacked path root)
	string(LENGTH "${root}" length)
	string(SUBSTRING "${path}" ${length} -1 inside)
	file(GLOB debs "${root}/debs/*.deb")
	foreach(deb IN LISTS debs)
		execute_process(COMMAND dpkg-deb -c "${deb}" OUTPUT_VARIABLE listing)
		string(FIND "${listing}" " .${inside}\n" found)
		if(NOT found EQUAL -1)
			foreach(field Package Version Source)
				execute_process(COMMAND dpkg-deb -f "${deb}" ${field} OUTPUT_VARIABLE ${field}
					OUTPUT_STRIP_TRAILING_WHITESPACE)
			endforeach()
			string(REGEX REPLACE " .*" "" source "${Source}")
			if(source STREQUAL "")
				set(source "${Package}")
			endif()
			set(copyright "${root}/usr/share/doc/${Package}/copyright")
			if(NOT EXISTS "${copyright}")
				# A doc folder that links to another package's, not unpacked:
				# the same source's copyright on this machine.
				execute_process(COMMAND dpkg-query -W -f=\${binary:Package}\ \${source:Package}\\n
					OUTPUT_VARIABLE installed)
				string(REGEX MATCH "([^ \n:]+)(:[a-z0-9]+)? ${source}\n" sibling "${installed}")
				set(copyright "/usr/share/doc/${CMAKE_MATCH_1}/copyright")
			endif()
			set(package "${Package}" PARENT_SCOPE)
			set(version "${Version}" PARENT_SCOPE)
			set(source "${source}" PARENT_SCOPE)
			set(copyright "${copyright}" PARENT_SCOPE)
			return()
		endif()
	endforeach()
	message(FATAL_ERROR "no .deb under ${root}/debs holds ${path}, which the program links")
endfunction()

# Sets package, source, version and copyright for path: from the .deb it
# was unpacked from, under one of ROOTS, or from the package that dpkg
# says installed it.
function(trace path)
	under_roots("${path}" root)
	if(root)
		trace_unpacked("${path}" "${root}")
		foreach(name package source version copyright)
			set(${name} "${${name}}" PARENT_SCOPE)
		endforeach()
		return()
	endif()
	execute_process(COMMAND dpkg -S "${path}" OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
	if(NOT status EQUAL 0 OR NOT owner MATCHES "^([^:, ]+)(:[a-z0-9]+)?: ")
		message(FATAL_ERROR "no Debian package holds ${path}, which the program links")
	endif()
	set(package "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
	execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${Version}" "${package}"
		OUTPUT_VARIABLE about)
	string(REGEX REPLACE " .*" "" source "${about}")
	string(REGEX REPLACE "^[^ ]* " "" version "${about}")
	string(REGEX REPLACE ":.*" "" name "${package}")
	set(package "${name}" PARENT_SCOPE)
	set(source "${source}" PARENT_SCOPE)
	set(version "${version}" PARENT_SCOPE)
	set(copyright "/usr/share/doc/${name}/copyright" PARENT_SCOPE)
endfunction()

# The program's own objects and archives, in the build folder, are not
# others' code; what ROOTS hold there is.
get_filename_component(build "${BUILD}" REALPATH)
set(others "")
foreach(path IN LISTS inputs)
	string(FIND "${path}" "${build}/" at)
	under_roots("${path}" root)
	if(NOT at EQUAL 0 OR root)
		list(APPEND others "${path}")
	endif()
endforeach()
set(inputs "${others}")

set(sources "")
foreach(path IN LISTS inputs)
	trace("${path}")
	# GCC of any version, and built for another architecture.
	if(source MATCHES "^gcc-[0-9]+(-cross)?$" AND NOT DEFINED licence_${source})
		set(licence_${source} "${licence_gcc-12}")
		set(texts_${source} GPL-3)
	endif()
	if(NOT DEFINED licence_${source})
		message(FATAL_ERROR "${path}, from the source package ${source}, has no licence in "
			"${CMAKE_CURRENT_LIST_FILE}: read its copyright file (${copyright}) and add it there")
	endif()
	if(NOT source IN_LIST sources)
		list(APPEND sources "${source}")
		set(version_${source} "${version}")
		set(packages_${source} "")
		set(copyright_${source} "${copyright}")
	endif()
	if(NOT package IN_LIST packages_${source})
		list(APPEND packages_${source} "${package}")
	endif()
	get_filename_component(file "${path}" NAME)
	list(APPEND files_${source} "${file}")
endforeach()

set(rule "========================================================================")
set(notice "${WHAT} holds, linked into it, the code of others below, as Debian\n")
string(APPEND notice "packaged it; the rest is triunghi's own, under its LICENSE.\n\n")
foreach(source IN LISTS sources)
	list(JOIN packages_${source} ", " packages)
	list(JOIN files_${source} ", " files)
	string(APPEND notice "- ${source} ${version_${source}} (Debian packages: ${packages})\n"
		"  ${licence_${source}}\n  linked: ${files}\n")
endforeach()
if(EXTRA)
	file(READ "${EXTRA}" extra)
	string(APPEND notice "\n${extra}")
endif()
set(carried "")
foreach(source IN LISTS sources)
	file(READ "${copyright_${source}}" text)
	string(APPEND notice "\n${rule}\n${source}: its copyright file, as Debian ships it\n${rule}\n\n${text}")
	foreach(name IN LISTS texts_${source})
		if(NOT name IN_LIST carried)
			list(APPEND carried "${name}")
			file(READ "/usr/share/common-licenses/${name}" text)
			string(APPEND notice "\n${rule}\n${name}, the licence text the files above name\n${rule}\n\n${text}")
		endif()
	endforeach()
endforeach()
file(WRITE "${OUT}" "${notice}")
