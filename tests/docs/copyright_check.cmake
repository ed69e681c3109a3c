# cmake -DLICENSE=file -DCOPYRIGHT=file -P copyright_check.cmake: the Debian
# copyright file, in the machine-readable format, names LICENSE's holder and
# years and holds LICENSE's permission text as its Expat licence.
file(READ "${LICENSE}" license)
file(READ "${COPYRIGHT}" copyright)
if(NOT license MATCHES "\nCopyright \\(c\\) ([^\n]*)\n\n(.*)$")
	message(FATAL_ERROR "${LICENSE}: no copyright line followed by the licence text")
endif()
set(holder "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" text)
# The text as a field of the copyright file: each line indented by one
# blank, and an empty line written as " .".
string(REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n" "\n " text "${text}")
string(FIND "${copyright}" "\nCopyright: ${holder}\nLicense: Expat\n" at)
if(at LESS 0)
	message(SEND_ERROR "${COPYRIGHT}: Files: * does not say \"Copyright: ${holder}\" under the Expat licence")
endif()
string(FIND "${copyright}" "\nLicense: Expat\n ${text}\n" at)
if(at LESS 0)
	message(SEND_ERROR "${COPYRIGHT}: the Expat licence is not LICENSE's text")
endif()
