// The soaps the shipped funnel hands out: every unlock and every bar's fill names a soap of
// "UnlockSoaps", each drawn (the silhouette in one grey), and the soaps refused when their
// table is unsound.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "content/unlocks/unlock_soaps.h"
#include "platform/render/texture.h"
#include "platform/ui/sprite.h"
#include "sdk/abtest/level_funnel_data.h"
#include "support/content_assets.h"

namespace {

using content::unlocks::SoapPicture;
using content::unlocks::UnlockSoaps;

const UnlockSoaps& Soaps() {
    return test_support::Content().Load<UnlockSoaps>(content::unlocks::kUnlockSoapsAsset);
}

struct Ink {
    float drawn = 0;  // share of the square drawn
    engine::Color mean;
};

// Samples every second pixel in both directions, so a quarter of the texture stands for the whole.
// A pixel counts as drawn above 0.9 alpha, which keeps soft edges out of both the share and the
// mean. The texture must be set and hold at least one pixel, since the share divides by the number
// sampled.
Ink InkOf(const engine::Sprite& sprite) {
    const engine::Texture& texture = *sprite.texture;
    int drawn = 0, all = 0;
    engine::Color sum{0, 0, 0, 0};
    for (int y = 0; y < texture.height(); y += 2) {
        for (int x = 0; x < texture.width(); x += 2) {
            engine::Color c = texture.GetPixel(x, y);
            ++all;
            if (c.a > 0.9f) {
                ++drawn;
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
            }
        }
    }
    // With nothing drawn the divisor is 1 instead of 0, so the mean comes out black and not NaN.
    float n = static_cast<float>(std::max(drawn, 1));
    return {static_cast<float>(drawn) / static_cast<float>(all),
            {sum.r / n, sum.g / n, sum.b / n, 1}};
}

// Sums the differences of the three colour channels and leaves alpha out: (1, 0.5, 0) against
// (0.5, 0.5, 0.5) gives 1.
float Distance(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(UnlockSoaps, EveryUnlockOfTheShippedFunnelIsADrawnSoap) {
    const auto& funnel =
        test_support::Content().Load<BaseProject::ABTest::VN_ABTest_LevelFunnelData>(
            "LevelFunnels/MainFunnel");
    std::vector<std::string> pictures;
    for (const auto& item : funnel.unlockItemsDataHolder->unlockItemsData) {
        pictures.push_back(item.unlockScreenData.unlockSprite);
        // Ties the fill's name to the unlock's, so the silhouettes looked up by name further down
        // are the very fills the bars show.
        EXPECT_EQ(item.fillSprite, item.unlockScreenData.unlockSprite + "Silhouette");
    }
    for (const auto& entry : funnel.unlocksWithoutLoadingData->unlocksData) {
        pictures.push_back(entry.unlockScreenData.unlockSprite);
    }
    // An empty funnel would pass the loop below without checking a single soap.
    ASSERT_FALSE(pictures.empty());
    // The set drops repeats, so the sizes agree only if no name occurs twice, within one list or
    // across both.
    EXPECT_EQ(std::set<std::string>(pictures.begin(), pictures.end()).size(), pictures.size())
        << "each soap is unlocked once";
    for (const std::string& name : pictures) {
        SCOPED_TRACE(name);
        ASSERT_NE(Soaps().Find(name), nullptr);
        auto picture = SoapPicture(Soaps(), name);
        ASSERT_TRUE(picture && picture->texture);
        Ink ink = InkOf(*picture);
        EXPECT_GT(ink.drawn, 0.3f) << "a bar fills much of its square";
        auto silhouette = SoapPicture(Soaps(), name + "Silhouette");
        ASSERT_TRUE(silhouette && silhouette->texture);
        Ink grey = InkOf(*silhouette);
        // Compares covered area: a soap filling 0.50 of its square accepts a silhouette between
        // 0.45 and 0.55.
        EXPECT_NEAR(grey.drawn, ink.drawn, 0.05f) << "the same outline";
        EXPECT_LT(std::abs(grey.mean.r - grey.mean.g), 0.07f) << "a grey";
        EXPECT_GT(Distance(ink.mean, grey.mean), 0.1f) << "the soap in its own colours";
    }
    // A name that is no soap gives null rather than an exception, so callers have to test the
    // result.
    EXPECT_EQ(SoapPicture(Soaps(), "KnifeGolden"), nullptr);
}

TEST(UnlockSoaps, ATableWithTwinNamesOrAnEmptyTitleIsRefusedByKey) {
    nlohmann::json soap = {{"name", "A"},
                           {"title", "A"},
                           {"skin", {{"r", 1}, {"g", 1}, {"b", 1}}},
                           {"inside", {{"r", 1}, {"g", 1}, {"b", 1}}}};
    nlohmann::json table = {{"soaps", {soap, soap}},
                            {"silhouette", {{"r", 1}, {"g", 1}, {"b", 1}}},
                            {"pictureSize", 16},
                            {"display",
                             {{"first", {{"x", 0}, {"y", 0}, {"z", 0}}},
                              {"step", {{"x", 1}, {"y", 0}, {"z", 0}}},
                              {"size", {{"x", 1}, {"y", 1}, {"z", 1}}},
                              {"radius", 0.1}}}};
    // Fills a fresh table on each call, so a refused read leaves nothing behind for the next one.
    auto read = [](const nlohmann::json& json) {
        UnlockSoaps out;
        ReadAsset(engine::AssetReader(json, std::make_shared<const std::string>("S.json"), ""),
                  out);
    };
    EXPECT_THROW(read(table), std::exception);
    table["soaps"] = {soap};
    // The same table with a single soap is accepted, which shows that the twin caused the refusal
    // above and that the other fields are sound.
    EXPECT_NO_THROW(read(table));
    table["soaps"][0]["title"] = "";
    EXPECT_THROW(read(table), std::exception);
}

}  // namespace
