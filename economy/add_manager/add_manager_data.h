#pragma once
// The slots' level table: which soap controller settings (and so which bar) belong to each
// bar level. AddManagerDataSO is the data asset that holds it.
#include <cstdint>
#include <vector>

#include "platform/resources.h"

namespace Game::Morvane::Soap {
class MvSoapControllerDataSo;
}

namespace Game::Morvane::AddManager {

class AddManagerData {
  public:
    std::int32_t level = 1;
    const Soap::MvSoapControllerDataSo* soapControllerData = nullptr;
};

class AddManagerDataSO {
  public:
    std::vector<AddManagerData> addManagerDatas;

    // The settings of the first entry of that level; nullptr when there is none.
    const Soap::MvSoapControllerDataSo* GetMvSoapControllerData(std::int32_t level) const;
};

// {"addManagerDatas": [{"level": 1, "soapControllerData": "<resource name>"}, ...]}: each
// entry names the soap controller asset, loaded from the running engine's resources.
void ReadAsset(const engine::AssetReader& reader, AddManagerData& out);
void ReadAsset(const engine::AssetReader& reader, AddManagerDataSO& out);

}  // namespace Game::Morvane::AddManager
