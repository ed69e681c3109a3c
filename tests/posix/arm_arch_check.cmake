# cmake -DREADELF=readelf -DPROGRAM=triunghi -P arm_arch_check.cmake: the
# program holds no code an ARMv6 cannot run, as its build attributes say
# (readelf -A): an architecture before ARMv7, and no Thumb-2.
execute_process(COMMAND "${READELF}" -A "${PROGRAM}" OUTPUT_VARIABLE attributes RESULT_VARIABLE status)
if(NOT status EQUAL 0)
	message(FATAL_ERROR "${READELF} -A ${PROGRAM} failed")
endif()
if(NOT attributes MATCHES "Tag_CPU_arch: (v[0-9][A-Za-z0-9]*)")
	message(FATAL_ERROR "${PROGRAM} names no architecture:\n${attributes}")
endif()
set(arch "${CMAKE_MATCH_1}")
if(NOT arch MATCHES "^v[4-6]")
	message(SEND_ERROR "${PROGRAM} is ${arch} code, which an ARMv6 cannot run")
endif()
if(attributes MATCHES "Thumb-2")
	message(SEND_ERROR "${PROGRAM} holds Thumb-2 code, which an ARMv6 cannot run")
endif()
message(STATUS "${PROGRAM}: Tag_CPU_arch ${arch}, no Thumb-2")
