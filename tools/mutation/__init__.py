"""The mutation tester of the Linux build's tests, in rooms: the sources and
limits (settings), the tokens, the mutants, the workers that build and
test them, the list of equivalents, and the report; tools/mutate.py is its
command line."""
