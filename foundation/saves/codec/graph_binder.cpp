/*
 * Walks a record's fields and pulls their values by name out of a read object graph. BindGraph
 * checks the root's class, then passes a GraphBinder to the record's VisitFields; the Field
 * overload picked by the C++ type takes the member from a MemberTable, checks its kind, follows
 * references through the graph and assigns the result. A nested record gets its own binder, one
 * level deeper on the same graph. Taking a member marks it as used, so Finish has to run after the
 * visit, when whatever is still unmarked is a member no field claimed. The first mismatch throws,
 * and fields assigned before it keep their new values.
 */
#include "foundation/saves/codec/graph_binder.h"

#include "foundation/nrbf/nrbf_error.h"
#include "foundation/saves/codec/member_table.h"
#include "foundation/saves/codec/wire_mapping.h"

namespace Core {

namespace {

using nrbf::BinaryType;
using nrbf::Graph;
using nrbf::NrbfError;
using nrbf::PrimitiveType;
using nrbf::PrimitiveValue;
using nrbf::ReadObject;
using nrbf::ReadValue;

// Records nest one class in another at most once; this only guards against a graph that
// points a class back at itself.
constexpr int kMaxNesting = 8;

// Builds the subject of an error message, so callers append only what is wrong, as in "member
// '_size' of '...' is not ...".
std::string Where(const MemberTable& members, std::string_view name) {
    return "member '" + std::string(name) + "' of '" + members.className() + "'";
}

// The type must match exactly and nothing is widened or converted: a Boolean where an Int32
// belongs throws, even though its value would fit.
PrimitiveValue ExpectPrimitive(const ReadValue& value, PrimitiveType type,
                               const std::string& where) {
    if (value.kind != ReadValue::Kind::Primitive || value.primitive.type != type) {
        throw NrbfError(where + " is not " + nrbf::PrimitiveName(type));
    }
    return value.primitive;
}

// The object a value refers to; nulls are refused, a record's collections always exist.
const ReadObject& ExpectObject(const Graph& graph, const ReadValue& value,
                               const std::string& where) {
    if (value.kind == ReadValue::Kind::Null) {
        throw NrbfError(where + " is null");
    }
    if (value.kind != ReadValue::Kind::Reference) {
        throw NrbfError(where + " is a primitive where an object belongs");
    }
    return graph.Object(value.id);
}

// Resolves the reference first, so null and primitive values fail with their own messages. The
// kind is tested before the layout is read, because an object that is not a class may have none.
const ReadObject& ExpectClass(const Graph& graph, const ReadValue& value,
                              const std::string& comparableName, const std::string& where) {
    const ReadObject& object = ExpectObject(graph, value, where);
    if (object.kind != ReadObject::Kind::Class || object.layout->comparableName != comparableName) {
        throw NrbfError(where + " is not a '" + comparableName + "'");
    }
    return object;
}

// Assembles four bytes, lowest first, whatever the host's byte order: 2C 01 00 00 gives 0x12C,
// which is 300. Element 1 starts at byte 4. The cast through uint8_t keeps a negative char from
// spreading sign bits over the higher bytes. The caller keeps index below the array's length.
std::int32_t ReadInt32(const std::string& raw, std::size_t index) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(raw[index * 4 + i]))
                << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

// Reads the list's backing array and its count separately, since the array may have spare room:
// with 4 items and a size of 3, the first three values are returned and the fourth is ignored.
std::vector<std::int32_t> BindIntList(const Graph& graph, const ReadObject& list) {
    MemberTable members(list);
    const ReadObject& items = ExpectObject(graph, members.Take("_items"), Where(members, "_items"));
    if (items.kind != ReadObject::Kind::PrimitiveArray ||
        items.elementType != PrimitiveType::Int32) {
        throw NrbfError(Where(members, "_items") + " is not an Int32 array");
    }
    std::int32_t size =
        ExpectPrimitive(members.Take("_size"), PrimitiveType::Int32, Where(members, "_size"))
            .AsInt32();
    // The version must be present and an Int32, but its value is dropped. Taking it also keeps
    // CheckAllTaken from reporting it as unexpected.
    ExpectPrimitive(members.Take("_version"), PrimitiveType::Int32, Where(members, "_version"));
    members.CheckAllTaken();
    // The negative test comes first, because casting a negative size to size_t would turn it into
    // a huge number. A size equal to the length is accepted, and zero yields an empty vector.
    if (size < 0 || static_cast<std::size_t>(size) > items.length) {
        throw NrbfError("list size " + std::to_string(size) + " does not fit its " +
                        std::to_string(items.length) + " items");
    }
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < static_cast<std::size_t>(size); ++i) {
        values.push_back(ReadInt32(items.raw, i));
    }
    return values;
}

