/*
 * Writes an object graph breadth first. The root goes out straight after the header; an object met
 * as a value is written as a reference and queued, to follow later as a top-level record, while
 * strings and value types go inline. All ids, the library's included, come from one counter. A
 * class is described in full once and later objects with the same layout point back to it. The
 * queue and the metadata hold plain pointers, so the root and everything it reaches must stay
 * alive and unchanged until Write returns.
 */
#include "foundation/nrbf/stream_writer.h"

#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>

#include "foundation/nrbf/byte_writer.h"
#include "foundation/nrbf/nrbf_error.h"

namespace nrbf {

namespace {

class StreamWriter {
  public:
    explicit StreamWriter(std::string_view libraryName) : _libraryName(libraryName) {}

    std::string Write(const WriteObject& root) {
        std::int32_t rootId = NextId();
        _out.Record(RecordType::SerializedStreamHeader);
        _out.Int32(rootId);
        _out.Int32(-1);  // header id: no header objects
        _out.Int32(1);   // major version
        _out.Int32(0);   // minor version
        _queue.emplace_back(&root, rootId);
        while (!_queue.empty()) {
            // The pair is copied before the pop, which destroys the queue's own. Writing the
            // object may add more entries, and the loop ends when none are left.
            auto [object, id] = _queue.front();
            _queue.pop_front();
            WriteObjectRecord(*object, id);
        }
        _out.Record(RecordType::MessageEnd);
        return _out.Take();
    }

  private:
    struct Metadata {
        std::int32_t objectId;
        const std::vector<WriteMember>* members;
    };

    std::int32_t NextId() { return _nextId++; }

    // The library takes its id from the shared counter when first needed.
    std::int32_t LibraryId() {
        // The first call writes a whole record as a side effect, so it must happen between
        // records. Later calls just return the number. With a library class as root, the root has
        // id 1 and the library id 2.
        if (!_libraryId) {
            _libraryId = NextId();
            _out.Record(RecordType::BinaryLibrary);
            _out.Int32(*_libraryId);
            _out.String(_libraryName);
        }
        return *_libraryId;
    }

    void WriteObjectRecord(const WriteObject& object, std::int32_t id) {
        switch (object.kind) {
            case WriteObject::Kind::Class:
                WriteClass(object, id);
                break;
            case WriteObject::Kind::PrimitiveArray:
                WritePrimitiveArray(object, id);
                break;
            case WriteObject::Kind::ClassArray:
                WriteClassArray(object, id);
                break;
        }
    }

