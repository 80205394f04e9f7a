/*
 * Puts a slice's pieces back at their recorded places and reads those records from an asset.
 * Records and colliders are matched by index alone, so both must keep the same order.
 */
#include "cutting/soap/mv_soap_pieces_position_data.h"

#include "cutting/authored_values.h"
#include "platform/transform.h"

namespace Morvane::Morvane::Soap {

void MVSoapPiecesPositionDataSO::RePositionPieces(
    const std::vector<engine::Ref<engine::Collider>>& colliders) const {
    // The shorter list ends the loop: with 40 colliders and 38 records, the last two pieces stay
    // put. A null collider still uses up its record.
    for (std::size_t i = 0; i < colliders.size() && i < positions.size(); ++i) {
        if (engine::Collider* collider = colliders[i].get()) {
            engine::Transform* piece = collider->transform();
            piece->set_localPosition(positions[i].localPosition);
            piece->set_localRotation(positions[i].localRotation);
        }
    }
}

void ReadAsset(const engine::AssetReader& reader, TransformData& out) {
    out.localPosition = cutting::ReadVec3(reader, "localPosition");
    // Without this member the rotation already in the record stays.
    if (reader.Has("localRotation")) {
        out.localRotation = cutting::ReadQuat(reader, "localRotation");
    }
    if (reader.Has("localScale")) {
        out.localScale = cutting::ReadVec3(reader, "localScale");
    }
}

void ReadAsset(const engine::AssetReader& reader, MVSoapPiecesPositionDataSO& out) {
    out.positions = reader.ReadList<TransformData>("positions");
}

}  // namespace Morvane::Morvane::Soap
