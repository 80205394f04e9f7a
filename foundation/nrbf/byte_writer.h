#pragma once
// Appends the format's little-endian integers and length-prefixed strings to a byte string.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/nrbf/wire_types.h"

namespace nrbf {

class ByteWriter {
  public:
    void Byte(std::uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value);
    // The length in bytes as 7-bit groups, low group first, then the UTF-8 bytes.
    void String(std::string_view text);
    void Primitive(const PrimitiveValue& value);
    void Raw(std::string_view bytes) { _bytes.append(bytes); }

    const std::string& bytes() const { return _bytes; }
    std::string Take() { return std::move(_bytes); }

  private:
    std::string _bytes;
};

}  // namespace nrbf
