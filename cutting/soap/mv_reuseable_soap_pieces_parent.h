#pragma once
// A slice that comes from the object pool and keeps a bar going without end: each time it is
// switched on again it puts its pieces back at their recorded places, resting and cuttable.
#include <cstdint>
#include <vector>

#include "cutting/soap/mv_soap_pieces_parent_base.h"
#include "platform/render/renderer.h"

namespace Morvane::Morvane::Soap {

class MVSoapPiecesPositionDataSO;

class MvReuseableSoapPiecesParent : public MVSoapPiecesParentBase {
  public:
    const MVSoapPiecesPositionDataSO* piecesPositionData = nullptr;
    // The pieces' renderers, one per rigid body, in piece order.
    std::vector<engine::Ref<engine::Renderer>> renderers;
    // True: the first enabling leaves the pieces as they are.
    bool _willWorkFirstTime = false;

    void ChangeMaterial(std::int32_t level, int index);
    void SetRigidbodiesKinematic();
    void RePositionPieces();

    void OnEnable() override;
};

}  // namespace Morvane::Morvane::Soap
