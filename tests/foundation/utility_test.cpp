/*
 * Pins down the edge cases of small shared helpers: wrapped list access, random choice, copying,
 * set-or-add on maps, float comparison with a tolerance, and a key-value list read from JSON. The
 * data is built inside the tests, with no files involved. An engine is started just where a random
 * item is drawn, and its seed makes the draws repeatable.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/key_value_pair_list.h"
#include "foundation/utility.h"
#include "platform/engine.h"

namespace {

using Core::VN_Utility_CollectionHelper;

// The count must be at least 1: it is also the length of the list the test builds, and an empty
// list throws.
struct WrapCase {
    int index;
    int count;
    int expected;
};

// GoogleTest finds this by the argument's type and uses it to name a failing case; otherwise it
// would print the struct as raw bytes.
void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << "index " << c.index << " of " << c.count;
}

class WrapRule : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapRule, IndexIsTakenModuloTheCountWithNegativesWrappedToTheEnd) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(VN_Utility_CollectionHelper::WrapIndex(c.index, c.count), c.expected);
    std::vector<int> list;
    for (int i = 0; i < c.count; ++i) {
        // Offset by 100 so that an item cannot be mistaken for its index.
        list.push_back(100 + i);
    }
    EXPECT_EQ(VN_Utility_CollectionHelper::GetModularItem(list, c.index), 100 + c.expected);
}

// For -4 of 3 the C++ remainder is -1, and adding 3 gives 2. INT_MIN leaves -2, which becomes 1;
// turning it positive first would overflow, so the two extreme values guard against that approach.
INSTANTIATE_TEST_SUITE_P(Indexes, WrapRule,
                         ::testing::Values(WrapCase{0, 3, 0}, WrapCase{2, 3, 2}, WrapCase{3, 3, 0},
                                           WrapCase{7, 3, 1}, WrapCase{-1, 3, 2},
                                           WrapCase{-3, 3, 0}, WrapCase{-4, 3, 2},
                                           WrapCase{5, 1, 0}, WrapCase{-5, 1, 0},
                                           WrapCase{INT_MAX, 3, 1}, WrapCase{INT_MIN, 3, 1}));

TEST(CollectionHelper, EmptyListsThrowInsteadOfReadingOutOfBounds) {
    std::vector<int> empty;
    EXPECT_THROW(VN_Utility_CollectionHelper::GetModularItem(empty, 0), std::out_of_range);
    EXPECT_THROW(VN_Utility_CollectionHelper::GetLast(empty), std::out_of_range);
    engine::Engine game;
    EXPECT_THROW(VN_Utility_CollectionHelper::GetRandomItem(empty), std::out_of_range);
}

TEST(CollectionHelper, RandomItemReachesEveryElementAndNothingElse) {
    engine::EngineOptions options;
    // A fixed seed gives the same 200 draws in every run, enough that missing one of three items
    // is practically impossible. Comparing whole sets also rules out anything from outside the
    // list.
    options.seed = 7;
    engine::Engine game(options);
    std::vector<std::string> list{"a", "b", "c"};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(VN_Utility_CollectionHelper::GetRandomItem(list));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST(CollectionHelper, CopyIsIndependentAndLastIsTheLastElement) {
    std::vector<int> list{1, 2, 3};
    std::vector<int> copy = VN_Utility_CollectionHelper::Copy(list);
    // Growing the copy must leave the original at three elements, and the new last element shows
    // that the copy did change.
    copy.push_back(4);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(VN_Utility_CollectionHelper::GetLast(copy), 4);
}

TEST(DictionaryUtility, SetOrAddSetsWhetherOrNotTheKeyExists) {
    std::map<std::string, int> ordered{{"a", 1}};
    Core::VN_Utility_DictionaryUtility::SetOrAdd(ordered, std::string("a"), 5);
    Core::VN_Utility_DictionaryUtility::SetOrAdd(ordered, std::string("b"), 6);
    EXPECT_EQ(ordered, (std::map<std::string, int>{{"a", 5}, {"b", 6}}));
    // The same helper must serve a hash map. The second call overwrites true with false, where a
    // plain insert would keep the first value.
    std::unordered_map<int, bool> hashed;
    Core::VN_Utility_DictionaryUtility::SetOrAdd(hashed, 3, true);
    Core::VN_Utility_DictionaryUtility::SetOrAdd(hashed, 3, false);
    EXPECT_EQ(hashed.size(), 1u);
    EXPECT_FALSE(hashed.at(3));
}

TEST(MathUtility, IsEqualNeedsTheDifferenceStrictlyBelowTheError) {
    EXPECT_TRUE(Core::VN_Utility_MathUtility::IsEqual(1.0f, 1.05f, 0.1f));
    EXPECT_TRUE(Core::VN_Utility_MathUtility::IsEqual(1.05f, 1.0f, 0.1f));
    // One half is exact in binary, so the difference equals the error and the strict comparison
    // fails. With an error of zero not even a number and itself count as equal.
    EXPECT_FALSE(Core::VN_Utility_MathUtility::IsEqual(0.0f, 0.5f, 0.5f));
    EXPECT_FALSE(Core::VN_Utility_MathUtility::IsEqual(2.0f, 2.0f, 0.0f));
}

TEST(KeyValuePairList, ReadsInAuthoredOrderAndFindsTheFirstEqualKey) {
    // The key "speed" appears twice on purpose: both pairs stay in the list, and a lookup stops at
    // the first, giving 1 and not 3.
    nlohmann::json json = nlohmann::json::parse(R"({"list": [
        {"key": "speed", "value": 1}, {"key": "income", "value": 2}, {"key": "speed", "value": 3}
    ]})");
    engine::AssetReader reader(json, std::make_shared<const std::string>("Table"), "");
    BaseProject::Core::Core::VN_Core_KeyValuePairList<std::string, int> table;
    ReadAsset(reader, table);

    ASSERT_EQ(table.list.size(), 3u);
    EXPECT_EQ(table.list[1].key, "income");
    const auto* speed = table.GetKeyValuePair("speed");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->value, 1);
    // A key that is not in the list gives null, so callers have to check before using the result.
    EXPECT_EQ(table.GetKeyValuePair("merge"), nullptr);
}

TEST(KeyValuePairList, WrongValueTypeNamesTheFileAndKey) {
    nlohmann::json json = nlohmann::json::parse(R"({"list": [{"key": "speed", "value": "x"}]})");
    engine::AssetReader reader(json, std::make_shared<const std::string>("Table"), "");
    BaseProject::Core::Core::VN_Core_KeyValuePairList<std::string, int> table;
    // Caught by hand instead of with EXPECT_THROW because the error's own fields are examined;
    // FAIL covers the case where nothing is thrown.
    try {
        ReadAsset(reader, table);
        FAIL() << "a string read as an int";
    } catch (const engine::ResourceError& error) {
        // The file name is the one handed to the reader above. The key needs only to contain
        // "value", so the test does not fix how the path to it is written.
        EXPECT_EQ(error.file(), "Table");
        EXPECT_NE(error.key().find("value"), std::string::npos) << error.key();
    }
}

}  // namespace
