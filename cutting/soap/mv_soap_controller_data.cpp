/*
 * Fills one bar level's settings from its asset: the wrapper's reader opens the nested object and
 * hands it to the reader of the settings.
 */
#include "cutting/soap/mv_soap_controller_data.h"

namespace Game::Morvane::Soap {

void ReadAsset(const engine::AssetReader& reader, MVSoapControllerData& out) {
    out.soapTemplate.name = reader.String("soapTemplate");
    if (reader.Has("firstSoapSpawnPosition")) {
        out.firstSoapSpawnPosition = cutting::ReadVec3(reader, "firstSoapSpawnPosition");
    }
    // The field's present value is the fallback, so a member left out of the asset leaves it as it
    // was.
    out.riseUpTime = reader.FloatOr("riseUpTime", out.riseUpTime);
    out.mergeTime = reader.FloatOr("mergeTime", out.mergeTime);
    out.landingSquash = reader.FloatOr("landingSquash", out.landingSquash);
    out.landingSeconds = reader.FloatOr("landingSeconds", out.landingSeconds);
    out.level = reader.Int("level");
}

void ReadAsset(const engine::AssetReader& reader, MvSoapControllerDataSo& out) {
    ReadAsset(reader.Object("soapControllerData"), out.soapControllerData);
}

}  // namespace Game::Morvane::Soap
