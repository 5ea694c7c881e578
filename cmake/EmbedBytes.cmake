# cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DNAME=<identifier> -P EmbedBytes.cmake
# Writes the bytes of INPUT as `extern const std::uint8_t NAME[]` and `NAME_size` in the
# namespace korvalen, so that plain C++ reaches a resource without any toolkit.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT} by cmake/EmbedBytes.cmake; do not edit.
#include <cstddef>
#include <cstdint>

namespace korvalen {
extern const std::uint8_t ${NAME}[];
extern const std::size_t ${NAME}_size;
const std::uint8_t ${NAME}[] = {
    ${bytes}
};
const std::size_t ${NAME}_size = ${size};
}  // namespace korvalen
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
