#pragma once
// An authored, ordered table of key/value pairs: dictionary-like data in authored order.

#include <vector>

#include "platform/resources.h"

namespace BaseProject::Core::Core {

template <class TKey, class TValue>
struct VN_Core_KeyValuePair {
    TKey key{};
    TValue value{};
};

template <class TKey, class TValue>
class VN_Core_KeyValuePairList {
  public:
    std::vector<VN_Core_KeyValuePair<TKey, TValue>> list;

    // The first pair whose key equals `key`, or nullptr.
    const VN_Core_KeyValuePair<TKey, TValue>* GetKeyValuePair(const TKey& key) const {
        for (const auto& pair : list) {
            if (pair.key == key) {
                return &pair;
            }
        }
        return nullptr;
    }
};

// Reads {"list": [{"key": ..., "value": ...}, ...]} with the key's and value's own readers.
template <class TKey, class TValue>
void ReadAsset(const engine::AssetReader& reader, VN_Core_KeyValuePairList<TKey, TValue>& out) {
    using engine::ReadAsset;
    out.list.clear();
    for (const engine::AssetReader& item : reader.Array("list")) {
        VN_Core_KeyValuePair<TKey, TValue> pair;
        ReadAsset(item.At("key"), pair.key);
        ReadAsset(item.At("value"), pair.value);
        out.list.push_back(std::move(pair));
    }
}

}  // namespace BaseProject::Core::Core
