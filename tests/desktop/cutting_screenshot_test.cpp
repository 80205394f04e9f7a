// Runs the game itself under a virtual X server, a player tapping away, and reads the picture
// back against where the binary says the last frame put each object (--screen-rects): the soap
// bar and the knife where the camera shows them, set off from the counter they stand on, and
// the money in the counter's rect, in its text colour, wider when there is more of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "desktop/screenshot_support.h"
#include "economy/coin_manager.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/saves/save_utility.h"
#include "platform/engine.h"
#include "platform/file_io.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using test_support::Distance;
using test_support::PngPicture;
using test_support::ScreenObject;
using test_support::Shot;
using test_support::TakeShot;

// The game opens through the loader and the loading screen, about a second and a half before
// the table is up; the frames below are counted from then.
constexpr int kLoadingFrames = 90;
constexpr int kPlayedFrames = kLoadingFrames + 240;
constexpr int kRichFrames = kLoadingFrames + 90;
constexpr int kRichCoins = 987654;
// A moment of this play when a slice's coins are in the air.
constexpr int kCoinsFlyingFrames = kLoadingFrames + 225;

// A save folder whose bank holds `coins`, as a player who played before.
void SaveCoins(const std::filesystem::path& dataDir, int coins) {
    engine::EngineOptions options;
    options.dataDir = dataDir;
    engine::Engine game(options);
    Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
    Core::VN_Coinsystem_CoinManager::WriteCoins(coins);
    Core::VN_SavingSystem_SaveUtility::FlushWrites();
}

Rect Shrunk(const Rect& r, float x, float y) {
    return {r.x + r.width * x, r.y + r.height * y, r.width * (1 - 2 * x), r.height * (1 - 2 * y)};
}

// Every third pixel centre of `rect` on the picture that lies in none of `holes`.
std::vector<Vec2> Points(const PngPicture& picture, const Rect& rect,
                         const std::vector<Rect>& holes = {}) {
    std::vector<Vec2> points;
    float x0 = std::max(rect.x, 0.0f), y0 = std::max(rect.y, 0.0f);
    float x1 = std::min(rect.x + rect.width, static_cast<float>(picture.width()));
    float y1 = std::min(rect.y + rect.height, static_cast<float>(picture.height()));
    for (float y = std::floor(y0) + 0.5f; y < y1; y += 3) {
        for (float x = std::floor(x0) + 0.5f; x < x1; x += 3) {
            bool inHole = std::any_of(holes.begin(), holes.end(), [&](const Rect& h) {
                return h.Contains({x, y});
            });
            if (!inHole) {
                points.push_back({x, y});
            }
        }
    }
    return points;
}

