// The levels after which the store is offered, each position of the list once.

#include <gtest/gtest.h>

#include "store/store_open_tutorial.h"
#include "support/game_fixture.h"

namespace {

using Morvane::Tavrin::Store::Tutorial::StoreOpenerAtLevel;
using Morvane::Tavrin::Store::Tutorial::StoreOpenTutorialData;

class StoreOpenTutorialTest : public test_support::GameFixture {};

TEST_F(StoreOpenTutorialTest, ALevelIsOfferedUntilItsFirstPositionIsDone) {
    StoreOpenTutorialData data;
    // Level 2 stands at positions 0 and 2. That separates the two kinds of number used here: the
    // opener is asked about levels but marks positions as done.
    data.levelsToOpenStoreAfter = {2, 5, 2};
    auto* opener = StoreOpenerAtLevel::Instance();
    // Replaces the authored list, which a new opener starts with, so it has to be set again after
    // Restart().
    opener->storeOpenTutorialData = &data;

    EXPECT_TRUE(opener->ShouldOpenStore(2));
    EXPECT_TRUE(opener->ShouldOpenStore(5));
    EXPECT_FALSE(opener->ShouldOpenStore(3));
    EXPECT_FALSE(opener->SetTutorialCompleteIfHas(3));

    EXPECT_TRUE(opener->SetTutorialCompleteIfHas(2));
    EXPECT_TRUE(opener->IsTutorialComplete(0));
    EXPECT_FALSE(opener->IsTutorialComplete(2));  // the listing twice counts at its first place
    // Refused although position 2 is still open, because the first position of a level decides for
    // it.
    EXPECT_FALSE(opener->ShouldOpenStore(2));
    Restart();
    opener = StoreOpenerAtLevel::Instance();
    opener->storeOpenTutorialData = &data;
    // The new opener can know this only from saved data.
    EXPECT_FALSE(opener->ShouldOpenStore(2));
    EXPECT_TRUE(opener->ShouldOpenStore(5));
}

TEST_F(StoreOpenTutorialTest, TheAuthoredListIsReadAtSetUp) {
    const StoreOpenTutorialData* data = StoreOpenerAtLevel::Instance()->storeOpenTutorialData;
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->levelsToOpenStoreAfter.empty());
}

}  // namespace
