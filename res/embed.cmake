# Writes a header that holds each PNG of the icon as a byte array:
#   cmake -DOUTPUT=file.h -DINPUTS="name=path;..." -P embed.cmake
set(text "#pragma once\n// Generated from res/icon at build time.\n\n")
foreach(pair IN LISTS INPUTS)
    string(REPLACE "=" ";" name_and_path "${pair}")
    list(GET name_and_path 0 name)
    list(GET name_and_path 1 path)
    file(READ "${path}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND text "inline constexpr unsigned char ${name}[] = {${bytes}};\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "${text}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
