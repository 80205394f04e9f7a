/*
 * Parses a stream in one forward pass: the header, then top-level records until the end record.
 * Record methods call each other recursively, because a member or element may hold a whole object
 * inline, and each finished object enters the graph through Define. Class layouts are remembered
 * by the id of the object that introduced them, so later records of the same class can leave them
 * out. References are only collected on the way and checked once the pass is over, since they may
 * point forward. A reader serves one stream: Read() gives its graph away at the end.
 */
#include "foundation/nrbf/stream_reader.h"

#include <vector>

#include "foundation/nrbf/byte_reader.h"
#include "foundation/nrbf/nrbf_error.h"
#include "foundation/nrbf/system_type_names.h"

namespace nrbf {

namespace {

std::string At(std::size_t offset) {
    return " at offset " + std::to_string(offset);
}

class StreamReader {
  public:
    // The filter is kept by reference and the bytes as a view, so both must outlive the reader.
    // ReadStream meets this by using the reader within a single call.
    StreamReader(std::string_view bytes, const ClassFilter& accepts, ReadLimits limits)
        : _in(bytes), _accepts(accepts), _limits(limits) {}

    Graph Read() {
        ReadHeader();
        for (;;) {
            // Taken before the type byte, so that error messages point at the start of the record
            // and not into its body.
            std::size_t at = _in.offset();
            auto type = static_cast<RecordType>(_in.Byte());
            if (type == RecordType::MessageEnd) {
                break;
            }
            // Library records may stand between objects. They define no object, only an id that
            // later class records name.
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            // Nulls, references and typed primitives mean something only as the value of a member
            // or an element, so they are refused here, as is a byte that matches no known record
            // type.
            if (!DefinesObject(type)) {
                throw NrbfError("record type " + std::to_string(static_cast<int>(type)) +
                                " cannot stand on its own" + At(at));
            }
            ReadObjectRecord(type, 0, at);
        }
        if (!_in.AtEnd()) {
            throw NrbfError(std::to_string(_in.remaining()) + " bytes follow the end record");
        }
        // This has to wait for the end record: StreamWriter, for one, writes a reference first and
        // the object it names later, so an unknown id in mid-stream is no error yet.
        for (std::int32_t id : _references) {
            if (!_graph.objects.contains(id)) {
                throw NrbfError("reference to object " + std::to_string(id) +
                                ", which the stream never defines");
            }
        }
        // The header only stated the root's id. This lookup is the first proof that such an object
        // was defined, and it throws when it was not.
        const ReadObject& root = _graph.Root();
        if (root.kind != ReadObject::Kind::Class) {
            throw NrbfError("the root object is not a class object");
        }
        // A member is not moved from implicitly on return, so without the explicit move the whole
        // graph would be copied.
        return std::move(_graph);
    }

