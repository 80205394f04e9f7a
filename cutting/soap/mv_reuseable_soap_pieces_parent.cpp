/*
 * Resets a soap slice for another use whenever it is switched on. OnEnable() runs the base class
 * first, then clears the cleaned mark, rests the bodies and puts the pieces back. A slice with
 * _willWorkFirstTime set skips this once.
 */
#include "cutting/soap/mv_reuseable_soap_pieces_parent.h"

#include "cutting/materials/mv_material_changer_data.h"
#include "cutting/soap/mv_soap_pieces_position_data.h"
#include "economy/morvane_data.h"
#include "platform/game_object.h"

namespace Morvane::Morvane::Soap {

void MvReuseableSoapPiecesParent::ChangeMaterial(std::int32_t level, int index) {
    MorvaneDataSo::MaterialChangerData().ChangeMaterial(renderers, level, index);
}

void MvReuseableSoapPiecesParent::SetRigidbodiesKinematic() {
    // Read once: a slice switching on moves dozens of pieces back to the uncut layer.
    const int uncutLayer = PieceLayer(true);
    for (const engine::Ref<engine::Rigidbody>& body : soapPiecesRigidbodies) {
        if (body) {
            body->set_isKinematic(true);
            body->gameObject()->set_layer(uncutLayer);
        }
    }
}

void MvReuseableSoapPiecesParent::RePositionPieces() {
    if (piecesPositionData) {
        piecesPositionData->RePositionPieces(soapPiecesColliders);
    }
}

void MvReuseableSoapPiecesParent::OnEnable() {
    MVSoapPiecesParentBase::OnEnable();
    if (_willWorkFirstTime) {
        _willWorkFirstTime = false;
        return;
    }
    cleaned = false;
    // The bodies are made kinematic before the pieces are moved, so physics no longer drives them
    // when they reach their recorded places.
    SetRigidbodiesKinematic();
    RePositionPieces();
}

}  // namespace Morvane::Morvane::Soap
