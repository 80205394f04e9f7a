#pragma once
// Small helpers over lists, dictionaries and floats used throughout the game.

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace Core {

class VN_Utility_CollectionHelper {
  public:
    // The element at `index` modulo the count; negative indexes count from the end (-1: last).
    template <class T>
    static const T& GetModularItem(const std::vector<T>& list, int index) {
        return list.at(static_cast<std::size_t>(WrapIndex(index, static_cast<int>(list.size()))));
    }
    template <class T>
    static const T& GetRandomItem(const std::vector<T>& list) {
        return list.at(
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size()))));
    }
    template <class T>
    static std::vector<T> Copy(const std::vector<T>& list) {
        return list;
    }
    template <class T>
    static const T& GetLast(const std::vector<T>& list) {
        return list.at(list.size() - 1);
    }
    // `index` modulo `count` with a negative remainder wrapped to positive; throws on count 0.
    static int WrapIndex(int index, int count);
};

class VN_Utility_DictionaryUtility {
  public:
    // Any map type with insert_or_assign (ordered or hashed).
    template <class Map, class K, class V>
    static void SetOrAdd(Map& dictionary, K&& key, V&& value) {
        dictionary.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
    }
};

class VN_Utility_MathUtility {
  public:
    static bool IsEqual(float a, float b, float error) { return std::fabs(a - b) < error; }
};

}  // namespace Core
