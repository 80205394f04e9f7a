/*
 * Builds the output byte by byte, lowest byte first, in the layouts ByteReader takes apart.
 */
#include "foundation/nrbf/byte_writer.h"

#include "foundation/nrbf/nrbf_error.h"

namespace nrbf {

void ByteWriter::Int32(std::int32_t value) {
    auto raw = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        Byte(static_cast<std::uint8_t>(raw >> shift));
    }
}

void ByteWriter::String(std::string_view text) {
    if (text.size() > 0x7fffffff) {
        throw NrbfError("string of " + std::to_string(text.size()) + " bytes is too long");
    }
    auto length = static_cast<std::uint32_t>(text.size());
    // The high bit marks that another group follows, so 300 becomes AC 02. The body runs once even
    // for length zero, which gives an empty string its single zero byte.
    do {
        std::uint8_t group = length & 0x7f;
        length >>= 7;
        Byte(length ? (group | 0x80) : group);
    } while (length);
    Raw(text);
}

void ByteWriter::Primitive(const PrimitiveValue& value) {
    int size = PrimitiveSize(value.type);
    if (size == 0) {
        throw NrbfError(std::string("cannot write a primitive of type ") +
                        PrimitiveName(value.type));
    }
    for (int i = 0; i < size; ++i) {
        Byte(static_cast<std::uint8_t>(value.bits >> (8 * i)));
    }
}

}  // namespace nrbf
