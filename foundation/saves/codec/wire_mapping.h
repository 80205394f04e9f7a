#pragma once
// How the C++ field types of records appear on the wire: the runtime's type name and primitive
// kind of each dictionary key and value type, and the names of the collections made of them.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/nrbf/system_type_names.h"
#include "foundation/nrbf/wire_types.h"

namespace Core::wire {

template <class T>
struct WireType;

template <>
struct WireType<std::int32_t> {
    static constexpr std::string_view name = "System.Int32";
    static constexpr nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Int32;
};
template <>
struct WireType<bool> {
    static constexpr std::string_view name = "System.Boolean";
    static constexpr nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Boolean;
};
template <>
struct WireType<std::string> {
    static constexpr std::string_view name = "System.String";
};

template <class TKey, class TValue>
struct DictionaryNames {
    std::string dictionary = nrbf::DictionaryTypeName(WireType<TKey>::name, WireType<TValue>::name);
    std::string comparer = nrbf::EqualityComparerTypeName(WireType<TKey>::name);
    std::string pair = nrbf::KeyValuePairTypeName(WireType<TKey>::name, WireType<TValue>::name);
};

inline std::string IntListName() {
    return nrbf::ListTypeName(WireType<std::int32_t>::name);
}

}  // namespace Core::wire
