#pragma once
// Small helpers over lists, dictionaries and floats used throughout the game.

#include <cmath>
#include <map>
#include <stdexcept>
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
    template <class K, class V>
    static void SetOrAdd(std::map<K, V>& dictionary, const K& key, const V& value) {
        dictionary[key] = value;
    }
};

class VN_Utility_MathUtility {
  public:
    static bool IsEqual(float a, float b, float error) { return std::fabs(a - b) < error; }
};

}  // namespace Core
