#pragma once
// The enumerations and small value types of the .NET remoting binary format: record kinds,
// member kinds, primitive kinds and a primitive value.

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a member's value is written: inline for Primitive, as a record for everything else.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// Bytes one value of the kind takes on the wire; 0 for the kinds we do not read or write
// (characters, decimals and strings have variable lengths).
int PrimitiveSize(PrimitiveType type);
const char* PrimitiveName(PrimitiveType type);

// The declared type of one member: its kind plus the primitive kind (Primitive,
// PrimitiveArray) or the class name (SystemClass, Class) and, for Class, its library.
struct MemberType {
    BinaryType kind = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
    std::int32_t libraryId = 0;

    static MemberType Of(BinaryType kind, PrimitiveType primitive = PrimitiveType::None,
                         std::string className = {}) {
        MemberType type;
        type.kind = kind;
        type.primitive = primitive;
        type.className = std::move(className);
        return type;
    }

    bool operator==(const MemberType&) const = default;
};

// One fixed-size primitive, kept as its little-endian bit pattern.
struct PrimitiveValue {
    PrimitiveType type = PrimitiveType::None;
    std::uint64_t bits = 0;

    static PrimitiveValue Int32(std::int32_t value) {
        return {PrimitiveType::Int32, static_cast<std::uint32_t>(value)};
    }
    static PrimitiveValue Boolean(bool value) { return {PrimitiveType::Boolean, value ? 1u : 0u}; }
    static PrimitiveValue Single(float value) {
        std::uint32_t raw = 0;
        std::memcpy(&raw, &value, sizeof raw);
        return {PrimitiveType::Single, raw};
    }
    std::int32_t AsInt32() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
    bool AsBoolean() const { return bits != 0; }
    float AsSingle() const {
        std::uint32_t raw = static_cast<std::uint32_t>(bits);
        float value = 0;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
};

}  // namespace nrbf