  private:
    // True for the records that carry an object id of their own. Both the top-level loop and
    // ReadValueOfType ask this before ReadObjectRecord, so its switch must handle each type listed
    // here.
    static bool DefinesObject(RecordType type) {
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    void ReadHeader() {
        if (_in.remaining() == 0) {
            throw NrbfError("the stream is empty");
        }
        if (static_cast<RecordType>(_in.Byte()) != RecordType::SerializedStreamHeader) {
            throw NrbfError("the stream does not start with a header record");
        }
        _graph.rootId = _in.Int32();
        // Read only to step over its four bytes; the version numbers follow it.
        _in.Int32();  // header id
        std::int32_t major = _in.Int32();
        std::int32_t minor = _in.Int32();
        if (major != 1 || minor != 0) {
            throw NrbfError("unsupported format version " + std::to_string(major) + "." +
                            std::to_string(minor));
        }
    }

    void ReadLibrary() {
        std::size_t at = _in.offset();
        std::int32_t id = _in.Int32();
        std::string name = _in.String();
        // emplace leaves an existing entry alone and reports it, so a repeated id throws instead
        // of renaming a library that earlier classes already refer to.
        if (!_graph.libraries.emplace(id, std::move(name)).second) {
            throw NrbfError("library id " + std::to_string(id) + " defined twice" + At(at));
        }
    }

    // Adds an empty object under the id for the caller to fill in. The reference stays valid when
    // the map grows, because an unordered_map does not move its elements, but callers still read
    // all their input first and define last.
    ReadObject& Define(std::int32_t id, std::size_t at) {
        if (id == 0) {
            throw NrbfError("object id 0" + At(at));
        }
        // Checked before inserting, so the graph never holds more than the limit: with maxObjects
        // 2, the third object throws. Strings and arrays count as well as class objects.
        if (_graph.objects.size() >= _limits.maxObjects) {
            throw NrbfError("more than " + std::to_string(_limits.maxObjects) + " objects");
        }
        auto [slot, added] = _graph.objects.try_emplace(id);
        if (!added) {
            throw NrbfError("object id " + std::to_string(id) + " defined twice" + At(at));
        }
        return slot->second;
    }

    // Reads the record of `type` (its type byte already read) and returns the id it defines.
    std::int32_t ReadObjectRecord(RecordType type, int depth, std::size_t at) {
        // Top-level objects have depth 0 and each inline object is one deeper than its holder.
        // With the default of 32 a chain of 33 objects is read and the next one throws, which
        // bounds the recursion and with it the stack.
        if (depth > _limits.maxDepth) {
            throw NrbfError("objects nest deeper than " + std::to_string(_limits.maxDepth) +
                            At(at));
        }
        switch (type) {
            case RecordType::ClassWithId:
                return ReadClassWithId(depth, at);
            case RecordType::SystemClassWithMembersAndTypes:
                return ReadClassWithMembersAndTypes(true, depth, at);
            case RecordType::ClassWithMembersAndTypes:
                return ReadClassWithMembersAndTypes(false, depth, at);
            case RecordType::BinaryObjectString: {
                std::int32_t id = _in.Int32();
                std::string text = _in.String();
                ReadObject& object = Define(id, at);
                object.kind = ReadObject::Kind::String;
                object.text = std::move(text);
                return id;
            }
            case RecordType::ArraySinglePrimitive:
                return ReadArraySinglePrimitive(at);
            case RecordType::ArraySingleObject:
                return ReadArraySingle(MemberType::Of(BinaryType::Object), depth, at);
            case RecordType::ArraySingleString:
                return ReadArraySingle(MemberType::Of(BinaryType::String), depth, at);
            case RecordType::BinaryArray:
                return ReadBinaryArray(depth, at);
            default:
                throw NrbfError("unexpected record type " + std::to_string(static_cast<int>(type)) +
                                At(at));
        }
    }

    // Reads an object whose class was described earlier: the record holds its own id, then the id
    // of the object that brought the layout. No filter check is needed here, because a layout is
    // stored only after the filter has accepted its class.
    std::int32_t ReadClassWithId(int depth, std::size_t at) {
        std::int32_t id = _in.Int32();
        std::int32_t metadataId = _in.Int32();
        auto layout = _layouts.find(metadataId);
        if (layout == _layouts.end()) {
            throw NrbfError("class record refers to metadata of object " +
                            std::to_string(metadataId) + ", which was not seen before" + At(at));
        }
        // The layout is passed as a shared pointer copy, so inline objects that add to _layouts
        // while the values are read cannot disturb it.
        ReadClassValues(id, layout->second, depth, at);
        return id;
    }

    // Reads the full form of a class record. The order is fixed by the stream: id, class name,
    // member names, a kind byte per member, the extra details some kinds need, the library id for
    // non-system classes, and then the values.
    std::int32_t ReadClassWithMembersAndTypes(bool isSystem, int depth, std::size_t at) {
        auto layout = std::make_shared<ClassLayout>();
        std::int32_t id = _in.Int32();
        layout->name = _in.String();
        layout->comparableName = ComparableTypeName(layout->name);
        layout->isSystem = isSystem;
        // Refused before any member is read, so an unwanted class costs no more than its name.
        if (!_accepts(layout->comparableName)) {
            throw NrbfError("class '" + layout->name + "' is not one this reader accepts" + At(at));
        }
        // Each member takes at least a name length byte and a type byte.
        std::size_t count = _in.Count("member count", 2);
        layout->memberNames.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            layout->memberNames.push_back(_in.String());
        }
        layout->memberTypes.resize(count);
        // Two passes are needed because the kinds all come first. For members of kind Primitive,
        // String and Class the stream holds three kind bytes, then a primitive type byte, nothing
        // for the string, and a name with a library id.
        for (MemberType& member : layout->memberTypes) {
            member.kind = ReadBinaryType();
        }
        for (MemberType& member : layout->memberTypes) {
            ReadAdditionalInfo(member);
        }
        if (!isSystem) {
            layout->libraryId = KnownLibrary(_in.Int32());
        }
        // Stored before the values are read, since an inline object among them may be of the same
        // class and refer back to this id. The map keeps its own share of the layout, so the move
        // below does not empty it.
        _layouts[id] = layout;
        ReadClassValues(id, std::move(layout), depth, at);
        return id;
    }

    BinaryType ReadBinaryType() {
        std::size_t at = _in.offset();
        std::uint8_t kind = _in.Byte();
        // The byte must be checked before the cast, as the switch in ReadAdditionalInfo would
        // quietly take an unknown kind for one without details.
        if (kind > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            throw NrbfError("unknown member kind " + std::to_string(kind) + At(at));
        }
        return static_cast<BinaryType>(kind);
    }

