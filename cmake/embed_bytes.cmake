# Writes the bytes of INPUT as a C++ array NAME (with NAME_SIZE) in namespace bivak, to OUTPUT.
# Run with cmake -DINPUT=... -DOUTPUT=... -DNAME=... -P embed_bytes.cmake.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n  " bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from ${INPUT} by cmake/embed_bytes.cmake.
#include <cstddef>

namespace bivak {

extern const unsigned char ${NAME}[];
extern const std::size_t ${NAME}_SIZE;
const unsigned char ${NAME}[] = {
  ${bytes}
};
const std::size_t ${NAME}_SIZE = ${size};

}  // namespace bivak
")
