# cmake -DVERSION=x.y.z -DFILE=package.json -P package_version_check.cmake:
# the web page's npm package is of the project's version.
file(READ "${FILE}" json)
string(JSON version ERROR_VARIABLE error GET "${json}" version)
if(error)
	message(FATAL_ERROR "${FILE}: no version: ${error}")
endif()
if(NOT version STREQUAL VERSION)
	message(FATAL_ERROR "${FILE}: version ${version}, the project is ${VERSION}")
endif()