    // Refuses types for which PrimitiveSize gives 0. Later code relies on this:
    // ReadPrimitiveElements divides by the size.
    PrimitiveType ReadFixedSizePrimitiveType() {
        std::size_t at = _in.offset();
        auto type = static_cast<PrimitiveType>(_in.Byte());
        if (PrimitiveSize(type) == 0) {
            throw NrbfError("unsupported primitive type " + std::to_string(static_cast<int>(type)) +
                            At(at));
        }
        return type;
    }

    void ReadAdditionalInfo(MemberType& member) {
        switch (member.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                member.primitive = ReadFixedSizePrimitiveType();
                break;
            case BinaryType::SystemClass:
                member.className = _in.String();
                break;
            case BinaryType::Class:
                member.className = _in.String();
                member.libraryId = KnownLibrary(_in.Int32());
                break;
            default:
                break;
        }
    }

    // Returns the id unchanged so that it can wrap a read. Unlike object references, library ids
    // may not point forward; the library record must already have been read.
    std::int32_t KnownLibrary(std::int32_t id) {
        if (!_graph.libraries.contains(id)) {
            throw NrbfError("library " + std::to_string(id) + " is used before it is defined" +
                            At(_in.offset()));
        }
        return id;
    }

    // Reads one value per member in layout order. A member declared primitive is stored as bare
    // bytes, its type known from the layout, while any other member starts with a record type
    // byte. Mixing up the two would shift all that follows.
    void ReadClassValues(std::int32_t id, std::shared_ptr<const ClassLayout> layout, int depth,
                         std::size_t at) {
        std::vector<ReadValue> values;
        values.reserve(layout->memberTypes.size());
        for (const MemberType& member : layout->memberTypes) {
            if (member.kind == BinaryType::Primitive) {
                values.push_back({ReadValue::Kind::Primitive, _in.Primitive(member.primitive)});
            } else {
                values.push_back(ReadValueRecord(depth));
            }
        }
        // Defined after the values, so an inline object's own id is checked for clashes too.
        ReadObject& object = Define(id, at);
        object.kind = ReadObject::Kind::Class;
        object.layout = std::move(layout);
        object.values = std::move(values);
    }

    // A member or element value: null, a reference, a typed primitive, or an object inline.
    ReadValue ReadValueRecord(int depth) {
        for (;;) {
            std::size_t at = _in.offset();
            auto type = static_cast<RecordType>(_in.Byte());
            // A library record may come just before the value that needs it, as happens when
            // StreamWriter meets its first library class inside an inline object. It is taken in
            // and the search for the value goes on.
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            return ReadValueOfType(type, depth, at);
        }
    }

    // Expects the type byte to have been read already. An inline object comes back as a reference
    // to its new id, so users of the graph need not care where it was written. That id is not
    // added to _references, because the object has been defined by the time the call returns.
    ReadValue ReadValueOfType(RecordType type, int depth, std::size_t at) {
        ReadValue value;
        switch (type) {
            case RecordType::ObjectNull:
                return value;
            case RecordType::MemberReference:
                value.kind = ReadValue::Kind::Reference;
                value.id = _in.Int32();
                _references.push_back(value.id);
                return value;
            case RecordType::MemberPrimitiveTyped:
                value.kind = ReadValue::Kind::Primitive;
                // Here the type byte travels with the value, unlike a member declared primitive.
                // It is read first, as it decides how many bytes follow.
                value.primitive = _in.Primitive(ReadFixedSizePrimitiveType());
                return value;
            default:
                if (!DefinesObject(type)) {
                    throw NrbfError("record type " + std::to_string(static_cast<int>(type)) +
                                    " cannot be a value" + At(at));
                }
                value.kind = ReadValue::Kind::Reference;
                value.id = ReadObjectRecord(type, depth + 1, at);
                return value;
        }
    }

    std::int32_t ReadArraySinglePrimitive(std::size_t at) {
        std::int32_t id = _in.Int32();
        std::size_t lengthAt = _in.offset();
        std::int32_t length = _in.Int32();
        PrimitiveType type = ReadFixedSizePrimitiveType();
        return ReadPrimitiveElements(id, length, type, lengthAt, at);
    }

