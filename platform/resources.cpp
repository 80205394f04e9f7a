/*
 * Loads JSON documents by name and reads typed values out of them, turning bad input into errors
 * that name the file and key path. Resources::Open parses a document once, keeps it, and hands out
 * an AssetReader on its root. Child readers point into that same document and extend the path as
 * they descend, while the typed getters find a member, check its JSON type and convert it. Readers
 * do not own the JSON, so they must not outlive the document they look into.
 */
#include "platform/resources.h"

#include <limits>

#include "platform/file_io.h"

namespace engine {

// The base class is initialized before the members, so the message is built before file and key
// are moved from. A typical one reads: RESOURCES: [Shop.json] key 'items[2].price': missing. An
// empty key leaves only the problem text.
ResourceError::ResourceError(std::string file, std::string key, const std::string& problem)
    : std::runtime_error("RESOURCES: [" + file + "] " +
                         (key.empty() ? problem : "key '" + key + "': " + problem)),
      _file(std::move(file)),
      _key(std::move(key)) {}

// The file name is shared among a document's readers, but the node is a bare pointer: the JSON
// must stay alive and in place while the reader is used.
AssetReader::AssetReader(const nlohmann::json& node, std::shared_ptr<const std::string> file,
                         std::string path)
    : _node(&node), _file(std::move(file)), _path(std::move(path)) {}

// Joins the reader's path and a key with a dot: "items[2]" and "price" give "items[2].price". An
// empty key means the node itself, and at the root the key stands alone.
std::string AssetReader::KeyPath(std::string_view key) const {
    if (_path.empty()) {
        return std::string(key);
    }
    if (key.empty()) {
        return _path;
    }
    return _path + "." + std::string(key);
}

void AssetReader::Fail(std::string_view key, const std::string& problem) const {
    throw ResourceError(*_file, KeyPath(key), problem);
}

bool AssetReader::Has(std::string_view key) const {
    return _node->is_object() && _node->contains(key);
}

// The two failures are reported at different places: a node that is not an object is named by its
// own path, a missing member by the path it would have had.
const nlohmann::json& AssetReader::Member(std::string_view key) const {
    if (!_node->is_object()) {
        Fail("", "expected an object");
    }
    auto it = _node->find(key);
    if (it == _node->end()) {
        Fail(key, "missing");
    }
    return *it;
}

namespace {
// Accepts integers as well as fractions, so 3 and 3.0 both read as a number.
double NumberOf(const AssetReader& reader, const nlohmann::json& value, std::string_view key) {
    if (!value.is_number()) {
        reader.Fail(key, "expected a number");
    }
    return value.get<double>();
}

int IntOf(const AssetReader& reader, const nlohmann::json& value, std::string_view key) {
    // A value written as 3.0 is stored as floating point and is refused here, even though it is
    // whole.
    if (!value.is_number_integer()) {
        reader.Fail(key, "expected an integer");
    }
    // Read wide first, so that 3000000000 is reported as out of range instead of being narrowed to
    // a wrong int.
    auto v = value.get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        reader.Fail(key, "integer out of range");
    }
    return static_cast<int>(v);
}

bool BoolOf(const AssetReader& reader, const nlohmann::json& value, std::string_view key) {
    if (!value.is_boolean()) {
        reader.Fail(key, "expected true or false");
    }
    return value.get<bool>();
}

std::string StringOf(const AssetReader& reader, const nlohmann::json& value, std::string_view key) {
    if (!value.is_string()) {
        reader.Fail(key, "expected a string");
    }
    return value.get<std::string>();
}
}  // namespace

float AssetReader::Float(std::string_view key) const {
    return static_cast<float>(NumberOf(*this, Member(key), key));
}
double AssetReader::Double(std::string_view key) const {
    return NumberOf(*this, Member(key), key);
}
int AssetReader::Int(std::string_view key) const {
    return IntOf(*this, Member(key), key);
}
bool AssetReader::Bool(std::string_view key) const {
    return BoolOf(*this, Member(key), key);
}
std::string AssetReader::String(std::string_view key) const {
    return StringOf(*this, Member(key), key);
}

// The child reader carries the longer path, so an error deep inside still names the full route
// from the root.
AssetReader AssetReader::Object(std::string_view key) const {
    const nlohmann::json& value = Member(key);
    if (!value.is_object()) {
        Fail(key, "expected an object");
    }
    return AssetReader(value, _file, KeyPath(key));
}

