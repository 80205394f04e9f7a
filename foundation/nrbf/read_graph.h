#pragma once
// What the stream reader gives back: every object of the stream by id, with the class layouts
// it was written with. Values refer to other objects by id, whether those were written inline
// or later; the reader has checked that every id referred to exists.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/nrbf/wire_types.h"

namespace nrbf {

struct ClassLayout {
    std::string name;
    std::string comparableName;  // see ComparableTypeName
    bool isSystem = false;
    std::int32_t libraryId = 0;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

struct ReadValue {
    enum class Kind { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveValue primitive;
    std::int32_t id = 0;
};

struct ReadObject {
    enum class Kind { Class, String, PrimitiveArray, ObjectArray };
    Kind kind = Kind::Class;

    std::shared_ptr<const ClassLayout> layout;        // Class
    std::vector<ReadValue> values;                    // Class: per member; ObjectArray: per element
    std::string text;                                 // String
    PrimitiveType elementType = PrimitiveType::None;  // PrimitiveArray
    std::size_t length = 0;                           // PrimitiveArray and ObjectArray
    std::string raw;                                  // PrimitiveArray: little-endian elements
    MemberType elementInfo;                           // ObjectArray: the declared element type
};

struct Graph {
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, ReadObject> objects;
    std::unordered_map<std::int32_t, std::string> libraries;

    // Throws NrbfError when no object has the id.
    const ReadObject& Object(std::int32_t id) const;
    const ReadObject& Root() const { return Object(rootId); }
};

}  // namespace nrbf