    // Shared by both array records that hold bare primitives. The length is compared with the
    // bytes left divided by the element size, so the product below cannot overflow: with 10 bytes
    // left and 4-byte elements, 2 is accepted and 3 throws.
    std::int32_t ReadPrimitiveElements(std::int32_t id, std::int32_t length, PrimitiveType type,
                                       std::size_t lengthAt, std::size_t at) {
        auto size = static_cast<std::size_t>(PrimitiveSize(type));
        if (length < 0 || static_cast<std::size_t>(length) > _in.remaining() / size) {
            throw NrbfError("array length " + std::to_string(length) + At(lengthAt) +
                            " does not fit the " + std::to_string(_in.remaining()) + " bytes left");
        }
        std::string_view raw = _in.Raw(static_cast<std::size_t>(length) * size);
        ReadObject& object = Define(id, at);
        object.kind = ReadObject::Kind::PrimitiveArray;
        object.elementType = type;
        object.length = static_cast<std::size_t>(length);
        // Copied out of the view, so the graph does not depend on the caller's buffer.
        object.raw = std::string(raw);
        return id;
    }

    std::int32_t ReadArraySingle(MemberType elementInfo, int depth, std::size_t at) {
        std::int32_t id = _in.Int32();
        std::size_t length = _in.Count("array length", 1);
        return ReadObjectElements(id, length, std::move(elementInfo), depth, at);
    }

    std::int32_t ReadBinaryArray(int depth, std::size_t at) {
        std::int32_t id = _in.Int32();
        std::size_t shapeAt = _in.offset();
        auto shape = static_cast<BinaryArrayType>(_in.Byte());
        std::int32_t rank = _in.Int32();
        // Decided before the length, because the code below reads exactly one length and would
        // misread any other shape.
        if (shape != BinaryArrayType::Single || rank != 1) {
            throw NrbfError("only single-dimension arrays are read" + At(shapeAt));
        }
        // The length comes before the element type, so it cannot be checked against the element
        // size yet. Its offset is kept for the error message.
        std::size_t lengthAt = _in.offset();
        std::int32_t length = _in.Int32();
        MemberType elementInfo;
        elementInfo.kind = ReadBinaryType();
        ReadAdditionalInfo(elementInfo);
        // Primitive elements are packed without record bytes and so take the same path as
        // ArraySinglePrimitive; all other kinds are read record by record.
        if (elementInfo.kind == BinaryType::Primitive) {
            return ReadPrimitiveElements(id, length, elementInfo.primitive, lengthAt, at);
        }
        if (length < 0 || static_cast<std::size_t>(length) > _in.remaining()) {
            throw NrbfError("array length " + std::to_string(length) + At(lengthAt) +
                            " does not fit the " + std::to_string(_in.remaining()) + " bytes left");
        }
        return ReadObjectElements(id, static_cast<std::size_t>(length), std::move(elementInfo),
                                  depth, at);
    }

    // Fills the array one record at a time until it holds length elements. One record may supply
    // many elements or, for a library, none, so the loop watches the number collected and not the
    // records read. An array of length 0 reads nothing more.
    std::int32_t ReadObjectElements(std::int32_t id, std::size_t length, MemberType elementInfo,
                                    int depth, std::size_t at) {
        std::vector<ReadValue> elements;
        elements.reserve(length);
        while (elements.size() < length) {
            std::size_t elementAt = _in.offset();
            auto type = static_cast<RecordType>(_in.Byte());
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            if (type == RecordType::ObjectNullMultiple256 ||
                type == RecordType::ObjectNullMultiple) {
                std::int64_t nulls =
                    type == RecordType::ObjectNullMultiple256 ? _in.Byte() : _in.Int32();
                // Compared with the room still open: in an array of 5 with 3 elements read, a run
                // of 2 fits and a run of 3 throws. The test for a negative count comes first, as
                // the cast would turn it into a huge one.
                if (nulls < 0 || static_cast<std::size_t>(nulls) > length - elements.size()) {
                    throw NrbfError("run of nulls passes the end of its array" + At(elementAt));
                }
                // New elements are default ReadValues, whose kind is Null, so growing the vector
                // is all a run needs.
                elements.resize(elements.size() + static_cast<std::size_t>(nulls));
                continue;
            }
            elements.push_back(ReadValueOfType(type, depth, elementAt));
        }
        ReadObject& object = Define(id, at);
        object.kind = ReadObject::Kind::ObjectArray;
        object.length = length;
        object.values = std::move(elements);
        object.elementInfo = std::move(elementInfo);
        return id;
    }

    ByteReader _in;
    const ClassFilter& _accepts;
    ReadLimits _limits;
    Graph _graph;
    // Keyed by object id, not by class name, since that is what ClassWithId records give. Objects
    // in the graph share these layouts and keep them alive after the reader is gone.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> _layouts;
    // Ids from MemberReference records, checked at the end of Read().
    std::vector<std::int32_t> _references;
};

}  // namespace

Graph ReadStream(std::string_view bytes, const ClassFilter& accepts, ReadLimits limits) {
    return StreamReader(bytes, accepts, limits).Read();
}

}  // namespace nrbf