// The unnamed last pointer only selects the overload for the key type, as C++ cannot overload on
// the return type. Callers pass a null pointer and it is never read. BindValue uses the same
// device.
std::string BindKey(const Graph& graph, const ReadValue& value, const std::string& where,
                    std::string*) {
    const ReadObject& text = ExpectObject(graph, value, where);
    if (text.kind != ReadObject::Kind::String) {
        throw NrbfError(where + " is not a string");
    }
    return text.text;
}
std::int32_t BindKey(const Graph&, const ReadValue& value, const std::string& where,
                     std::int32_t*) {
    return ExpectPrimitive(value, PrimitiveType::Int32, where).AsInt32();
}
std::int32_t BindValue(const ReadValue& value, const std::string& where, std::int32_t*) {
    return ExpectPrimitive(value, PrimitiveType::Int32, where).AsInt32();
}
bool BindValue(const ReadValue& value, const std::string& where, bool*) {
    return ExpectPrimitive(value, PrimitiveType::Boolean, where).AsBoolean();
}

// Rebuilds a dictionary from its serialised members by adding the stored pairs in array order.
// Version and HashSize are checked but not carried over into the result.
template <class TKey, class TValue>
OrderedDictionary<TKey, TValue> BindDictionary(const Graph& graph, const ReadObject& object) {
    wire::DictionaryNames<TKey, TValue> names;
    MemberTable members(object);
    ExpectPrimitive(members.Take("Version"), PrimitiveType::Int32, Where(members, "Version"));
    // A null comparer is accepted. Any other must be the comparer class belonging to this key
    // type; its own members are not looked at.
    const ReadValue& comparer = members.Take("Comparer");
    if (comparer.kind != ReadValue::Kind::Null) {
        ExpectClass(graph, comparer, nrbf::ComparableTypeName(names.comparer),
                    Where(members, "Comparer"));
    }
    std::int32_t hashSize =
        ExpectPrimitive(members.Take("HashSize"), PrimitiveType::Int32, Where(members, "HashSize"))
            .AsInt32();
    // Find rather than Take, because an empty dictionary has no pair array. It must still be asked
    // for before CheckAllTaken, or a dictionary that does have pairs would be refused for an
    // unexpected member.
    const ReadValue* pairsValue = members.Find("KeyValuePairs");
    members.CheckAllTaken();
    if (hashSize < 0) {
        throw NrbfError("dictionary hash size " + std::to_string(hashSize) + " is negative");
    }
    OrderedDictionary<TKey, TValue> out;
    if (hashSize == 0) {
        return out;  // the runtime ignores the pairs of a dictionary without buckets
    }
    // With a hash size above zero the pair array is required, though it may hold no elements,
    // which gives an empty dictionary.
    if (!pairsValue) {
        throw NrbfError("dictionary with buckets has no member 'KeyValuePairs'");
    }
    const ReadObject& pairs = ExpectObject(graph, *pairsValue, Where(members, "KeyValuePairs"));
    if (pairs.kind != ReadObject::Kind::ObjectArray) {
        throw NrbfError(Where(members, "KeyValuePairs") + " is not an array");
    }
    // Computed once here, as the name is the same for all the elements.
    std::string pairName = nrbf::ComparableTypeName(names.pair);
    for (const ReadValue& element : pairs.values) {
        const ReadObject& pair = ExpectClass(graph, element, pairName, "a dictionary pair");
        MemberTable pairMembers(pair);
        TKey key = BindKey(graph, pairMembers.Take("key"), "a dictionary key",
                           static_cast<TKey*>(nullptr));
        TValue value = BindValue(pairMembers.Take("value"), "a dictionary value",
                                 static_cast<TValue*>(nullptr));
        // A pair must hold exactly key and value; a third member is refused here.
        pairMembers.CheckAllTaken();
        // TryAdd reports a key that is already present. Throwing stops a repeated key from
        // silently losing one of its two values.
        if (!out.TryAdd(key, value)) {
            throw NrbfError("dictionary holds a key twice");
        }
    }
    return out;
}

