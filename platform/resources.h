#pragma once
// Data assets: JSON files under the resource folder, loaded by resource name ("MorvaneData",
// "Store/StoreUpgradeRelationHolder"). Each asset type has its own reader, a free function
// `void ReadAsset(const engine::AssetReader&, T&)` found by argument-dependent lookup.
// A missing file or key, or a value of the wrong type, throws ResourceError naming both.

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class ResourceError : public std::runtime_error {
  public:
    ResourceError(std::string file, std::string key, const std::string& problem);
    const std::string& file() const { return _file; }
    const std::string& key() const { return _key; }

  private:
    std::string _file;
    std::string _key;
};

// A view of one JSON node that knows where it came from, for error messages.
class AssetReader {
  public:
    AssetReader(const nlohmann::json& node, std::shared_ptr<const std::string> file,
                std::string path);

    const std::string& file() const { return *_file; }
    const std::string& path() const { return _path; }
    const nlohmann::json& json() const { return *_node; }

    bool Has(std::string_view key) const;
    float Float(std::string_view key) const;
    double Double(std::string_view key) const;
    int Int(std::string_view key) const;
    bool Bool(std::string_view key) const;
    std::string String(std::string_view key) const;
    AssetReader Object(std::string_view key) const;
    // The member whatever its type, for readers of values that are not objects.
    AssetReader At(std::string_view key) const;
    std::vector<AssetReader> Array(std::string_view key) const;

    float FloatOr(std::string_view key, float fallback) const;
    int IntOr(std::string_view key, int fallback) const;
    bool BoolOr(std::string_view key, bool fallback) const;
    std::string StringOr(std::string_view key, std::string fallback) const;

    // This node itself as a value (for elements of arrays).
    float AsFloat() const;
    int AsInt() const;
    bool AsBool() const;
    std::string AsString() const;
    std::vector<AssetReader> AsArray() const;

    template <class T>
    T Read(std::string_view key) const {
        T out{};
        ReadAsset(Object(key), out);
        return out;
    }
    template <class T>
    std::vector<T> ReadList(std::string_view key) const {
        std::vector<T> out;
        for (const AssetReader& item : Array(key)) {
            T value{};
            ReadAsset(item, value);
            out.push_back(std::move(value));
        }
        return out;
    }

    [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;

  private:
    const nlohmann::json& Member(std::string_view key) const;
    std::string KeyPath(std::string_view key) const;

    const nlohmann::json* _node;
    std::shared_ptr<const std::string> _file;
    std::string _path;
};

// Readers for plain values, so lists of numbers and strings read like lists of records.
void ReadAsset(const AssetReader& reader, float& out);
void ReadAsset(const AssetReader& reader, int& out);
void ReadAsset(const AssetReader& reader, bool& out);
void ReadAsset(const AssetReader& reader, std::string& out);

// The resource folder of the source tree (or "resources" beside a bundle).
std::filesystem::path DefaultResourceRoot();

class Resources {
  public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return _root; }
    bool Exists(const std::string& name) const;
    // The parsed asset; throws ResourceError when missing or not valid JSON.
    AssetReader Open(const std::string& name);

    // The asset read by its type's reader, cached: later calls return the same object.
    template <class T>
    const T& Load(const std::string& name) {
        auto key = std::make_pair(std::type_index(typeid(T)), name);
        auto found = _typed.find(key);
        if (found != _typed.end()) {
            return *static_cast<const T*>(found->second.get());
        }
        auto asset = std::make_shared<T>();
        ReadAsset(Open(name), *asset);
        const T& result = *asset;
        _typed.emplace(key, std::move(asset));
        return result;
    }
    // As Load, but nullptr when no such file exists (a malformed file still throws).
    template <class T>
    const T* TryLoad(const std::string& name) {
        return Exists(name) ? &Load<T>(name) : nullptr;
    }

  private:
    std::filesystem::path PathOf(const std::string& name) const;

    std::filesystem::path _root;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> _documents;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> _typed;
};

}  // namespace engine
