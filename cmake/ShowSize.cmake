# cmake -DFILE=f -DGOAL=n -P ShowSize.cmake: prints a file's size beside its
# goal, which a build shows and nothing fails on.
file(SIZE "${FILE}" size)
get_filename_component(name "${FILE}" NAME)
message("${name}: ${size} bytes (goal: under ${GOAL})")