// Channel by channel: a few stray pixels (a coin, an edge) do not move it.
Color Median(const PngPicture& picture, const std::vector<Vec2>& points) {
    std::vector<float> r, g, b;
    for (Vec2 p : points) {
        Color c = picture.At(p);
        r.push_back(c.r), g.push_back(c.g), b.push_back(c.b);
    }
    auto mid = [](std::vector<float>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return r.empty() ? Color::Clear() : Color{mid(r), mid(g), mid(b), 1};
}

float ShareNearer(const PngPicture& picture, const std::vector<Vec2>& points, Color to,
                  Color than) {
    int nearer = 0;
    for (Vec2 p : points) {
        Color c = picture.At(p);
        nearer += Distance(c, to) < Distance(c, than) ? 1 : 0;
    }
    return points.empty() ? 0 : static_cast<float>(nearer) / static_cast<float>(points.size());
}

// The share of `points` whose colour is more than `margin` from `from`.
float ShareApart(const PngPicture& picture, const std::vector<Vec2>& points, Color from,
                 float margin) {
    int apart = 0;
    for (Vec2 p : points) {
        apart += Distance(picture.At(p), from) > margin ? 1 : 0;
    }
    return points.empty() ? 0 : static_cast<float>(apart) / static_cast<float>(points.size());
}

class CuttingScreenshot : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder = test_support::FolderForShots();
        if (!folder) {
            return;
        }
        const std::string play =
            "--frames " + std::to_string(kPlayedFrames) + " --taps-per-second 3 --seed 7";
        played = TakeShot(folder->path() / "played", play);
        again = TakeShot(folder->path() / "again", play);
        flying =
            TakeShot(folder->path() / "flying", "--frames " + std::to_string(kCoinsFlyingFrames) +
                                                    " --taps-per-second 3 --seed 7");
        SaveCoins(folder->path() / "rich" / "data", kRichCoins);
        rich = TakeShot(folder->path() / "rich", "--frames " + std::to_string(kRichFrames));
    }
    static void TearDownTestSuite() { folder.reset(); }
    void SetUp() override {
        test_support::RequireShots(folder.get(), {&played, &rich});
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        knife = played.rects.FirstRendererUnder("KnifeRig/Knife/Looks/");
        ASSERT_NE(knife, nullptr) << "no knife look is shown";
        for (const ScreenObject& object : played.rects.objects()) {
            if (!object.renderer) {
                hud.push_back(object.rect);
            } else if (object.path.starts_with("Slots/")) {
                soap.push_back(object);
            }
            if (object.renderer && !object.path.starts_with("Room/")) {
                things.push_back(object.rect);
            }
        }
        ASSERT_FALSE(soap.empty()) << "no soap bar stands in a slot";
        const ScreenObject* counterTop = played.rects.Find("Room/Counter");
        ASSERT_NE(counterTop, nullptr);
        std::vector<Rect> covered = things;
        covered.insert(covered.end(), hud.begin(), hud.end());
        bare = Points(played.picture, counterTop->rect, covered);
        ASSERT_GT(bare.size(), 200u) << "hardly any of the counter top is in view";
        table = Median(played.picture, bare);
    }

    // The middle of `rect`, where neither the HUD nor any of `over` is.
    std::vector<Vec2> Core(const Rect& rect, float shrinkX, float shrinkY,
                           std::vector<Rect> over) const {
        over.insert(over.end(), hud.begin(), hud.end());
        return Points(played.picture, Shrunk(rect, shrinkX, shrinkY), over);
    }

    static inline std::unique_ptr<test_support::TempFolder> folder;
    static inline Shot played, rich, again;  // again: the played game once more
    static inline Shot flying;               // the same game with coins in the air
    const ScreenObject* knife = nullptr;
    std::vector<ScreenObject> soap;  // the renderers of the bars in the slots
    std::vector<Rect> things;        // renderers but the room's
    std::vector<Rect> hud;
    std::vector<Vec2> bare;  // counter top with nothing drawn on it
    Color table;
};

// One seed, one game: pieces falling, coins flying and all, whatever the drawing threads did
// to where things sit in memory.
TEST_F(CuttingScreenshot, TheSameSeedAndTapsDrawTheSamePicture) {
    ASSERT_TRUE(again.loaded) << again.run.output;
    EXPECT_TRUE(engine::ReadWholeFile(folder->path() / "played" / "shot.png") ==
                engine::ReadWholeFile(folder->path() / "again" / "shot.png"));
}

TEST_F(CuttingScreenshot, IsAFullPortraitPictureOfManyColours) {
    EXPECT_EQ(played.picture.width() * 16, played.picture.height() * 9);
    EXPECT_GT(played.picture.CountDistinctColours(), 200);
    EXPECT_NE(played.run.output.find("screenshot written"), std::string::npos);
}

// Each piece's middle shows soap unless the knife is in front; and the soap's colour is found
// nowhere on the counter top where the camera puts nothing.
TEST_F(CuttingScreenshot, TheSoapBarIsWhereTheCameraShowsIt) {
    std::vector<Vec2> pieces;
    for (const ScreenObject& piece : soap) {
        std::vector<Vec2> core = Core(piece.rect, 0.3f, 0.3f, {knife->rect});
        pieces.insert(pieces.end(), core.begin(), core.end());
    }
    ASSERT_GT(pieces.size(), 100u) << "the bar is hidden";
    Color colour = Median(played.picture, pieces);
    EXPECT_GT(Distance(colour, table), 0.2f) << "the bar's place looks like the counter top";
    EXPECT_GT(ShareNearer(played.picture, pieces, colour, table), 0.85f)
        << "the pieces do not fill their rects";
    EXPECT_GT(ShareNearer(played.picture, bare, table, colour), 0.95f)
        << "soap is drawn where the camera shows none";
}

