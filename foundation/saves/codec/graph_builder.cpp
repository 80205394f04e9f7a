/*
 * Builds the tree of write objects for a record, the counterpart of what graph_binder.cpp reads
 * back. BuildWriteGraph creates the class object and sends a GraphBuilder through the record's
 * fields; each Field overload appends one member holding a name, a declared type and a value, so
 * members stand in visiting order. Lists and dictionaries become system class objects with members
 * of their own, and nested records go through BuildWriteGraph again. Parents own their children
 * through unique_ptr, so the tree shares no nodes.
 */
#include "foundation/saves/codec/graph_builder.h"

#include "foundation/nrbf/hash_sizes.h"
#include "foundation/saves/codec/wire_mapping.h"

namespace Core {

namespace {

using nrbf::BinaryType;
using nrbf::MemberType;
using nrbf::PrimitiveType;
using nrbf::PrimitiveValue;
using nrbf::WriteMember;
using nrbf::WriteObject;
using nrbf::WriteValue;

// Starts without members; callers append them in the order they should stand. The flag tells the
// runtime's own classes (true) from record classes (false), and the binder refuses a record whose
// class has it set.
std::unique_ptr<WriteObject> ClassObject(std::string name, bool isSystem) {
    auto object = std::make_unique<WriteObject>();
    object->kind = WriteObject::Kind::Class;
    object->typeName = std::move(name);
    object->isSystem = isSystem;
    return object;
}

MemberType PrimitiveMember(PrimitiveType type) {
    return MemberType::Of(BinaryType::Primitive, type);
}

MemberType SystemClassMember(std::string name) {
    return MemberType::Of(BinaryType::SystemClass, PrimitiveType::None, std::move(name));
}

// The declared type is taken from the value itself, so the two cannot disagree.
void AddPrimitive(WriteObject& object, std::string name, PrimitiveValue value) {
    object.members.push_back({std::move(name), PrimitiveMember(value.type), WriteValue::Of(value)});
}

// length counts elements and raw holds their bytes, so the caller has to keep them in step: three
// Int32 values mean a length of 3 and 12 raw bytes.
std::unique_ptr<WriteObject> PrimitiveArray(PrimitiveType type, std::int32_t length,
                                            std::string raw) {
    auto array = std::make_unique<WriteObject>();
    array->kind = WriteObject::Kind::PrimitiveArray;
    array->elementType = type;
    array->length = length;
    array->raw = std::move(raw);
    return array;
}

// Writes four bytes per value, lowest first, on any host: 300 becomes 2C 01 00 00 and -2 becomes
// FE FF FF FF. ReadInt32 in the binder is the inverse. Shifting the unsigned copy avoids relying
// on how negative numbers shift.
std::string Int32Bytes(const std::vector<std::int32_t>& values) {
    std::string raw;
    raw.reserve(values.size() * 4);
    for (std::int32_t value : values) {
        auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            raw.push_back(static_cast<char>(bits >> shift));
        }
    }
    return raw;
}

// The backing array has exactly as many elements as the list, so _size equals its length. An empty
// list still gets an array, of length 0, because the binder refuses a null _items.
std::unique_ptr<WriteObject> IntList(const std::vector<std::int32_t>& values) {
    auto list = ClassObject(wire::IntListName(), true);
    auto count = static_cast<std::int32_t>(values.size());
    list->members.push_back(
        {"_items", MemberType::Of(BinaryType::PrimitiveArray, PrimitiveType::Int32),
         WriteValue::Of(PrimitiveArray(PrimitiveType::Int32, count, Int32Bytes(values)))});
    AddPrimitive(*list, "_size", PrimitiveValue::Int32(count));
    AddPrimitive(*list, "_version", PrimitiveValue::Int32(0));
    return list;
}

// A string key is declared with the String type, not as a primitive, so it needs its own overload;
// an integer key goes through AddPrimitive.
void AddKey(WriteObject& pair, const std::string& key) {
    pair.members.push_back({"key", MemberType::Of(BinaryType::String), WriteValue::Of(key)});
}
void AddKey(WriteObject& pair, std::int32_t key) {
    AddPrimitive(pair, "key", PrimitiveValue::Int32(key));
}
// The overloads let the Dictionary template choose the primitive type from TValue, so a bool is
// stored as a Boolean and not as an Int32.
PrimitiveValue ValueOf(std::int32_t value) {
    return PrimitiveValue::Int32(value);
}
PrimitiveValue ValueOf(bool value) {
    return PrimitiveValue::Boolean(value);
}

// Two pairs give a Version of 2, a HashSize of DictionaryHashSize(2) and a KeyValuePairs array of
// two elements.
template <class TKey, class TValue>
std::unique_ptr<WriteObject> Dictionary(const OrderedDictionary<TKey, TValue>& dictionary) {
    wire::DictionaryNames<TKey, TValue> names;
    auto count = static_cast<std::int32_t>(dictionary.Count());
    auto object = ClassObject(names.dictionary, true);
    AddPrimitive(*object, "Version", PrimitiveValue::Int32(count));
    object->members.push_back({"Comparer", SystemClassMember(names.comparer),
                               WriteValue::Of(ClassObject(names.comparer, true))});
    // Zero is reserved for the empty dictionary: the binder returns without reading pairs when it
    // sees 0, so a filled dictionary must get a positive size.
    AddPrimitive(*object, "HashSize",
                 PrimitiveValue::Int32(count == 0 ? 0 : nrbf::DictionaryHashSize(count)));
    if (count == 0) {
        return object;  // a dictionary that never held a pair has no pair array
    }
    auto pairs = std::make_unique<WriteObject>();
    pairs->kind = WriteObject::Kind::ClassArray;
    pairs->typeName = names.pair;
    pairs->isSystem = true;
    for (const auto& [key, value] : dictionary) {
        auto pair = ClassObject(names.pair, true);
        // KeyValuePair is a struct in .NET, so its objects are marked as value types, unlike the
        // list, dictionary and comparer objects.
        pair->isValueType = true;
        AddKey(*pair, key);
        AddPrimitive(*pair, "value", ValueOf(value));
        pairs->elements.push_back(WriteValue::Of(std::move(pair)));
    }
    // The member is declared as an array of pairs, hence the "[]" after the element's name, while
    // the array object itself carries the bare element name.
    object->members.push_back(
        {"KeyValuePairs", SystemClassMember(names.pair + "[]"), WriteValue::Of(std::move(pairs))});
    return object;
}

// Appends to an object owned by the caller, which must outlive the builder.
class GraphBuilder : public ConstFieldVisitor {
  public:
    explicit GraphBuilder(WriteObject& target) : _target(target) {}

