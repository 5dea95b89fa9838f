# Writes a C++ source holding the bytes of a compiled resource file and
# registering them with the resource reader during static initialisation.
#   cmake -DINPUT=<file.res> -DOUTPUT=<file.cpp> -P EmbedResources.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n  " bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from the compiled resource script; do not edit.
#include \"platform/core/resources/Resources.h\"

namespace {

alignas(4) const BYTE kResourceData[${size}] = {
  ${bytes}
};

[[maybe_unused]] const BOOL bRegistered = AfxRegisterResourceData(kResourceData, sizeof kResourceData);

}  // namespace
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