TEST_F(CuttingScreenshot, TheKnifeIsWhereTheCameraShowsItAndStandsOutFromTheSoap) {
    std::vector<Rect> bars;
    for (const ScreenObject& piece : soap) {
        bars.push_back(piece.rect);
    }
    // The blade's box also holds counter top where the view slants it: only its middle band.
    std::vector<Vec2> blade = Core(knife->rect, 0.05f, 0.3f, bars);
    ASSERT_GT(blade.size(), 50u) << "the knife is hidden";
    Color steel = Median(played.picture, blade);
    EXPECT_GT(Distance(steel, table), 0.2f) << "the knife's place looks like the counter top";
    // The steel, the bevel's second tone, the groove and the dark handle all stand off from the
    // counter top; only the counter seen past the handle's narrower grip does not. (Nearer the
    // steel than the counter would miss the handle, which is a third of what is left of the
    // band once a bar hides the blade's middle.)
    EXPECT_GT(ShareApart(played.picture, blade, table, 0.5f * Distance(steel, table)), 0.8f)
        << "the knife does not fill its rect";
    EXPECT_GT(ShareNearer(played.picture, bare, table, steel), 0.95f)
        << "steel is drawn where the camera shows none";

    std::vector<Vec2> pieces;
    for (const ScreenObject& piece : soap) {
        std::vector<Vec2> core = Core(piece.rect, 0.3f, 0.3f, {knife->rect});
        pieces.insert(pieces.end(), core.begin(), core.end());
    }
    EXPECT_GT(Distance(Median(played.picture, pieces), steel), 0.12f)
        << "the knife and the soap look alike";
}

// The slices' pieces share a few meshes and materials: they go out as a few instanced calls.
TEST_F(CuttingScreenshot, ThePiecesAreDrawnInFewCalls) {
    std::smatch found;
    std::regex last(R"(last frame (\d+) draw calls \((\d+) UI\), \d+ triangles, (\d+) meshes)");
    ASSERT_TRUE(std::regex_search(played.run.output, found, last)) << played.run.output;
    int world = std::stoi(found[1]) - std::stoi(found[2]);
    int meshes = std::stoi(found[3]);
    EXPECT_GT(meshes, 300) << "fewer pieces shown than a bar has";
    EXPECT_LT(world * 4, meshes) << world << " calls for " << meshes << " meshes";
}

