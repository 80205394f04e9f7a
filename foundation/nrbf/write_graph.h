#pragma once
// What the stream writer writes: a tree of objects (classes, primitive arrays and arrays of
// classes) with their members' declared types and values. The writer turns it into records
// and decides ids, metadata reuse and which objects come later by reference.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/nrbf/wire_types.h"

namespace nrbf {

struct WriteObject;

// A member's or element's value: inline primitive, null, a string object or a further object.
struct WriteValue {
    enum class Kind { Null, Primitive, String, Object };
    Kind kind = Kind::Null;
    PrimitiveValue primitive;
    std::string text;
    std::unique_ptr<WriteObject> object;

    static WriteValue Null() { return {}; }
    static WriteValue Of(PrimitiveValue value) {
        WriteValue out;
        out.kind = Kind::Primitive;
        out.primitive = value;
        return out;
    }
    static WriteValue Of(std::string text) {
        WriteValue out;
        out.kind = Kind::String;
        out.text = std::move(text);
        return out;
    }
    static WriteValue Of(std::unique_ptr<WriteObject> object) {
        WriteValue out;
        out.kind = object ? Kind::Object : Kind::Null;
        out.object = std::move(object);
        return out;
    }
};

struct WriteMember {
    std::string name;
    MemberType type;  // for Class members the writer supplies the library id
    WriteValue value;
};

struct WriteObject {
    enum class Kind { Class, PrimitiveArray, ClassArray };
    Kind kind = Kind::Class;

    // Class: its name; ClassArray: the elements' class name.
    std::string typeName;
    // The class lives in the runtime's core library rather than in ours.
    bool isSystem = false;
    // A value type: written inline where it is used, under a negative id, never referenced.
    bool isValueType = false;

    std::vector<WriteMember> members;  // Class

    PrimitiveType elementType = PrimitiveType::None;  // PrimitiveArray
    std::int32_t length = 0;
    std::string raw;  // the elements' little-endian bytes

    std::vector<WriteValue> elements;  // ClassArray: Null or Object values
};

}  // namespace nrbf
