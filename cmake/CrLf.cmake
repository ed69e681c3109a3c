# cmake -DIN=text -DOUT=text.txt -P CrLf.cmake: copies a text with the
# line ends Windows editors expect, CR LF, and nothing else changed.
file(READ "${IN}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUT}" "${text}")
