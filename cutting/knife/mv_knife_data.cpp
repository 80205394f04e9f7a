/*
 * Reads the contact settings into an existing object, so an omitted turning time keeps the value
 * already there, 0.25 seconds for a new object.
 */
#include "cutting/knife/mv_knife_data.h"

#include "cutting/authored_values.h"

namespace Morvane::Morvane::Knife {

void ReadAsset(const engine::AssetReader& reader, MVKnifeData& out) {
    out.cutSoapLayer = cutting::ReadLayerMask(reader, "cutSoapLayer");
    out.cutAngle = cutting::ReadQuat(reader, "cutAngle");
    out.clearAngle = cutting::ReadQuat(reader, "clearAngle");
    out.knifeRotationTime = reader.FloatOr("knifeRotationTime", out.knifeRotationTime);
}

void ReadAsset(const engine::AssetReader& reader, MVKnifeDataSO& out) {
    ReadAsset(reader.Object("knifeData"), out.knifeData);
}

}  // namespace Morvane::Morvane::Knife