float Luminance(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

Rect Union(const std::vector<ScreenObject>& objects) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const ScreenObject& o : objects) {
        x0 = std::min(x0, o.rect.x), y0 = std::min(y0, o.rect.y);
        x1 = std::max(x1, o.rect.x + o.rect.width), y1 = std::max(y1, o.rect.y + o.rect.height);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The key light comes from the upper left: the table just right of the bar lies in its
// shadow, darker than the open table.
TEST_F(CuttingScreenshot, TheBarCastsAShadowOnTheTable) {
    // Read on the untapped game, whose knife stands at its far turn behind the bar: in the
    // played one it sweeps through where the shadow falls.
    std::vector<ScreenObject> bars;
    std::vector<Rect> others;
    for (const ScreenObject& object : rich.rects.objects()) {
        if (!object.renderer) {
            others.push_back(object.rect);
        } else if (object.path.starts_with("Slots/")) {
            bars.push_back(object);
        } else if (!object.path.starts_with("Room/") && !object.path.ends_with("/Streak")) {
            // The knife's motion streak is a faint veil over the table, not a cover.
            others.push_back(object.rect);
        }
    }
    ASSERT_FALSE(bars.empty()) << "no soap bar stands in a slot";
    Rect bar = Union(bars);
    // It falls right and away from the camera: beside the bar's upper half on screen.
    Rect beside{bar.x + bar.width, bar.y + bar.height * 0.35f, bar.width * 0.2f, bar.height * 0.5f};
    std::vector<Vec2> shade = Points(rich.picture, beside, others);
    ASSERT_GT(shade.size(), 30u) << "the table beside the bar is hidden";
    EXPECT_LT(Luminance(Median(rich.picture, shade)), Luminance(table) * 0.9f)
        << "no shadow beside the bar";
}

// Lit from above, the bar's top is brighter than its front.
TEST_F(CuttingScreenshot, TheSoapIsLitFromAbove) {
    Rect bar = Union(soap);
    std::vector<Vec2> top = Core({bar.x, bar.y + bar.height * 0.6f, bar.width, bar.height * 0.4f},
                                 0.15f, 0.1f, {knife->rect});
    std::vector<Vec2> front =
        Core({bar.x, bar.y, bar.width, bar.height * 0.35f}, 0.15f, 0.1f, {knife->rect});
    ASSERT_GT(top.size(), 30u);
    ASSERT_GT(front.size(), 30u);
    EXPECT_GT(Luminance(Median(played.picture, top)),
              Luminance(Median(played.picture, front)) + 0.04f);
}

// Coins flying side by side stay coins: between the middles of two neighbours a good part of
// a coin apart the picture
// dips to their dark edge instead of running on in one gold band.
TEST_F(CuttingScreenshot, FlyingCoinsStayApart) {
    ASSERT_TRUE(flying.loaded) << flying.run.output;
    std::vector<Rect> coins;
    for (const ScreenObject& object : flying.rects.objects()) {
        if (object.path.ends_with("/CoinIcon")) {
            coins.push_back(object.rect);
        }
    }
    ASSERT_GE(coins.size(), 2u) << "no coins in flight";
    std::sort(coins.begin(), coins.end(),
              [](const Rect& a, const Rect& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    int pairs = 0, apart = 0;
    for (std::size_t i = 0; i + 1 < coins.size(); ++i) {
        const Rect &a = coins[i], &b = coins[i + 1];
        // Near the counter their paths meet and they pile up, as they should.
        if (a.y != b.y || b.x - a.x < 0.4f * std::min(a.width, a.height)) {
            continue;
        }
        Vec2 from{a.x + a.width * 0.5f, a.y + a.height * 0.5f};
        float gap = b.x - a.x;
        float brightest = 0, darkest = 1;
        for (float dx = 0; dx <= gap; dx += 1) {
            float l = Luminance(flying.picture.At({from.x + dx, from.y}));
            brightest = std::max(brightest, l);
            darkest = std::min(darkest, l);
        }
        ++pairs;
        apart += darkest < brightest * 0.7f ? 1 : 0;
    }
    ASSERT_GT(pairs, 0) << "no two coins side by side";
    EXPECT_GE(apart * 10, pairs * 8) << apart << " of " << pairs << " neighbours told apart";
}

TEST_F(CuttingScreenshot, TheCounterShowsTheMoneyAndMoreMoneyTakesMoreRoom) {
    const ScreenObject* poor = played.rects.Find("HUD/CoinCounter");
    const ScreenObject* wealthy = rich.rects.Find("HUD/CoinCounter");
    ASSERT_NE(poor, nullptr);
    ASSERT_NE(wealthy, nullptr);
    ASSERT_EQ(poor->rect, wealthy->rect);
    EXPECT_NE(poor->text, wealthy->text);
    EXPECT_EQ(poor->text.rfind("$", 0), 0u) << poor->text;

    // The ink of the text: pixels of its colour, and how far across the rect they reach.
    auto ink = [&](const Shot& shot) {
        std::vector<float> xs;
        for (Vec2 p : Points(shot.picture, poor->rect)) {
            if (Distance(shot.picture.At(p), poor->color) < 0.12f) {
                xs.push_back(p.x);
            }
        }
        return xs;
    };
    std::vector<float> little = ink(played), lots = ink(rich);
    float area = poor->rect.width * poor->rect.height / 9;  // points are every third pixel
    EXPECT_GT(static_cast<float>(little.size()), area * 0.04f) << "too little of the text colour";
    EXPECT_GT(static_cast<float>(lots.size()), area * 0.04f) << "too little of the text colour";
    ASSERT_FALSE(little.empty() || lots.empty());
    auto span = [](const std::vector<float>& xs) {
        auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
        return *hi - *lo;
    };
    EXPECT_GT(span(lots), span(little) * 1.3f)
        << poor->text << " drawn as wide as " << wealthy->text;
    // Around the rect, the text colour is rare: the letters are inside it.
    Rect left{poor->rect.x - poor->rect.width * 0.5f, poor->rect.y, poor->rect.width * 0.4f,
              poor->rect.height};
    int stray = 0;
    for (Vec2 p : Points(played.picture, left)) {
        stray += Distance(played.picture.At(p), poor->color) < 0.12f ? 1 : 0;
    }
    EXPECT_LT(stray, static_cast<int>(little.size()) / 4);
}

}  // namespace
