/*
 * Builds, on first use, the set of class names a save may hold, and answers lookups from it. The
 * names come from visiting one fresh record of each catalogue kind, plus the fixed list and
 * dictionary shapes.
 */
#include "foundation/saves/codec/save_file_classes.h"

#include <set>
#include <string>
#include <utility>

#include "foundation/saves/codec/wire_mapping.h"
#include "foundation/saves/records/record_catalogue.h"

namespace Core {

namespace {

// Collects the names of the classes a record nests, at any depth.
class NestedClassCollector : public ConstFieldVisitor {
  public:
    // The overloads for plain fields and collections are empty, because the collection names are
    // added separately for all shapes.
    explicit NestedClassCollector(std::set<std::string, std::less<>>& names) : _names(names) {}
    void Field(std::string_view, const std::int32_t&) override {}
    void Field(std::string_view, const bool&) override {}
    void Field(std::string_view, const float&) override {}
    void Field(std::string_view, const ByteArray&) override {}
    void Field(std::string_view, const std::vector<std::int32_t>&) override {}
    void Field(std::string_view, const OrderedDictionary<std::string, std::int32_t>&) override {}
    void Field(std::string_view, const OrderedDictionary<std::string, bool>&) override {}
    void Field(std::string_view, const OrderedDictionary<std::int32_t, std::int32_t>&) override {}
    void Field(std::string_view, const OrderedDictionary<std::int32_t, bool>&) override {}
    // Visiting the nested record with the same collector gathers deeper levels too.
    void Field(std::string_view, const Serializable& nested) override {
        _names.emplace(nested.FullTypeName());
        nested.VisitFields(*this);
    }

  private:
    std::set<std::string, std::less<>>& _names;
};

// The comparer's name depends on the key type alone, so it recurs between shapes; the set keeps
// one copy.
template <class TKey, class TValue>
void AddDictionaryShape(std::set<std::string, std::less<>>& names) {
    wire::DictionaryNames<TKey, TValue> shape;
    for (const std::string& name : {shape.dictionary, shape.comparer, shape.pair}) {
        names.insert(nrbf::ComparableTypeName(name));
    }
}

std::set<std::string, std::less<>> BuildSaveFileClasses() {
    std::set<std::string, std::less<>> names;
    NestedClassCollector collector(names);
    for (const SaveRecordKind& kind : SaveRecordCatalogue()) {
        names.emplace(kind.fullTypeName);
        // as_const selects the VisitFields that takes a const visitor. The temporary record lives
        // until the visit ends.
        std::as_const(*kind.make()).VisitFields(collector);
    }
    // The collection shapes a field may have (see BasicFieldVisitor).
    names.insert(nrbf::ComparableTypeName(wire::IntListName()));
    // A new dictionary field type needs its own line here, or IsSaveFileClass answers false for
    // its classes.
    AddDictionaryShape<std::string, std::int32_t>(names);
    AddDictionaryShape<std::string, bool>(names);
    AddDictionaryShape<std::int32_t, std::int32_t>(names);
    AddDictionaryShape<std::int32_t, bool>(names);
    return names;
}

}  // namespace

// The static set is built once, on the first call, and C++ makes that initialisation thread-safe.
// std::less<> permits lookup by string_view without making a string.
bool IsSaveFileClass(std::string_view comparableName) {
    static const std::set<std::string, std::less<>> names = BuildSaveFileClasses();
    return names.contains(comparableName);
}

}  // namespace Core
