#include "cutting/table_sounds.h"

#include "economy/morvane_data.h"
#include "feedback/audio_manager.h"
#include "foundation/events/coin_events.h"

namespace Morvane::Morvane {

namespace {

using Core::VN_Audio_Manager;
using UpgradeKind = ::Morvane::UpgradeType;

constexpr UpgradeKind kChimed[] = {UpgradeKind::Speed, UpgradeKind::Income, UpgradeKind::Quantity};

void Play(Core::Cue cue) {
    if (!VN_Audio_Manager::IsNull()) {
        VN_Audio_Manager::Instance()->PlayCue(cue);
    }
}

}  // namespace

void TableSounds::Start() {
    // The table is the first thing that plays: the manager is made here when no one made it.
    if (VN_Audio_Manager* audio = VN_Audio_Manager::Instance()) {
        audio->PlayBackgroundSound(Core::Sound::Background, true);
    }
}

void TableSounds::SubscribeEvents() {
    Core::Events::VN_Events_Coin_CoinCollectEvent::Subscribe(this, &TableSounds::OnPieceCut);
    Core::Events::VN_Events_Coin_UpdateCoinEvent::Subscribe(this, &TableSounds::OnCoinsLanded);
    for (UpgradeKind kind : kChimed) {
        if (auto* data = ::MorvaneDataSo::GetUpgradeDataByType(kind)) {
            data->OnUpgrade.AddListener(this, &TableSounds::OnPurchase);
        }
    }
    if (auto* merge = ::MorvaneDataSo::GetUpgradeDataByType(UpgradeKind::Merge)) {
        merge->OnUpgrade.AddListener(this, &TableSounds::OnMerge);
    }
}

void TableSounds::UnsubscribeEvents() {
    Core::Events::VN_Events_Coin_CoinCollectEvent::Unsubscribe(this, &TableSounds::OnPieceCut);
    Core::Events::VN_Events_Coin_UpdateCoinEvent::Unsubscribe(this, &TableSounds::OnCoinsLanded);
    for (UpgradeKind kind : kChimed) {
        if (auto* data = ::MorvaneDataSo::GetUpgradeDataByType(kind)) {
            data->OnUpgrade.RemoveListener(this, &TableSounds::OnPurchase);
        }
    }
    if (auto* merge = ::MorvaneDataSo::GetUpgradeDataByType(UpgradeKind::Merge)) {
        merge->OnUpgrade.RemoveListener(this, &TableSounds::OnMerge);
    }
}

void TableSounds::OnPieceCut(engine::Vec3, int) {
    Play(Core::Cue::Cut);
}

void TableSounds::OnCoinsLanded(int coins) {
    if (coins > 0 && !VN_Audio_Manager::IsNull()) {
        VN_Audio_Manager::Instance()->PlaySound(Core::Sound::Coins);
    }
}

void TableSounds::OnPurchase() {
    Play(Core::Cue::Purchase);
}

void TableSounds::OnMerge() {
    Play(Core::Cue::Merge);
}

}  // namespace Morvane::Morvane
