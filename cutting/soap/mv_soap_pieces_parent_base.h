#pragma once
// A slice of soap: the component on the slice's root, whose direct children are its pieces,
// each a rigid body resting kinematic with a collider on the cuttable layer. The knife cuts
// pieces through it: a cut piece pops up, falls, pays its price and moves off the cuttable
// layer. When all but two pieces are cut the rest fall, the slice says it is done, and it
// switches itself off nine seconds (real time) later.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"

namespace Game::Morvane {
class IncomeUpgradeData;
namespace Soap::PiecesParent {
class MVPiecesPriceData;
}
}  // namespace Game::Morvane

namespace Morvane::Morvane::Soap {

class MVSoapPiecesParentBase : public engine::Component {
  public:
    // Seconds (real time) a finished slice stays on.
    static constexpr float kDisableDelay = 9;
    // Pieces left uncut when a slice counts as finished.
    static constexpr int kPiecesLeftAtFinish = 2;

    engine::CallbackList<> OnSoapSlicesCut;
    // The pieces, in piece order; collected from the hierarchy when either list is empty.
    std::vector<engine::Ref<engine::Rigidbody>> soapPiecesRigidbodies;
    std::vector<engine::Ref<engine::Collider>> soapPiecesColliders;
    bool canCut = false;
    bool cleaned = false;
    std::int32_t soapPiecesCount = 0;
    std::int32_t cutSoapPiecesCount = 0;

    void SetSoapLevel(std::int32_t level);
    // Builds the look-up table of the listed pieces and the room for their pop-ups now, when
    // the slice is made, so that switching it on for the first time allocates none of it.
    void PreparePieces();
    void set_CanCut(bool value) { canCut = value; }
    // Detaches and pays the piece of `col`, if it is an uncut piece of this slice and the
    // slice is open; then finishes the slice if at most two pieces are left.
    void CutPiece(engine::Collider& col);
    // The object goes to the cuttable layer, or to the layer of cut pieces.
    static void SetLayerMask(engine::GameObject& object, bool setCutPiecesLayer);
    // The layer SetLayerMask puts an object on, for callers moving many pieces at once.
    static int PieceLayer(bool setCutPiecesLayer);

    std::int32_t soapLevel() const { return _soapLevel; }
    float pricePerPiece() const { return _pricePerPiece; }
    bool IsUncut(const engine::Collider& col) const;
    // The prepared pop-up offset of a piece (zero when none is prepared).
    engine::Vec3 PopUpOffset(const engine::Rigidbody& body) const;
    const engine::Tween& disableTween() const { return _disableTween; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    MVSoapPiecesParentBase() = default;

  private:
    // The pop-up a piece makes when it is cut: an offset drawn when the slice is enabled, the
    // move made at the cut.
    struct PopUpMove {
        engine::Vec3 offset;
        engine::Tween tween;
    };

    void CollectPieces();
    void BuildUncutPieces();
    // Whether the look-up table was built from the colliders listed now.
    bool IndexedPiecesHold() const;
    void IndexPieces();
    void MakeRoomForPopUps();
    void PreparePopUps();
    // The place of `col` in the piece lists, or -1 when it is no piece of this slice.
    int PieceOf(const engine::Collider& col) const;
    void PayPiece(engine::Rigidbody& body);
    void PopUp(std::size_t piece);
    void FinishSlice();
    // The pieces not cut yet, in the slice's own order of pieces (the order they were filed
    // in): what is done to each (random pop-ups, waking) must not depend on where the
    // pieces happen to sit in memory, or the same seed would play differently.
    template <class Visit>
    void ForEachUncutPiece(Visit&& visit);

    // Per piece, by its place in the lists. A slice is switched on again and again from the
    // pool, by the hundred at full speed: these keep their room, so switching on allocates
    // nothing.
    std::vector<std::uint8_t> _uncut;
    std::vector<PopUpMove> _popUps;
    std::vector<std::uint8_t> _hasPopUp;
    int _popUpCount = 0;
    // (collider, place) sorted by collider, for the knife's look-ups, built from the colliders
    // listed in _indexedColliders; each piece's first place is marked in _firstPlaces.
    std::vector<std::pair<const engine::Collider*, int>> _pieceByCollider;
    std::vector<const engine::Collider*> _indexedColliders;
    std::vector<std::uint8_t> _firstPlaces;
    std::int32_t _indexedPieceCount = 0;
    engine::Tween _disableTween;
    Game::Morvane::IncomeUpgradeData* _incomeData = nullptr;
    const Game::Morvane::Soap::PiecesParent::MVPiecesPriceData* _piecesPriceData = nullptr;
    std::int32_t _soapLevel = 1;
    float _pricePerPiece = 1;
};

// The slices a bar owns; each is cut once.
class MVSingleUseSoapPiecesParentBase : public MVSoapPiecesParentBase {};

}  // namespace Morvane::Morvane::Soap
