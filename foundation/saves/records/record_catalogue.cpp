/*
 * Builds the table that ties each record class's full type name to a factory and to the extra ids
 * it is saved under. The table is made on the first call and shared by every later one, and lookup
 * by name walks it from the front. A record class left out of it cannot be found by name.
 */
#include "foundation/saves/records/record_catalogue.h"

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

namespace Core {

namespace {

// The default list holds one empty id, meaning a single file with nothing between type name and
// extension. An empty list is different: it promises no file name at all. The lambda captures
// nothing, which lets it convert to the plain function pointer in `make`.
template <class T>
SaveRecordKind Kind(std::vector<std::string_view> extraIds = {""}) {
    return {T::kFullTypeName, [] { return std::unique_ptr<VN_SavingSystem_SaveData>(new T()); },
            std::move(extraIds)};
}

}  // namespace

const std::vector<SaveRecordKind>& SaveRecordCatalogue() {
    static const std::vector<SaveRecordKind> catalogue = {
        Kind<VN_Coinsystem_CoinSaveData>(),
        Kind<VN_Coinsystem_PendingRewardSaveData>(),
        Kind<VN_ProgressionSystem_MainProgressionSaveData>(),
        Kind<VN_ProgressionSystem_CoreProgressionsSaveData>(),
        Kind<SettingsSaveData::VN_SavingSystem_SettingsSaveData>(),
        Kind<Game::Morvane::Upgrades::UpgradableSaveData>({"Speed", "Income", "Quantity", "Merge"}),
        Kind<BaseProject::VipLevels::VN_VipLevels_PlayedVipLevelsData>(),
        Kind<BaseProject::StoreSystem::VN_StoreSystem_UpgradeSaveData>(),
        Kind<BaseProject::StoreSystem::RoomUnlockData>(),
        Kind<Morvane::Tavrin::Store::Tutorial::StoreOpenSaveData>(),
        Kind<BaseProject::SDK::VN_Analytics_AnalyticsData>(),
        Kind<NotificationVorlan::SavingSystem::NotificationsData>(),
        Kind<PhotoSystem::Scripts::Data::VN_Photo_TextureSaveData>({}),
    };
    return catalogue;
}

// The pointer refers into the static, constant table, so it stays valid after the call and must
// not be deleted.
const SaveRecordKind* FindSaveRecordKind(std::string_view fullTypeName) {
    for (const SaveRecordKind& kind : SaveRecordCatalogue()) {
        if (kind.fullTypeName == fullTypeName) {
            return &kind;
        }
    }
    return nullptr;
}

}  // namespace Core
