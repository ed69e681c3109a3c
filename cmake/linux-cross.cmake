# What the Linux cross toolchain files share: Debian's cross compilers for
# the triplet they name, the libraries of that architecture found through
# multiarch (libncurses-dev:ARCH, libgtest-dev:ARCH), and qemu-user to run
# what is built, the tests included, with the cross toolchain's own C
# library as its root.
set(CMAKE_SYSTEM_NAME Linux)
set(TRIUNGHI_PLATFORM posix)

set(CMAKE_C_COMPILER ${TRIUNGHI_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TRIUNGHI_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${TRIUNGHI_TRIPLET})

find_program(TRIUNGHI_QEMU ${TRIUNGHI_QEMU_NAME})
if(TRIUNGHI_QEMU)
	set(CMAKE_CROSSCOMPILING_EMULATOR "${TRIUNGHI_QEMU};-L;/usr/${TRIUNGHI_TRIPLET}")
	# A board's own processor, where the toolchain file names one.
	if(TRIUNGHI_QEMU_CPU)
		list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -cpu ${TRIUNGHI_QEMU_CPU})
	endif()
endif()

# The architecture's libraries that apt cannot install beside the
# machine's own, unpacked from Debian's packages (apt-get download, for an
# architecture dpkg --add-architecture has added) into the build folder,
# once, and searched before the machine's.
get_property(trying GLOBAL PROPERTY IN_TRY_COMPILE)
if(TRIUNGHI_UNPACKED_LIBRARIES AND NOT trying AND NOT EXISTS "/usr/lib/${TRIUNGHI_TRIPLET}/libtinfo.a")
	execute_process(COMMAND dpkg-architecture -t ${TRIUNGHI_TRIPLET} -q DEB_HOST_ARCH
		OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
	set(root "${CMAKE_BINARY_DIR}/${TRIUNGHI_TRIPLET}-root")
	if(NOT EXISTS "${root}/unpacked")
		file(REMOVE_RECURSE "${root}")
		file(MAKE_DIRECTORY "${root}/debs")
		list(TRANSFORM TRIUNGHI_UNPACKED_LIBRARIES APPEND ":${arch}" OUTPUT_VARIABLE packages)
		execute_process(COMMAND apt-get download ${packages}
			WORKING_DIRECTORY "${root}/debs" RESULT_VARIABLE status ERROR_VARIABLE why)
		if(NOT status EQUAL 0)
			message(FATAL_ERROR "apt-get download ${packages} failed: ${why}"
				"(as root: dpkg --add-architecture ${arch} && apt-get update)")
		endif()
		file(GLOB debs "${root}/debs/*.deb")
		foreach(deb IN LISTS debs)
			execute_process(COMMAND dpkg-deb -x "${deb}" "${root}" COMMAND_ERROR_IS_FATAL ANY)
		endforeach()
		file(TOUCH "${root}/unpacked")
	endif()
	list(APPEND CMAKE_FIND_ROOT_PATH "${root}")
endif()
