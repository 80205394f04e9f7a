#pragma once
// Bounds-checked reads of the format's integers and strings from a byte view. Every read that
// would pass the end throws, and counts are checked against the bytes left before anyone
// allocates room for them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/nrbf/wire_types.h"

namespace nrbf {

class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : _bytes(bytes) {}

    std::uint8_t Byte();
    std::int32_t Int32();
    std::string String();
    PrimitiveValue Primitive(PrimitiveType type);
    std::string_view Raw(std::size_t count);

    // A count read from the stream, of things that take at least `minBytesEach` bytes each:
    // negative counts and counts the rest of the stream cannot hold are rejected.
    std::size_t Count(std::string_view what, std::size_t minBytesEach);

    std::size_t offset() const { return _offset; }
    std::size_t remaining() const { return _bytes.size() - _offset; }
    bool AtEnd() const { return _offset == _bytes.size(); }

  private:
    void Need(std::size_t count, std::string_view what) const;

    std::string_view _bytes;
    std::size_t _offset = 0;
};

}  // namespace nrbf
