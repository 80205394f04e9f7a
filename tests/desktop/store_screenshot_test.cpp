// Pictures of each store room before and after purchases, from `morvane --scene Store` under a
// virtual X server, read back against where the binary says the last frame put things
// (--screen-rects): the boxes where the couch will go, then the bought couch, decor and finish
// in their place, in their own colours, and the buttons offering the next items.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/screenshot_support.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/saves/records/store_save_data.h"
#include "foundation/saves/save_utility.h"
#include "foundation/saves/user_data_controller.h"
#include "platform/engine.h"

namespace {

using engine::Color;
using engine::Rect;
using test_support::Distance;
using test_support::PngPicture;
using test_support::ScreenObject;
using test_support::ScreenRects;
using test_support::Shot;

constexpr int kFrames = 60;
const char* const kRooms[] = {"Living Room", "Reading Room", "Sun Room"};
// Levels won by the first level of the day each room opens on (days of 3, 4, 5, 5 ... levels).
constexpr int kLevelsAtOpening[] = {0, 7, 17};

// A save folder on the day room `room` opens, the rooms before it unlocked, and for `bought`
// the room's couch at its third item, decor at its fourth and finish at its second.
void Seed(const std::filesystem::path& dataDir, int room, bool bought) {
    engine::EngineOptions options;
    options.dataDir = dataDir;
    engine::Engine game(options);
    Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
    Core::VN_ProgressionSystem_ProgressionManager::SaveProgressionForCore("Core1",
                                                                          kLevelsAtOpening[room]);
    BaseProject::StoreSystem::RoomUnlockData unlocked;
    for (int i = 0; i < room; ++i) {
        unlocked.isRoomsUnlocked[i] = true;
    }
    Core::VN_DataControl_UserDataController::SaveData(unlocked, "");
    if (bought) {
        BaseProject::StoreSystem::VN_StoreSystem_UpgradeSaveData levels;
        const std::string prefix = "Room" + std::to_string(room + 1) + "_";
        levels.upgradeLevels[prefix + "Couch"] = 2;
        levels.upgradeLevels[prefix + "Decor"] = 3;
        levels.upgradeLevels[prefix + "WallsAndFloor"] = 1;
        Core::VN_DataControl_UserDataController::SaveData(levels, "");
    }
    Core::VN_SavingSystem_SaveUtility::FlushWrites();
}

Shot TakeShot(const std::filesystem::path& folder, int room, bool bought) {
    Seed(folder / "data", room, bought);
    return test_support::TakeShot(folder, "--scene Store --frames " + std::to_string(kFrames));
}

std::vector<const ScreenObject*> RenderersUnder(const ScreenRects& rects,
                                                const std::string& prefix) {
    std::vector<const ScreenObject*> found;
    for (const ScreenObject& object : rects.objects()) {
        if (object.renderer && object.path.starts_with(prefix)) {
            found.push_back(&object);
        }
    }
    return found;
}

const ScreenObject* TextIn(const ScreenRects& rects, const std::string& path) {
    return rects.Find(path);
}

// The middle of each rect's pixels, channel by channel.
Color MedianIn(const PngPicture& picture, const Rect& rect) {
    std::vector<float> r, g, b;
    for (float y = rect.y + rect.height * 0.35f; y < rect.y + rect.height * 0.65f; y += 2) {
        for (float x = rect.x + rect.width * 0.35f; x < rect.x + rect.width * 0.65f; x += 2) {
            Color c = picture.At({x, y});
            r.push_back(c.r), g.push_back(c.g), b.push_back(c.b);
        }
    }
    auto mid = [](std::vector<float>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v.empty() ? 0.0f : v[v.size() / 2];
    };
    return {mid(r), mid(g), mid(b), 1};
}

class StoreScreenshot : public ::testing::TestWithParam<int> {
  protected:
    static void SetUpTestSuite() { folder = test_support::FolderForShots(); }
    static void TearDownTestSuite() { folder.reset(); }
    // Each room's two pictures are taken once, when a test first asks for that room (ctest runs
    // each test alone, so it takes only the two it needs).
    static void TakeShotsOf(int room) {
        if (taken[room]) {
            return;
        }
        taken[room] = true;
        const std::string n = std::to_string(room);
        before[room] = TakeShot(folder->path() / ("before" + n), room, false);
        after[room] = TakeShot(folder->path() / ("after" + n), room, true);
        if (const char* keep = std::getenv("MORVANE_KEEP_SHOTS")) {
            for (const char* when : {"before", "after"}) {
                std::string name = std::string(when) + n;
                std::filesystem::copy_file(folder->path() / name / "shot.png",
                                           std::filesystem::path(keep) / ("store_" + name + ".png"),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    }
    void SetUp() override {
        if (folder) {
            TakeShotsOf(GetParam());
        }
        test_support::RequireShots(folder.get(), {&before[GetParam()], &after[GetParam()]});
    }
    std::string Room() const { return kRooms[GetParam()]; }

    static inline std::unique_ptr<test_support::TempFolder> folder;
    static inline Shot before[3], after[3];
    static inline bool taken[3] = {false, false, false};
};

TEST_P(StoreScreenshot, TheRoomOnScreenIsTheOneJustUnlockedAndNamed) {
    for (const Shot* shot : {&before[GetParam()], &after[GetParam()]}) {
        const ScreenObject* name = TextIn(shot->rects, "StoreHUD/RoomsBar/RoomName");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text, Room());
        EXPECT_GT(shot->picture.CountDistinctColours(), 200);
    }
}

TEST_P(StoreScreenshot, BoxesStandWhereTheCouchGoesUntilOneIsBought) {
    const Shot& bare = before[GetParam()];
    auto boxes = RenderersUnder(bare.rects, Room() + "/Couch/Boxes/");
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(RenderersUnder(bare.rects, Room() + "/Couch/Room").empty());
    EXPECT_TRUE(RenderersUnder(bare.rects, Room() + "/Decor/Room").empty());

    const Shot& furnished = after[GetParam()];
    EXPECT_TRUE(RenderersUnder(furnished.rects, Room() + "/Couch/Boxes/").empty());
    const std::string couchModel =
        Room() + "/Couch/Room" + std::to_string(GetParam() + 1) + "_Couch3/";
    auto couch = RenderersUnder(furnished.rects, couchModel);
    ASSERT_GT(couch.size(), 8u) << "the three-seater has a base, back, arms, seats and legs";
    // The couch's back is on screen, above the button bar and in its own fabric, not the wall's.
    const ScreenObject* back = furnished.rects.Find(couchModel + "Back");
    ASSERT_NE(back, nullptr);
    const ScreenObject* bar = furnished.rects.Find("StoreHUD/RoomButtons");
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(back->rect.y, bar->rect.y + bar->rect.height);
    ASSERT_NE(furnished.rects.Find(Room() + "/WallsAndFloor/Room" + std::to_string(GetParam() + 1) +
                                   "_WallsAndFloor2/BackWall"),
              nullptr);
    // Where the bare room showed its grey wall, the couch's fabric shows now.
    Color fabric = MedianIn(furnished.picture, back->rect);
    Color bareWall = MedianIn(bare.picture, back->rect);
    EXPECT_GT(Distance(fabric, bareWall), 0.12f) << "the couch does not show where it stands";
    EXPECT_GT(RenderersUnder(furnished.rects, Room() + "/Decor/").size(), 15u)
        << "the fourth decor set has plants, a lamp, pictures, a rug and a shelf of books";
}

TEST_P(StoreScreenshot, ButtonsOfferTheNextItems) {
    const Shot& bare = before[GetParam()];
    const ScreenObject* level = nullptr;
    for (const ScreenObject& object : bare.rects.objects()) {
        if (object.path.ends_with("/COUCH/Level") && !object.text.empty()) {
            level = &object;
        }
    }
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text, "LEVEL 1");
    const Shot& furnished = after[GetParam()];
    std::vector<std::string> levels;
    for (const ScreenObject& object : furnished.rects.objects()) {
        if (object.path.ends_with("/Level") && !object.text.empty()) {
            levels.push_back(object.text);
        }
    }
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels, (std::vector<std::string>{"LEVEL 3", "LEVEL 4", "LEVEL 5"}));
}

INSTANTIATE_TEST_SUITE_P(EachRoom, StoreScreenshot, ::testing::Values(0, 1, 2));

}  // namespace
