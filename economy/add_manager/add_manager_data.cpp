/*
 * Looks up the soap controller settings of a bar level and reads the level table from its asset,
 * resolving each entry's resource name to a pointer as it is read.
 */
#include "economy/add_manager/add_manager_data.h"

#include "cutting/soap/mv_soap_controller_data.h"
#include "platform/engine.h"

namespace Game::Morvane::AddManager {

const Soap::MvSoapControllerDataSo* AddManagerDataSO::GetMvSoapControllerData(
    std::int32_t level) const {
    // With two entries of one level, the earlier one wins.
    for (const AddManagerData& entry : addManagerDatas) {
        if (entry.level == level) {
            return entry.soapControllerData;
        }
    }
    return nullptr;
}

void ReadAsset(const engine::AssetReader& reader, AddManagerData& out) {
    out.level = reader.Int("level");
    // Only the address is kept: the entry doesn't own the settings, which must outlive it.
    out.soapControllerData =
        &engine::Engine::Current().resources().Load<Soap::MvSoapControllerDataSo>(
            reader.String("soapControllerData"));
}

void ReadAsset(const engine::AssetReader& reader, AddManagerDataSO& out) {
    out.addManagerDatas = reader.ReadList<AddManagerData>("addManagerDatas");
}

}  // namespace Game::Morvane::AddManager