AssetReader AssetReader::At(std::string_view key) const {
    return AssetReader(Member(key), _file, KeyPath(key));
}

std::vector<AssetReader> AssetReader::Array(std::string_view key) const {
    const nlohmann::json& value = Member(key);
    if (!value.is_array()) {
        Fail(key, "expected a list");
    }
    return AssetReader(value, _file, KeyPath(key)).AsArray();
}

// The fallback covers only an absent key, or a node that is not an object. A key that is present
// with the wrong type, null included, still throws.
float AssetReader::FloatOr(std::string_view key, float fallback) const {
    return Has(key) ? Float(key) : fallback;
}
int AssetReader::IntOr(std::string_view key, int fallback) const {
    return Has(key) ? Int(key) : fallback;
}
bool AssetReader::BoolOr(std::string_view key, bool fallback) const {
    return Has(key) ? Bool(key) : fallback;
}
std::string AssetReader::StringOr(std::string_view key, std::string fallback) const {
    return Has(key) ? String(key) : fallback;
}

float AssetReader::AsFloat() const {
    return static_cast<float>(NumberOf(*this, *_node, ""));
}
int AssetReader::AsInt() const {
    return IntOf(*this, *_node, "");
}
bool AssetReader::AsBool() const {
    return BoolOf(*this, *_node, "");
}
std::string AssetReader::AsString() const {
    return StringOf(*this, *_node, "");
}

std::vector<AssetReader> AssetReader::AsArray() const {
    if (!_node->is_array()) {
        Fail("", "expected a list");
    }
    std::vector<AssetReader> items;
    items.reserve(_node->size());
    for (std::size_t i = 0; i < _node->size(); ++i) {
        // Elements are named by zero-based index: the third item of "items" becomes "items[2]",
        // and in a root list simply "[2]".
        items.emplace_back((*_node)[i], _file, _path + "[" + std::to_string(i) + "]");
    }
    return items;
}

// These overloads let ReadList handle plain values: it passes each element's reader to ReadAsset,
// and here the node itself is the value.
void ReadAsset(const AssetReader& reader, float& out) {
    out = reader.AsFloat();
}
void ReadAsset(const AssetReader& reader, int& out) {
    out = reader.AsInt();
}
void ReadAsset(const AssetReader& reader, bool& out) {
    out = reader.AsBool();
}
void ReadAsset(const AssetReader& reader, std::string& out) {
    out = reader.AsString();
}

Resources::Resources(std::filesystem::path root) : _root(std::move(root)) {}

std::filesystem::path Resources::PathOf(const std::string& name) const {
    return _root / (name + ".json");
}

// Names are given without the extension. Two dots anywhere refuse the name, even inside a word
// such as "a..b".
bool Resources::Exists(const std::string& name) const {
    // Resource names are authored, but keep them inside the resource folder all the same.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
        return false;
    }
    return std::filesystem::is_regular_file(PathOf(name));
}

// A failed open stores nothing, so the next call tries the disk again; after a success, later
// edits to the file are not seen. The returned reader points into the stored document and depends
// on this object keeping it.
AssetReader Resources::Open(const std::string& name) {
    auto file = std::make_shared<const std::string>(name + ".json");
    auto cached = _documents.find(name);
    if (cached == _documents.end()) {
        if (!Exists(name)) {
            throw ResourceError(*file, "", "no such resource in " + _root.string());
        }
        auto text = ReadWholeFile(PathOf(name));
        if (!text) {
            throw ResourceError(*file, "", "cannot be read");
        }
        // With exceptions off, bad syntax yields a discarded value, which is then reported as a
        // ResourceError like the other failures.
        auto document = std::make_shared<nlohmann::json>(
            nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false));
        if (document->is_discarded()) {
            throw ResourceError(*file, "", "is not valid JSON");
        }
        cached = _documents.emplace(name, std::move(document)).first;
    }
    return AssetReader(*cached->second, file, "");
}

std::filesystem::path DefaultResourceRoot() {
#ifdef MORVANE_RESOURCE_DIR
    return MORVANE_RESOURCE_DIR;
#else
    // A relative path, so it is resolved against the process's working directory.
    return "resources";
#endif
}

}  // namespace engine