// Binds the members of one class object. It keeps references to the graph and the object, so both
// must outlive it.
class GraphBinder : public FieldVisitor {
  public:
    // The root has depth 0 and a record nested in it depth 1, so depth 8 still passes and depth 9
    // throws.
    GraphBinder(const Graph& graph, const ReadObject& object, int depth)
        : _graph(graph), _members(object), _depth(depth) {
        if (depth > kMaxNesting) {
            throw NrbfError("records nest deeper than " + std::to_string(kMaxNesting));
        }
    }

    // Call it once VisitFields has returned; any earlier, members whose fields are still to be
    // visited would be reported as unexpected.
    void Finish() const { _members.CheckAllTaken(); }

    void Field(std::string_view name, std::int32_t& value) override {
        value = Primitive(name, PrimitiveType::Int32).AsInt32();
    }
    void Field(std::string_view name, bool& value) override {
        value = Primitive(name, PrimitiveType::Boolean).AsBoolean();
    }
    void Field(std::string_view name, float& value) override {
        value = Primitive(name, PrimitiveType::Single).AsSingle();
    }
    // Null and empty stay distinct: a null member clears the optional, while an array of length 0
    // leaves it holding an empty vector. Lists, dictionaries and nested records refuse null
    // instead.
    void Field(std::string_view name, ByteArray& value) override {
        const ReadValue& member = _members.Take(name);
        if (member.kind == ReadValue::Kind::Null) {
            value.reset();
            return;
        }
        const ReadObject& array = ExpectObject(_graph, member, Where(_members, name));
        if (array.kind != ReadObject::Kind::PrimitiveArray ||
            array.elementType != PrimitiveType::Byte) {
            throw NrbfError(Where(_members, name) + " is not a byte array");
        }
        value.emplace(array.raw.begin(), array.raw.end());
    }
    void Field(std::string_view name, std::vector<std::int32_t>& value) override {
        value = BindIntList(_graph, Class(name, nrbf::ComparableTypeName(wire::IntListName())));
    }
    void Field(std::string_view name,
               OrderedDictionary<std::string, std::int32_t>& value) override {
        BindInto(name, value);
    }
    void Field(std::string_view name, OrderedDictionary<std::string, bool>& value) override {
        BindInto(name, value);
    }
    void Field(std::string_view name,
               OrderedDictionary<std::int32_t, std::int32_t>& value) override {
        BindInto(name, value);
    }
    void Field(std::string_view name, OrderedDictionary<std::int32_t, bool>& value) override {
        BindInto(name, value);
    }
    // Fills the nested record in place with a fresh binder, so its members are counted apart from
    // the parent's. Its Finish has to be called here, since the parent's checks only the parent's
    // own members.
    void Field(std::string_view name, Serializable& value) override {
        const ReadObject& nested = Class(name, std::string(value.FullTypeName()));
        // The comparable name alone does not show whether the class was declared as a system
        // class, so that flag is tested separately.
        if (nested.layout->isSystem) {
            throw NrbfError(Where(_members, name) + " names a system class");
        }
        GraphBinder binder(_graph, nested, _depth + 1);
        value.VisitFields(binder);
        binder.Finish();
    }

  private:
    PrimitiveValue Primitive(std::string_view name, PrimitiveType type) {
        return ExpectPrimitive(_members.Take(name), type, Where(_members, name));
    }
    // Takes the member and follows it to a class object of the given comparable name; lists,
    // dictionaries and nested records all pass through here.
    const ReadObject& Class(std::string_view name, const std::string& comparableName) {
        return ExpectClass(_graph, _members.Take(name), comparableName, Where(_members, name));
    }
    template <class TKey, class TValue>
    void BindInto(std::string_view name, OrderedDictionary<TKey, TValue>& value) {
        std::string type =
            nrbf::ComparableTypeName(wire::DictionaryNames<TKey, TValue>().dictionary);
        value = BindDictionary<TKey, TValue>(_graph, Class(name, type));
    }

    const Graph& _graph;
    MemberTable _members;
    int _depth;
};

}  // namespace

// The root's layout name must equal the record's full type name exactly, and a system class is
// refused even under that name. The kind is tested first because the layout may be null for a
// non-class root, which is also why the message checks it.
void BindGraph(const Graph& graph, const ReadObject& object, Serializable& record) {
    if (object.kind != ReadObject::Kind::Class || object.layout->isSystem ||
        object.layout->name != record.FullTypeName()) {
        throw NrbfError("the stream holds a '" +
                        (object.layout ? object.layout->name : std::string("non-class")) +
                        "', not a '" + std::string(record.FullTypeName()) + "'");
    }
    GraphBinder binder(graph, object, 0);
    record.VisitFields(binder);
    binder.Finish();
}

}  // namespace Core
