#pragma once
// The serialisable-class model of save records: a class names itself by its full type name
// and shows its fields, in declaration order, to a visitor. One field list per class serves
// the encoder, the decoder and the JSON dump alike.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/saves/records/ordered_dictionary.h"

namespace Core {

class Serializable;

// A byte array field: nothing (null) or the bytes.
using ByteArray = std::optional<std::vector<std::uint8_t>>;

// The field kinds a record may hold. IsConst: the visitor reads the fields (encoding,
// printing); otherwise it fills them (decoding).
template <bool IsConst>
class BasicFieldVisitor {
  public:
    template <class T>
    using Ref = std::conditional_t<IsConst, const T&, T&>;

    virtual ~BasicFieldVisitor() = default;
    virtual void Field(std::string_view name, Ref<std::int32_t> value) = 0;
    virtual void Field(std::string_view name, Ref<bool> value) = 0;
    virtual void Field(std::string_view name, Ref<float> value) = 0;
    virtual void Field(std::string_view name, Ref<ByteArray> value) = 0;
    virtual void Field(std::string_view name, Ref<std::vector<std::int32_t>> value) = 0;
    virtual void Field(std::string_view name,
                       Ref<OrderedDictionary<std::string, std::int32_t>> value) = 0;
    virtual void Field(std::string_view name, Ref<OrderedDictionary<std::string, bool>> value) = 0;
    virtual void Field(std::string_view name,
                       Ref<OrderedDictionary<std::int32_t, std::int32_t>> value) = 0;
    virtual void Field(std::string_view name, Ref<OrderedDictionary<std::int32_t, bool>> value) = 0;
    // A nested serialisable object, always present.
    virtual void Field(std::string_view name, Ref<Serializable> value) = 0;
};

using FieldVisitor = BasicFieldVisitor<false>;
using ConstFieldVisitor = BasicFieldVisitor<true>;

class Serializable {
  public:
    virtual ~Serializable() = default;
    // Namespace, a point and the class name: "Core.VN_Coinsystem_CoinSaveData".
    virtual std::string_view FullTypeName() const = 0;
    virtual void VisitFields(FieldVisitor& visitor) = 0;
    virtual void VisitFields(ConstFieldVisitor& visitor) const = 0;

    bool operator==(const Serializable&) const = default;
};

// Implements Serializable for T from T::kFullTypeName and
//   template <class Self, class Visitor> static void Fields(Self& self, Visitor& v)
// which calls v.Field("name", self.name) for each field in declaration order.
template <class T, class TBase = Serializable>
class SerializableClass : public TBase {
  public:
    std::string_view FullTypeName() const override { return T::kFullTypeName; }
    void VisitFields(FieldVisitor& visitor) override { T::Fields(static_cast<T&>(*this), visitor); }
    void VisitFields(ConstFieldVisitor& visitor) const override {
        T::Fields(static_cast<const T&>(*this), visitor);
    }

    bool operator==(const SerializableClass&) const = default;
};

}  // namespace Core
