/*
 * Turns a byte view into integers, strings and primitives while moving one offset forward. Each
 * read checks the bytes left before it touches the view, so the offset never passes the end and
 * the subtraction in remaining() cannot wrap.
 */
#include "foundation/nrbf/byte_reader.h"

#include "foundation/nrbf/nrbf_error.h"

namespace nrbf {

void ByteReader::Need(std::size_t count, std::string_view what) const {
    // Comparing with the bytes left, not adding count to the offset, keeps a huge count from
    // wrapping round and passing.
    if (count > remaining()) {
        throw NrbfError("stream ends inside " + std::string(what) + " at offset " +
                        std::to_string(_offset));
    }
}

std::uint8_t ByteReader::Byte() {
    Need(1, "a byte");
    return static_cast<std::uint8_t>(_bytes[_offset++]);
}

std::int32_t ByteReader::Int32() {
    Need(4, "a 32-bit integer");
    std::uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) {
        // The inner cast to an unsigned byte stops a negative char from filling the higher bits
        // with ones.
        raw |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(_bytes[_offset++])) << (8 * i);
    }
    return static_cast<std::int32_t>(raw);
}

std::string ByteReader::String() {
    std::size_t start = _offset;
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
        if (group == 5) {
            throw NrbfError("string length at offset " + std::to_string(start) +
                            " runs over five bytes");
        }
        std::uint8_t byte = Byte();
        // Each byte adds seven bits, low group first: AC 02 gives 44 + (2 << 7) = 300.
        length |= static_cast<std::uint32_t>(byte & 0x7f) << (7 * group);
        if (!(byte & 0x80)) {
            break;
        }
    }
    if (length > remaining()) {
        throw NrbfError("string at offset " + std::to_string(start) + " claims " +
                        std::to_string(length) + " bytes but only " + std::to_string(remaining()) +
                        " are left");
    }
    return std::string(Raw(length));
}

PrimitiveValue ByteReader::Primitive(PrimitiveType type) {
    int size = PrimitiveSize(type);
    if (size == 0) {
        throw NrbfError(std::string("unsupported primitive type ") + PrimitiveName(type) +
                        " at offset " + std::to_string(_offset));
    }
    Need(static_cast<std::size_t>(size), "a primitive value");
    PrimitiveValue value{type, 0};
    for (int i = 0; i < size; ++i) {
        // Unused high bits stay zero, so the two bytes FF FF give 0xFFFF whatever the sign of the
        // type.
        value.bits |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(_bytes[_offset++]))
                      << (8 * i);
    }
    return value;
}

// The result points into the source bytes; a caller that keeps it longer than they live must copy
// it.
std::string_view ByteReader::Raw(std::size_t count) {
    Need(count, "raw bytes");
    std::string_view out = _bytes.substr(_offset, count);
    _offset += count;
    return out;
}

std::size_t ByteReader::Count(std::string_view what, std::size_t minBytesEach) {
    std::size_t at = _offset;
    std::int32_t count = Int32();
    if (count < 0) {
        throw NrbfError(std::string(what) + " at offset " + std::to_string(at) + " is negative (" +
                        std::to_string(count) + ")");
    }
    auto wanted = static_cast<std::size_t>(count);
    // Dividing avoids an overflowing product: with 10 bytes left and 2 bytes each, 5 passes and 6
    // throws.
    if (minBytesEach > 0 && wanted > remaining() / minBytesEach) {
        throw NrbfError(std::string(what) + " at offset " + std::to_string(at) + " is " +
                        std::to_string(count) + ", more than the " + std::to_string(remaining()) +
                        " bytes left can hold");
    }
    return wanted;
}

}  // namespace nrbf
