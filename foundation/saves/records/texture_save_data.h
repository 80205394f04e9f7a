#pragma once
// A photo's raw pixels and size, saved under the photo's id as extra id.

#include "foundation/saves/records/save_data.h"

namespace PhotoSystem::Scripts::Data {

class VN_Photo_TextureSaveData : public ::Core::SaveRecord<VN_Photo_TextureSaveData> {
  public:
    static constexpr std::string_view kFullTypeName =
        "PhotoSystem.Scripts.Data.VN_Photo_TextureSaveData";
    ::Core::ByteArray rawTextureData;  // nothing until a photo is taken
    std::int32_t width = 0;
    std::int32_t height = 0;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v.Field("rawTextureData", self.rawTextureData);
        v.Field("width", self.width);
        v.Field("height", self.height);
    }
    bool operator==(const VN_Photo_TextureSaveData&) const = default;
};

}  // namespace PhotoSystem::Scripts::Data
