// The HUD's notice that progress cannot be saved: shown with the reason while writes fail,
// gone once a write gets through again.

#include <gtest/gtest.h>

#include <cerrno>

#include "content/hud/cutting_hud.h"
#include "foundation/saves/records/coin_save_data.h"
#include "foundation/saves/save_utility.h"
#include "foundation/saves/user_data_controller.h"
#include "platform/file_faults.h"
#include "platform/game_object.h"
#include "support/game_fixture.h"

namespace {

class SaveNotice : public test_support::GameFixture {
  protected:
    void SaveCoins(int amount) {
        Core::VN_Coinsystem_CoinSaveData record;
        record.coinAmount = amount;
        Core::VN_DataControl_UserDataController::SaveData(record, "");
        Core::VN_SavingSystem_SaveUtility::FlushWrites();
        game->RunFrames(20);  // a third of a second: the notice has asked again
    }
    bool Shown() const { return hud.saveNotice->label->gameObject()->activeInHierarchy(); }
    std::string Text() const { return hud.saveNotice->label->text(); }

    content::CuttingHud hud = content::BuildCuttingHud(*game);
};

TEST_F(SaveNotice, ShowsWhileWritesFailAndGoesWhenTheyWorkAgain) {
    SaveCoins(1);
    EXPECT_FALSE(Shown());
    engine::SetFileFaultHook([](engine::FileStep step, const std::filesystem::path&, bool) {
        return step == engine::FileStep::Write ? EROFS : 0;
    });
    SaveCoins(2);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "Progress cannot be saved: Read-only file system");
    engine::SetFileFaultHook({});
    SaveCoins(3);
    EXPECT_FALSE(Shown());
}

}  // namespace
