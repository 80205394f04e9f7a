/*
 * Reads JSON assets from the test data folder through Resources and AssetReader, checking typed
 * values, cached loads and error texts. Whole assets are filled by the ReadAsset overloads for the
 * local structs. Failures arrive as ResourceError, which ErrorOf turns into a string to search.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace {

using engine::AssetReader;
using engine::ResourceError;
using engine::Resources;

struct Level {
    int price = 0;
};
// This overload stands in the same namespace as its struct, so templates in the engine can find it
// by argument-dependent lookup.
void ReadAsset(const AssetReader& reader, Level& out) {
    out.price = reader.Int("price");
}
struct Holder {
    std::vector<int> items;
};
void ReadAsset(const AssetReader& reader, Holder& out) {
    out.items = reader.ReadList<int>("items");
}

Resources Assets() {
    return Resources(std::string(MORVANE_TEST_DATA_DIR) + "/resources");
}

// The message of the error `read` throws, or "" when it does not throw.
template <class F>
std::string ErrorOf(F read) {
    // Only ResourceError is caught, so an exception of another type escapes and fails the test.
    try {
        read();
    } catch (const ResourceError& error) {
        return error.what();
    }
    return "";
}

TEST(Resources, ReadsTypedValuesAndFolders) {
    Resources assets = Assets();
    AssetReader settings = assets.Open("Settings");
    EXPECT_FLOAT_EQ(settings.Float("speed"), 2.5f);
    EXPECT_EQ(settings.Int("count"), 3);
    EXPECT_EQ(settings.String("name"), "knife");
    EXPECT_TRUE(settings.Bool("on"));
    EXPECT_EQ(settings.Object("nested").Object("inner").Int("value"), 7);
    EXPECT_EQ(settings.IntOr("absent", 9), 9);

    const Holder& holder = assets.Load<Holder>("Store/Holder");
    EXPECT_EQ(holder.items, (std::vector<int>{1, 2, 3}));
    // Comparing addresses shows that the second Load returns the same stored object, not an equal
    // one read again.
    EXPECT_EQ(&holder, &assets.Load<Holder>("Store/Holder")) << "loaded once";
    EXPECT_EQ(assets.TryLoad<Holder>("Store/Nothing"), nullptr);
}

TEST(Resources, ErrorsNameTheFileAndTheKey) {
    Resources assets = Assets();
    struct Case {
        std::string expectedFragment;
        std::function<void()> read;
    };
    AssetReader settings = assets.Open("Settings");
    // The cases cover a missing file, a broken one, an absent key, values of the wrong type and an
    // error inside a list. List positions count from 0, so levels[1] is the second entry.
    std::vector<Case> cases = {
        {"[Missing.json]", [&] { assets.Open("Missing"); }},
        {"[Broken.json]", [&] { assets.Open("Broken"); }},
        {"key 'speedy'", [&] { settings.Float("speedy"); }},
        {"key 'name'", [&] { settings.Int("name"); }},
        {"key 'nested.inner.value'",
         [&] { settings.Object("nested").Object("inner").String("value"); }},
        {"key 'levels[1].price'", [&] { settings.ReadList<Level>("levels"); }},
    };
    for (const Case& c : cases) {
        std::string message = ErrorOf(c.read);
        // A read that does not throw gives an empty message, which fails here.
        EXPECT_NE(message.find(c.expectedFragment), std::string::npos)
            << "wanted '" << c.expectedFragment << "' in '" << message << "'";
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix.
        EXPECT_EQ(message.rfind("RESOURCES: [", 0), 0u) << message;
    }
}

}  // namespace
