#pragma once
// The dictionary of save records: pairs kept in the order they were added, which is the order
// the file holds them in, so reading a file and writing it back changes nothing. Lookup is a
// linear scan, the quickest way for the few dozen pairs a record holds.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Core {

template <class TKey, class TValue>
class OrderedDictionary {
  public:
    using Entry = std::pair<TKey, TValue>;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            (*this)[entry.first] = entry.second;
        }
    }

    // The value under `key`, added as TValue{} at the end when missing.
    TValue& operator[](const TKey& key) {
        if (TValue* found = Find(key)) {
            return *found;
        }
        return _entries.emplace_back(key, TValue{}).second;
    }
    TValue* Find(const TKey& key) {
        auto it = std::find_if(_entries.begin(), _entries.end(),
                               [&](const Entry& entry) { return entry.first == key; });
        return it == _entries.end() ? nullptr : &it->second;
    }
    const TValue* Find(const TKey& key) const {
        return const_cast<OrderedDictionary*>(this)->Find(key);
    }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    // Adds the pair unless the key is present; true when added.
    bool TryAdd(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            return false;
        }
        _entries.emplace_back(key, std::move(value));
        return true;
    }
    bool Remove(const TKey& key) {
        auto it = std::find_if(_entries.begin(), _entries.end(),
                               [&](const Entry& entry) { return entry.first == key; });
        if (it == _entries.end()) {
            return false;
        }
        _entries.erase(it);
        return true;
    }
    void Clear() { _entries.clear(); }

    std::size_t Count() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedDictionary&) const = default;

  private:
    std::vector<Entry> _entries;
};

}  // namespace Core