    // Compares all that a reader would take from the earlier description: the members' order,
    // names and declared types. Values play no part.
    static bool SameLayout(const std::vector<WriteMember>& a, const std::vector<WriteMember>& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].name != b[i].name || a[i].type.kind != b[i].type.kind ||
                a[i].type.primitive != b[i].type.primitive ||
                a[i].type.className != b[i].type.className) {
                return false;
            }
        }
        return true;
    }

    void WriteClass(const WriteObject& object, std::int32_t id) {
        if (!object.isSystem) {
            LibraryId();
        }
        // A system class may still have members declared as library classes, whose details carry
        // the library id. Asking for it now keeps the library record from landing in the middle of
        // the class record.
        for (const WriteMember& member : object.members) {
            if (member.type.kind == BinaryType::Class) {
                LibraryId();
            }
        }
        auto known = _metadata.find(object.typeName);
        // A matching name is not enough. If the members differ, the full description is written
        // again and replaces the old one as the target for later objects.
        if (known != _metadata.end() && SameLayout(*known->second.members, object.members)) {
            _out.Record(RecordType::ClassWithId);
            _out.Int32(id);
            _out.Int32(known->second.objectId);
        } else {
            WriteClassMetadata(object, id);
            // Registered before the values are written, so an inline value of the same type can
            // already point back to this id; the reader stores its layout at the same point.
            _metadata.insert_or_assign(object.typeName, Metadata{id, &object.members});
        }
        for (const WriteMember& member : object.members) {
            WriteMemberValue(member);
        }
    }

    void WriteClassMetadata(const WriteObject& object, std::int32_t id) {
        _out.Record(object.isSystem ? RecordType::SystemClassWithMembersAndTypes
                                    : RecordType::ClassWithMembersAndTypes);
        _out.Int32(id);
        _out.String(object.typeName);
        _out.Int32(static_cast<std::int32_t>(object.members.size()));
        for (const WriteMember& member : object.members) {
            _out.String(member.name);
        }
        for (const WriteMember& member : object.members) {
            _out.Byte(static_cast<std::uint8_t>(member.type.kind));
        }
        for (const WriteMember& member : object.members) {
            WriteAdditionalInfo(member.type);
        }
        if (!object.isSystem) {
            _out.Int32(LibraryId());
        }
    }

    void WriteAdditionalInfo(const MemberType& type) {
        switch (type.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                _out.Byte(static_cast<std::uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                _out.String(type.className);
                break;
            case BinaryType::Class:
                _out.String(type.className);
                _out.Int32(LibraryId());
                break;
            default:
                break;
        }
    }

    void WriteMemberValue(const WriteMember& member) {
        if (member.type.kind == BinaryType::Primitive) {
            // A declared primitive is written without a type byte, so a value of another type
            // would go unnoticed and shift every byte after it. That is why a mismatch throws.
            if (member.value.kind != WriteValue::Kind::Primitive ||
                member.value.primitive.type != member.type.primitive) {
                throw NrbfError("member '" + member.name + "' is declared " +
                                PrimitiveName(member.type.primitive) + " but holds something else");
            }
            _out.Primitive(member.value.primitive);
            return;
        }
        WriteValueRecord(member.value);
    }

    void WriteValueRecord(const WriteValue& value) {
        switch (value.kind) {
            case WriteValue::Kind::Null:
                _out.Record(RecordType::ObjectNull);
                break;
            case WriteValue::Kind::Primitive:
                _out.Record(RecordType::MemberPrimitiveTyped);
                _out.Byte(static_cast<std::uint8_t>(value.primitive.type));
                _out.Primitive(value.primitive);
                break;
            case WriteValue::Kind::String:
                _out.Record(RecordType::BinaryObjectString);
                // Each string gets a fresh id, and equal texts are written out again each time.
                _out.Int32(NextId());
                _out.String(value.text);
                break;
            case WriteValue::Kind::Object:
                WriteNestedObject(*value.object);
                break;
        }
    }

    void WriteNestedObject(const WriteObject& object) {
        if (object.isValueType) {
            // Value types carry the negated id: if the counter stands at 5, the inline object gets
            // -5 and the next id handed out is 6.
            WriteClass(object, -NextId());
            return;
        }
        std::int32_t id = NextId();
        _out.Record(RecordType::MemberReference);
        // The reference goes out before its object exists in the stream, which is why a reader can
        // check references only at the end.
        _out.Int32(id);
        _queue.emplace_back(&object, id);
    }

    void WritePrimitiveArray(const WriteObject& array, std::int32_t id) {
        // The length and the bytes are stated separately, so they must agree: 3 elements of 4
        // bytes need exactly 12 bytes, or the reader would lose its place.
        if (array.raw.size() !=
            static_cast<std::size_t>(array.length) * PrimitiveSize(array.elementType)) {
            throw NrbfError("primitive array of " + std::to_string(array.length) +
                            " elements holds " + std::to_string(array.raw.size()) + " bytes");
        }
        _out.Record(RecordType::ArraySinglePrimitive);
        _out.Int32(id);
        _out.Int32(array.length);
        _out.Byte(static_cast<std::uint8_t>(array.elementType));
        _out.Raw(array.raw);
    }

    void WriteClassArray(const WriteObject& array, std::int32_t id) {
        std::optional<std::int32_t> library;
        if (!array.isSystem) {
            // Fetched before the array record starts, as the first call may write a library
            // record.
            library = LibraryId();
        }
        _out.Record(RecordType::BinaryArray);
        _out.Int32(id);
        _out.Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
        _out.Int32(1);  // rank
        _out.Int32(static_cast<std::int32_t>(array.elements.size()));
        _out.Byte(static_cast<std::uint8_t>(library ? BinaryType::Class : BinaryType::SystemClass));
        _out.String(array.typeName);
        if (library) {
            _out.Int32(*library);
        }
        WriteElements(array.elements);
    }

    // Gathers neighbouring nulls into runs: three nulls, an object and a null become one run
    // record with count 3, the object, and a plain ObjectNull. Only arrays do this; the reader
    // refuses run records as member values.
    void WriteElements(const std::vector<WriteValue>& elements) {
        std::size_t nulls = 0;
        auto flushNulls = [&] {
            if (nulls == 1) {
                _out.Record(RecordType::ObjectNull);
            } else if (nulls > 1 && nulls < 256) {
                _out.Record(RecordType::ObjectNullMultiple256);
                _out.Byte(static_cast<std::uint8_t>(nulls));
            } else if (nulls >= 256) {
                _out.Record(RecordType::ObjectNullMultiple);
                _out.Int32(static_cast<std::int32_t>(nulls));
            }
            nulls = 0;
        };
        for (const WriteValue& element : elements) {
            if (element.kind == WriteValue::Kind::Null) {
                ++nulls;
                continue;
            }
            // The pending run must go out before the element, or the element would move to an
            // earlier index.
            flushNulls();
            WriteValueRecord(element);
        }
        // Writes the nulls at the end of the array, which no later element would flush.
        flushNulls();
    }

    std::string_view _libraryName;
    ByteWriter _out;
    // Starts at 1, since the reader refuses object id 0.
    std::int32_t _nextId = 1;
    std::optional<std::int32_t> _libraryId;
    std::unordered_map<std::string, Metadata> _metadata;
    std::deque<std::pair<const WriteObject*, std::int32_t>> _queue;
};

}  // namespace

std::string WriteStream(const WriteObject& root, std::string_view libraryName) {
    // The reader likewise refuses a root that is not a class object.
    if (root.kind != WriteObject::Kind::Class || root.isValueType) {
        throw NrbfError("the root of a stream must be a class object");
    }
    return StreamWriter(libraryName).Write(root);
}

}  // namespace nrbf
