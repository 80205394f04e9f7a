/*
 * Gives the untyped holder's answers, no metadata at any index and a plain copy of itself; the
 * typed holders override both.
 */
#include "store/store_upgrade_data_holder.h"

namespace BaseProject::StoreSystem {

std::unique_ptr<VN_StoreSystem_UpgradeItemMetadata>
VN_StoreSystem_StoreUpgradeDataHolder::GetMetadaAtIndex(int /*index*/) const {
    return nullptr;
}

std::unique_ptr<VN_StoreSystem_StoreUpgradeDataHolder>
VN_StoreSystem_StoreUpgradeDataHolder::Clone() const {
    return std::make_unique<VN_StoreSystem_StoreUpgradeDataHolder>(*this);
}

}  // namespace BaseProject::StoreSystem
