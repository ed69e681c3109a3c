# cmake -DIN=file -DOUT=file.gz -P Gzip.cmake: compresses as Debian wants
# its manual pages and changelogs, at the best level and with no name or
# time stamp inside, so that the package is the same at every build.
execute_process(COMMAND gzip -9n -c "${IN}" OUTPUT_FILE "${OUT}" COMMAND_ERROR_IS_FATAL ANY)
