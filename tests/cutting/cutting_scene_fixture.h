#pragma once
// The authored cutting scene running on a temporary save folder, with a tally of what the
// pieces paid and helpers to reach its parts.
#include <cstdint>

#include "content/scenes.h"
#include "content/scenes/cutting/cutting_scene.h"
#include "cutting/knife/knife_controller.h"
#include "cutting/knife/mv_knife.h"
#include "cutting/morvane_game_manager.h"
#include "cutting/soap/mv_soap.h"
#include "cutting/soap/mv_soap_controller.h"
#include "cutting/soap/mv_soap_controller_data.h"
#include "economy/add_manager/mv_soap_add_and_merge_manager.h"
#include "economy/morvane_data.h"
#include "foundation/events/coin_events.h"
#include "platform/engine.h"
#include "support/game_fixture.h"

namespace cutting_test {

// Counts every piece's payment as the pieces send it.
class PaymentTally {
  public:
    PaymentTally() {
        Core::Events::VN_Events_Coin_CoinCollectEvent::Subscribe(this, &PaymentTally::OnCollect);
    }
    ~PaymentTally() {
        Core::Events::VN_Events_Coin_CoinCollectEvent::Unsubscribe(this, &PaymentTally::OnCollect);
    }
    PaymentTally(const PaymentTally&) = delete;
    PaymentTally& operator=(const PaymentTally&) = delete;

    void OnCollect(engine::Vec3, int coins) {
        ++pieces;
        coinsPaid += coins;
    }
    std::int64_t pieces = 0;
    std::int64_t coinsPaid = 0;
};

class CuttingSceneTest : public test_support::GameFixture {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Loads the scene (at the end of a frame) and runs its first frame.
    void Open() {
        content::RegisterScenes(game->scenes());
        game->scenes().LoadScene(content::kCuttingScene);
        game->Step(kFrame);
        game->Step(kFrame);
    }
    void Seconds(float seconds) {
        int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            game->Step(kFrame);
        }
    }
    Morvane::Morvane::MorvaneGameManager& Manager() {
        return *Morvane::Morvane::MorvaneGameManager::Instance();
    }
    Morvane::Morvane::Knife::KnifeController& Knife() { return *Manager().knifeController; }
    Game::Morvane::AddManager::MVSoapAddAndMergeManager& Slots() {
        return *Manager().soapAddAndMergeManager;
    }
    Game::Morvane::Soap::MVSoapController& Slot(int i) {
        return *Slots().soapSlots[static_cast<std::size_t>(i)].soapController;
    }
    static void SetCount(Morvane::UpgradeType type, int count) {
        MorvaneDataSo::GetUpgradeDataByType(type)->SetUpgradeCount(count);
    }

    PaymentTally paid;
};

}  // namespace cutting_test
