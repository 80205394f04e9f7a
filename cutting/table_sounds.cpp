/*
 * Turns game events into calls on the audio manager. Start begins the looped background sound;
 * after that the subscribed handlers do the work, one each for cut pieces, landed coins, purchases
 * and merges. Subscribing and unsubscribing mirror each other, so a new listener needs a line in
 * both.
 */
#include "cutting/table_sounds.h"

#include <array>

#include "feedback/audio_manager.h"
#include "foundation/events/coin_events.h"

namespace Morvane::Morvane {

namespace {

using Core::VN_Audio_Manager;
using UpgradeKind = ::Morvane::UpgradeType;

// Entry i is the upgrade that _chimes[i] listens to.
constexpr std::array<UpgradeKind, TableSounds::kChimedUpgrades> kChimed = {
    UpgradeKind::Speed, UpgradeKind::Income, UpgradeKind::Quantity};

void Play(Core::Cue cue) {
    // Instance() can make a manager, as Start relies on; checking first means a mere cue doesn't
    // bring one into being.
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
    for (std::size_t i = 0; i < _chimes.size(); ++i) {
        _chimes[i].Listen(kChimed[i], this, &TableSounds::OnPurchase);
    }
    _merge.Listen(UpgradeKind::Merge, this, &TableSounds::OnMerge);
}

void TableSounds::UnsubscribeEvents() {
    Core::Events::VN_Events_Coin_CoinCollectEvent::Unsubscribe(this, &TableSounds::OnPieceCut);
    Core::Events::VN_Events_Coin_UpdateCoinEvent::Unsubscribe(this, &TableSounds::OnCoinsLanded);
    for (::Game::Morvane::UpgradeListener& chime : _chimes) {
        chime.Stop();
    }
    _merge.Stop();
}

void TableSounds::OnPieceCut(engine::Vec3, int) {
    Play(Core::Cue::Cut);
}

void TableSounds::OnCoinsLanded(int coins) {
    // A hand-over of 0 coins can be sent too, and it stays silent.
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