    void Field(std::string_view name, const std::int32_t& value) override {
        AddPrimitive(_target, std::string(name), PrimitiveValue::Int32(value));
    }
    void Field(std::string_view name, const bool& value) override {
        AddPrimitive(_target, std::string(name), PrimitiveValue::Boolean(value));
    }
    void Field(std::string_view name, const float& value) override {
        AddPrimitive(_target, std::string(name), PrimitiveValue::Single(value));
    }
    // An absent array is still written as a member, with a null value, because the binder requires
    // the member to exist. An empty one is written as an array of length 0, so the difference
    // survives a round trip.
    void Field(std::string_view name, const ByteArray& value) override {
        WriteValue array = WriteValue::Null();
        if (value) {
            array = WriteValue::Of(PrimitiveArray(PrimitiveType::Byte,
                                                  static_cast<std::int32_t>(value->size()),
                                                  std::string(value->begin(), value->end())));
        }
        Add(name, MemberType::Of(BinaryType::PrimitiveArray, PrimitiveType::Byte),
            std::move(array));
    }
    void Field(std::string_view name, const std::vector<std::int32_t>& value) override {
        Add(name, SystemClassMember(wire::IntListName()), WriteValue::Of(IntList(value)));
    }
    void Field(std::string_view name,
               const OrderedDictionary<std::string, std::int32_t>& value) override {
        AddDictionary(name, value);
    }
    void Field(std::string_view name, const OrderedDictionary<std::string, bool>& value) override {
        AddDictionary(name, value);
    }
    void Field(std::string_view name,
               const OrderedDictionary<std::int32_t, std::int32_t>& value) override {
        AddDictionary(name, value);
    }
    void Field(std::string_view name, const OrderedDictionary<std::int32_t, bool>& value) override {
        AddDictionary(name, value);
    }
    // Recurses for the nested record. The member's declared class comes from the same FullTypeName
    // call that names the nested object, so the two agree.
    void Field(std::string_view name, const Serializable& value) override {
        Add(name,
            MemberType::Of(BinaryType::Class, PrimitiveType::None,
                           std::string(value.FullTypeName())),
            WriteValue::Of(BuildWriteGraph(value)));
    }

  private:
    void Add(std::string_view name, MemberType type, WriteValue value) {
        _target.members.push_back({std::string(name), std::move(type), std::move(value)});
    }
    // The declared type and the object built by Dictionary both draw their name from
    // DictionaryNames of the same key and value types, so they match.
    template <class TKey, class TValue>
    void AddDictionary(std::string_view name, const OrderedDictionary<TKey, TValue>& value) {
        Add(name, SystemClassMember(wire::DictionaryNames<TKey, TValue>().dictionary),
            WriteValue::Of(Dictionary(value)));
    }

    WriteObject& _target;
};

}  // namespace

// Recursion ends at records without nested record fields. The tree holds copies of the field
// values, so the record may change afterwards.
std::unique_ptr<WriteObject> BuildWriteGraph(const Serializable& record) {
    auto object = ClassObject(std::string(record.FullTypeName()), false);
    GraphBuilder builder(*object);
    record.VisitFields(builder);
    return object;
}

}  // namespace Core
