/*
 * Supplies sample records for the save tests and compares two records whose class is known only at
 * run time. Each case pairs a name with a factory, so no record exists until a test calls make,
 * and each call builds a new one that the caller owns. The list is built on first use and then
 * shared by reference among the tests. A new record class needs entries in BuildCases and also a
 * line in SameRecord, or its equal records would be reported as different.
 */
#include "saves/record_cases.h"

#include "foundation/saves/records/analytics_data.h"
#include "foundation/saves/records/coin_save_data.h"
#include "foundation/saves/records/notifications_data.h"
#include "foundation/saves/records/pending_reward_save_data.h"
#include "foundation/saves/records/played_vip_levels_data.h"
#include "foundation/saves/records/progression_save_data.h"
#include "foundation/saves/records/settings_save_data.h"
#include "foundation/saves/records/store_open_save_data.h"
#include "foundation/saves/records/store_save_data.h"
#include "foundation/saves/records/texture_save_data.h"
#include "foundation/saves/records/upgradable_save_data.h"

namespace saves_test {

namespace {

using BaseProject::SDK::VN_Analytics_AnalyticsData;
using BaseProject::StoreSystem::RoomUnlockData;
using BaseProject::StoreSystem::VN_StoreSystem_UpgradeSaveData;
using BaseProject::VipLevels::VN_VipLevels_PlayedVipLevelsData;
using Core::VN_Coinsystem_CoinSaveData;
using Core::VN_Coinsystem_PendingRewardSaveData;
using Core::VN_ProgressionSystem_CoreProgressionsSaveData;
using Core::VN_ProgressionSystem_MainProgressionSaveData;
using Core::VN_SavingSystem_SaveData;
using Core::SettingsSaveData::VN_SavingSystem_SettingsSaveData;
using Game::Morvane::Upgrades::UpgradableSaveData;
using Morvane::Tavrin::Store::Tutorial::StoreOpenSaveData;
using NotificationVorlan::SavingSystem::NotificationsData;
using PhotoSystem::Scripts::Data::VN_Photo_TextureSaveData;

template <class T>
RecordCase Defaults(std::string name) {
    // The lambda returns a pointer to T, which std::function converts to the base pointer that
    // RecordCase promises.
    return {std::move(name), [] { return std::make_unique<T>(); }};
}

template <class T, class Fill>
RecordCase Filled(std::string name, Fill fill) {
    // The fill function is captured by copy, because the factory is called long after Filled has
    // returned. It is applied to a new record each time, so changes made by one test cannot reach
    // another.
    return {std::move(name), [fill] {
                auto record = std::make_unique<T>();
                fill(*record);
                // The conversion to the base pointer is spelled out here; T must derive from the
                // base class for it to compile.
                return std::unique_ptr<VN_SavingSystem_SaveData>(std::move(record));
            }};
}

// Names must be unique, since the Mono test turns each into a file name and a repeat would
// overwrite the earlier file. Order matters in one place: the hostile input test takes the case at
// index 1.
std::vector<RecordCase> BuildCases() {
    return {
        Defaults<VN_Coinsystem_CoinSaveData>("coin-defaults"),
        Filled<VN_Coinsystem_CoinSaveData>("coin", [](auto& r) { r.coinAmount = 2147483647; }),
        Defaults<VN_Coinsystem_PendingRewardSaveData>("pending-reward-defaults"),
        Filled<VN_Coinsystem_PendingRewardSaveData>("pending-reward",
                                                    [](auto& r) { r.coinAmount = 200; }),
        Defaults<VN_ProgressionSystem_MainProgressionSaveData>("main-progression-defaults"),
        Filled<VN_ProgressionSystem_MainProgressionSaveData>(
            "main-progression", [](auto& r) { r.mainProgression = -5; }),
        Defaults<VN_ProgressionSystem_CoreProgressionsSaveData>("core-progressions-defaults"),
        Filled<VN_ProgressionSystem_CoreProgressionsSaveData>(
            "core-progressions",
            [](auto& r) {
                r.coreProgressions["Core_Soap"] = 12;
                // In UTF-8 the prefix is 7 bytes for 6 characters, so the key is 147 bytes long.
                // That is over 127 and needs a two-byte length, 0x93 0x01, and it exposes a length
                // counted in characters.
                r.coreProgressions["Küche_" + std::string(140, 'x')] = 0;
                r.coreProgressions[""] = -1;
            }),
        Defaults<VN_SavingSystem_SettingsSaveData>("settings-defaults"),
        Filled<VN_SavingSystem_SettingsSaveData>("settings",
                                                 [](auto& r) {
                                                     // The two flags get opposite values, so a codec that
                                                     // swapped them would be noticed.
                                                     r.isMute = true;
                                                     r.hapticsOn = false;
                                                 }),
        Defaults<UpgradableSaveData>("upgradable-defaults"),
        Filled<UpgradableSaveData>("upgradable", [](auto& r) { r.upgradeCount = 37; }),
        Defaults<VN_VipLevels_PlayedVipLevelsData>("played-vip-levels-defaults"),
        Filled<VN_VipLevels_PlayedVipLevelsData>("played-vip-levels",
                                                 [](auto& r) {
                                                     for (int i = 0; i < 200; ++i) {
                                                         // Runs from -7, -4, -1 and 2 up to 590, so the list
                                                         // holds negative and positive numbers, each
                                                         // different, and a lost or moved element shows up.
                                                         r.playedVipLevels.push_back(i * 3 - 7);
                                                     }
                                                 }),
        Defaults<VN_StoreSystem_UpgradeSaveData>("store-upgrades-defaults"),
        Filled<VN_StoreSystem_UpgradeSaveData>(
            "store-upgrades",
            [](auto& r) {
                for (int i = 0; i < 12; ++i) {
                    // Each value equals its index, which ties a level to its key: Room1_Couch7
                    // must come back as 7. With the entry added below there are 13 pairs.
                    r.upgradeLevels["Room1_Couch" + std::to_string(i)] = i;
                }
                // Two characters but six bytes in UTF-8, for a key with no ASCII in it at all.
                r.upgradeLevels["寝室"] = 5;
            }),
        Defaults<RoomUnlockData>("room-unlocks-defaults"),
        Filled<RoomUnlockData>("room-unlocks",
                               [](auto& r) {
                                   r.isRoomsUnlocked[0] = true;
                                   // A negative key, and a false that must be kept as an entry of
                                   // its own, not dropped as if the key were absent. The keys also
                                   // have gaps, so they cannot be treated as list positions.
                                   r.isRoomsUnlocked[-3] = false;
                                   r.isRoomsUnlocked[17] = true;
                               }),
        Defaults<StoreOpenSaveData>("store-open-defaults"),
        Filled<StoreOpenSaveData>("store-open",
                                  [](auto& r) { r.isTutorialAtIndexCompleted[2] = true; }),
        Defaults<VN_Analytics_AnalyticsData>("analytics-defaults"),
        Filled<VN_Analytics_AnalyticsData>("analytics",
                                           [](auto& r) {
                                               // The two missions have the same class but different
                                               // ids, 58 and 3, so reading one in place of the
                                               // other is caught.
                                               r.regularMission.missionID = 58;
                                               r.regularMission.isMissionEnded = false;
                                               r.vipMission.missionID = 3;
                                           }),
        Defaults<NotificationsData>("notifications-defaults"),
        Filled<NotificationsData>("notifications",
                                  [](auto& r) {
                                      r.version = 2;
                                      r.theIndexOfTheLastNotification = 6;
                                  }),
        Defaults<VN_Photo_TextureSaveData>("texture-defaults"),
        Filled<VN_Photo_TextureSaveData>("texture-empty",
                                         [](auto& r) { r.rawTextureData.emplace(); }),
        Filled<VN_Photo_TextureSaveData>("texture",
                                         [](auto& r) {
                                             // Creates the array, still empty, which is a
                                             // different value from no array at all. It must come
                                             // before the loop, which reaches the array through
                                             // this field.
                                             r.rawTextureData.emplace();
                                             for (int i = 0; i < 300; ++i) {
                                                 // The cast keeps the low eight bits, so i = 37 gives
                                                 // 259 and is stored as 3. As 7 is odd, the first 256
                                                 // elements take every byte value once, including
                                                 // zero and those above 127.
                                                 r.rawTextureData->push_back(
                                                     static_cast<std::uint8_t>(i * 7));
                                             }
                                             r.width = 10;
                                             r.height = 10;
                                         }),
    };
}

template <class T>
bool SameAs(const VN_SavingSystem_SaveData& a, const VN_SavingSystem_SaveData& b) {
    // A pointer cast yields null on a class mismatch instead of throwing. That makes the result
    // false unless both records are a T, and only then are their fields compared.
    const auto* left = dynamic_cast<const T*>(&a);
    const auto* right = dynamic_cast<const T*>(&b);
    return left && right && *left == *right;
}

}  // namespace

const std::vector<RecordCase>& AllRecordCases() {
    // Initialised once, on the first call, and kept until the program ends, so callers may hold on
    // to the reference.
    static const std::vector<RecordCase> cases = BuildCases();
    return cases;
}

bool SameRecord(const VN_SavingSystem_SaveData& a, const VN_SavingSystem_SaveData& b) {
    // Tries each class in turn. Records of two different classes match no line and give false, and
    // so would a class that is not listed here, even when compared with itself.
    return SameAs<VN_Coinsystem_CoinSaveData>(a, b) ||
           SameAs<VN_Coinsystem_PendingRewardSaveData>(a, b) ||
           SameAs<VN_ProgressionSystem_MainProgressionSaveData>(a, b) ||
           SameAs<VN_ProgressionSystem_CoreProgressionsSaveData>(a, b) ||
           SameAs<VN_SavingSystem_SettingsSaveData>(a, b) || SameAs<UpgradableSaveData>(a, b) ||
           SameAs<VN_VipLevels_PlayedVipLevelsData>(a, b) ||
           SameAs<VN_StoreSystem_UpgradeSaveData>(a, b) || SameAs<RoomUnlockData>(a, b) ||
           SameAs<StoreOpenSaveData>(a, b) || SameAs<VN_Analytics_AnalyticsData>(a, b) ||
           SameAs<NotificationsData>(a, b) || SameAs<VN_Photo_TextureSaveData>(a, b);
}

}  // namespace saves_test
