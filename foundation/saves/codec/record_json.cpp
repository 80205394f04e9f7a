/*
 * Turns a record into a JSON object by visiting its fields. RecordToJson creates the object and a
 * JsonWriter that refers to it; each Field overload sets one entry, and nested records call
 * RecordToJson again.
 */
#include "foundation/saves/codec/record_json.h"

#include <string>

namespace Core {

namespace {

// Packs three bytes into 24 bits and emits four 6-bit digits, with '=' for digits that have no
// input byte. The two bytes 4D 61 form 0x4D6100, whose digits 19, 22 and 4 give "TWE=". Empty
// input gives an empty string.
std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) {
            group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        }
        if (i + 2 < bytes.size()) {
            group |= bytes[i + 2];
        }
        out += kDigits[(group >> 18) & 63];
        out += kDigits[(group >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(group >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
    }
    return out;
}

// JSON object keys must be strings, so integer keys become decimal text: -7 is written as "-7".
std::string KeyText(const std::string& key) {
    return key;
}
std::string KeyText(std::int32_t key) {
    return std::to_string(key);
}

class JsonWriter : public ConstFieldVisitor {
  public:
    explicit JsonWriter(nlohmann::ordered_json& out) : _out(out) {}

    void Field(std::string_view name, const std::int32_t& value) override { Set(name, value); }
    void Field(std::string_view name, const bool& value) override { Set(name, value); }
    // The library stores floating numbers as double, so 0.1f comes out as 0.10000000149011612.
    void Field(std::string_view name, const float& value) override { Set(name, value); }
    // An absent array becomes null and an empty one "", which keeps them apart.
    void Field(std::string_view name, const ByteArray& value) override {
        Set(name, value ? nlohmann::ordered_json(Base64(*value)) : nlohmann::ordered_json());
    }
    void Field(std::string_view name, const std::vector<std::int32_t>& value) override {
        Set(name, value);
    }
    void Field(std::string_view name,
               const OrderedDictionary<std::string, std::int32_t>& value) override {
        SetDictionary(name, value);
    }
    void Field(std::string_view name, const OrderedDictionary<std::string, bool>& value) override {
        SetDictionary(name, value);
    }
    void Field(std::string_view name,
               const OrderedDictionary<std::int32_t, std::int32_t>& value) override {
        SetDictionary(name, value);
    }
    void Field(std::string_view name, const OrderedDictionary<std::int32_t, bool>& value) override {
        SetDictionary(name, value);
    }
    void Field(std::string_view name, const Serializable& value) override {
        Set(name, RecordToJson(value));
    }

  private:
    // ordered_json keeps insertion order, so entries follow the visit.
    template <class T>
    void Set(std::string_view name, T&& value) {
        _out[std::string(name)] = std::forward<T>(value);
    }
    template <class TKey, class TValue>
    void SetDictionary(std::string_view name, const OrderedDictionary<TKey, TValue>& value) {
        // Starting from an explicit object makes an empty dictionary {} and not null.
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [key, entry] : value) {
            object[KeyText(key)] = entry;
        }
        Set(name, std::move(object));
    }

    nlohmann::ordered_json& _out;
};

}  // namespace

// Likewise starts as an object, so a record without fields yields {}.
nlohmann::ordered_json RecordToJson(const Serializable& record) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    JsonWriter writer(out);
    record.VisitFields(writer);
    return out;
}

}  // namespace Core
