/*
 * Runs a slice from switching on to switching off. Enabling indexes its colliders, marks the
 * pieces uncut and draws their pop-up offsets; each cut then looks up the collider, pays, pops the
 * piece up and clears its mark, until few enough are left and the slice finishes. The bodies,
 * colliders, marks and pop-ups are parallel lists sharing one index, the piece's place, so they
 * must stay the same length and order. Opening the slice through canCut is left to its user, as
 * enabling does not do it.
 */
#include "cutting/soap/mv_soap_pieces_parent_base.h"

#include <algorithm>
#include <bit>

#include "cutting/morvane_game_manager.h"
#include "cutting/soap/mv_pieces_price_data.h"
#include "economy/decimal_money_controller.h"
#include "economy/morvane_data.h"
#include "feedback/vibration.h"
#include "foundation/events/coin_events.h"
#include "platform/debug.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"

namespace Morvane::Morvane::Soap {

namespace {

constexpr float kCutVibrationSpacing = 0.09f;
constexpr float kPopUpMinHeight = 0.175f;
constexpr float kPopUpMaxHeight = 0.375f;
constexpr float kPopUpSpread = 0.04f;
constexpr float kPopUpDuration = 0.085f;

// The layer of a one-layer mask: the position of its highest set bit.
int LayerOf(std::uint32_t mask) {
    // A mask with only bit 8 set is 256, whose bit width is 9, giving layer 8. An empty mask gives
    // -1.
    return static_cast<int>(std::bit_width(mask)) - 1;
}

// Walks the hierarchy depth first and skips an inactive object with everything below it. The two
// lists pair up by index only if each object that has a collider also has a body, since nothing
// else ties them together.
void CollectFrom(engine::GameObject& object, std::vector<engine::Ref<engine::Rigidbody>>& bodies,
                 std::vector<engine::Ref<engine::Collider>>& colliders) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (auto* collider = object.GetComponent<engine::Collider>()) {
        colliders.emplace_back(collider);
    }
    if (auto* body = object.GetComponent<engine::Rigidbody>()) {
        bodies.emplace_back(body);
    }
    for (const auto& child : object.children()) {
        CollectFrom(*child, bodies, colliders);
    }
}

}  // namespace

// Levels count from 1 and the price table from 0, so level 1 reads entry 0. The price is kept in a
// field, so a cut needs no table look-up; a change of table takes effect at the next call.
void MVSoapPiecesParentBase::SetSoapLevel(std::int32_t level) {
    _soapLevel = level;
    // The core's own table when it has one (the VIP core pays more), else the game's.
    const auto* core = ::Morvane::Morvane::MorvaneGameManager::IsNull()
                           ? nullptr
                           : ::Morvane::Morvane::MorvaneGameManager::Instance()->piecesPriceData;
    _piecesPriceData = core ? core : &MorvaneDataSo::MVPiecesPriceData();
    _pricePerPiece = _piecesPriceData->GetPrice(level - 1);
}

int MVSoapPiecesParentBase::PieceLayer(bool setCutPiecesLayer) {
    const Game::Morvane::LayerMaskData& masks = MorvaneDataSo::LayerMaskData();
    return LayerOf(setCutPiecesLayer ? masks.pieceLayerMask : masks.defaultLayerMask);
}

void MVSoapPiecesParentBase::SetLayerMask(engine::GameObject& object, bool setCutPiecesLayer) {
    object.set_layer(PieceLayer(setCutPiecesLayer));
}

engine::Vec3 MVSoapPiecesParentBase::PopUpOffset(const engine::Rigidbody& body) const {
    for (std::size_t i = 0; i < soapPiecesRigidbodies.size() && i < _hasPopUp.size(); ++i) {
        if (soapPiecesRigidbodies[i].get() == &body && _hasPopUp[i]) {
            return _popUps[i].offset;
        }
    }
    return {};
}

int MVSoapPiecesParentBase::PieceOf(const engine::Collider& col) const {
    // Places start at 0, so a key with place -1 sorts before every entry of the same collider. The
    // search therefore lands on the collider's lowest place, the one marked in _firstPlaces, even
    // when it is listed twice.
    auto found = std::lower_bound(_pieceByCollider.begin(), _pieceByCollider.end(),
                                  std::pair<const engine::Collider*, int>{&col, -1});
    return found != _pieceByCollider.end() && found->first == &col ? found->second : -1;
}

bool MVSoapPiecesParentBase::IsUncut(const engine::Collider& col) const {
    int piece = PieceOf(col);
    return piece >= 0 && _uncut[static_cast<std::size_t>(piece)];
}

// The order matters: the pop-ups are drawn for the pieces that BuildUncutPieces has just marked
// and counted. canCut and cleaned are not touched here and keep their values from the last use
// until someone sets them.
void MVSoapPiecesParentBase::OnEnable() {
    _incomeData = static_cast<Game::Morvane::IncomeUpgradeData*>(
        MorvaneDataSo::GetUpgradeDataByType(::Morvane::UpgradeType::Income));
    BuildUncutPieces();
    PreparePopUps();
    cutSoapPiecesCount = 0;
}

// Listeners last for one use of the slice, so they must be added again after it is switched on
// again. Killing the timer keeps an earlier finish from switching off a slice that is already back
// in use.
void MVSoapPiecesParentBase::OnDisable() {
    OnSoapSlicesCut.RemoveAllListeners();
    _disableTween.Kill();
}

void MVSoapPiecesParentBase::CollectPieces() {
    soapPiecesRigidbodies.clear();
    soapPiecesColliders.clear();
    CollectFrom(*gameObject(), soapPiecesRigidbodies, soapPiecesColliders);
}

void MVSoapPiecesParentBase::BuildUncutPieces() {
    if (soapPiecesRigidbodies.empty() || soapPiecesColliders.empty()) {
        CollectPieces();
    }
    if (soapPiecesRigidbodies.size() != soapPiecesColliders.size()) {
        Debug::LogError("Cut Soap Colliders and Rigidbodies are not the same count");
        return;
    }
    // A pooled slice comes back with the same pieces time after time: the look-up table is
    // sorted again only when the pieces changed.
    if (!IndexedPiecesHold()) {
        IndexPieces();
    }
    // Starts from the first places rather than from all ones, so a repeated or null collider is
    // never counted as a piece still to cut.
    _uncut = _firstPlaces;
    soapPiecesCount = _indexedPieceCount;
    MakeRoomForPopUps();
}

void MVSoapPiecesParentBase::PreparePieces() {
    if (soapPiecesRigidbodies.size() != soapPiecesColliders.size()) {
        return;  // told when it is switched on
    }
    IndexPieces();
    // The copy into _uncut at the first enable then fits the room reserved here.
    _uncut.reserve(_firstPlaces.size());
    MakeRoomForPopUps();
}

void MVSoapPiecesParentBase::MakeRoomForPopUps() {
    std::size_t count = soapPiecesColliders.size();
    if (_popUps.size() != count) {
        _popUps.resize(count);
        _hasPopUp.assign(count, 0);
        // Zeroing the count makes PreparePopUps draw offsets again, since it no longer equals the
        // number of pieces.
        _popUpCount = 0;
    }
}

bool MVSoapPiecesParentBase::IndexedPiecesHold() const {
    if (_indexedColliders.size() != soapPiecesColliders.size()) {
        return false;
    }
    // The order is compared as well as the contents, because the table stores places: the same
    // colliders in another order need a new table.
    for (std::size_t i = 0; i < _indexedColliders.size(); ++i) {
        if (soapPiecesColliders[i].get() != _indexedColliders[i]) {
            return false;
        }
    }
    return true;
}

void MVSoapPiecesParentBase::IndexPieces() {
    std::size_t count = soapPiecesColliders.size();
    _indexedColliders.clear();
    _pieceByCollider.clear();
    _indexedColliders.reserve(count);
    _pieceByCollider.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Collider* collider = soapPiecesColliders[i].get();
        _indexedColliders.push_back(collider);
        if (collider) {
            _pieceByCollider.emplace_back(collider, static_cast<int>(i));
        }
    }
    // Pairs sort by collider and then by place, which puts repeats side by side with the lowest
    // place first. A collider listed at places 2 and 5 gets its mark at 2, while 5 stays 0 and
    // adds nothing to the count.
    std::sort(_pieceByCollider.begin(), _pieceByCollider.end());
    _firstPlaces.assign(count, 0);
    _indexedPieceCount = 0;
    // A collider listed twice is one piece, at its first place.
    for (std::size_t k = 0; k < _pieceByCollider.size(); ++k) {
        if (k == 0 || _pieceByCollider[k].first != _pieceByCollider[k - 1].first) {
            _firstPlaces[static_cast<std::size_t>(_pieceByCollider[k].second)] = 1;
            ++_indexedPieceCount;
        }
    }
}

template <class Visit>
void MVSoapPiecesParentBase::ForEachUncutPiece(Visit&& visit) {
    for (std::size_t i = 0; i < soapPiecesColliders.size() && i < _uncut.size(); ++i) {
        engine::Rigidbody* body = soapPiecesRigidbodies[i].get();
        // A piece without a body is passed over here, though it still counts in soapPiecesCount.
        if (soapPiecesColliders[i] && _uncut[i] && body) {
            visit(*body, i);
        }
    }
}

void MVSoapPiecesParentBase::PreparePopUps() {
    // A pop-up still running from the last use would go on moving its piece after the slice is
    // back.
    for (PopUpMove& move : _popUps) {
        move.tween.Kill();
    }
    // When every piece has its offset from an earlier enable, the offsets are kept and no random
    // numbers are drawn.
    if (_popUpCount == soapPiecesCount) {
        return;
    }
    std::fill(_hasPopUp.begin(), _hasPopUp.end(), 0);
    _popUpCount = 0;
    engine::RandomGenerator& random = engine().random();
    ForEachUncutPiece([&](engine::Rigidbody&, std::size_t piece) {
        float rise = random.Range(kPopUpMinHeight, kPopUpMaxHeight);
        engine::Vec2 spread = random.InsideUnitCircle();
        // The piece rises by 0.175 to 0.375 and drifts sideways by at most 0.04, as the random
        // point lies within a circle of radius 1.
        engine::Vec3 offset = engine::Vec3::Up() * rise +
                              engine::Vec3{kPopUpSpread * spread.x, 0, kPopUpSpread * spread.y};
        _popUps[piece].offset = offset;
        _hasPopUp[piece] = 1;
        ++_popUpCount;
    });
}

// A collider that is unknown or already cut changes nothing, so repeated touches by the knife pay
// once. Paying comes before the pop-up, so the coin event carries the position the piece had when
// cut.
void MVSoapPiecesParentBase::CutPiece(engine::Collider& col) {
    if (canCut) {
        int found = PieceOf(col);
        if (found >= 0 && _uncut[static_cast<std::size_t>(found)]) {
            auto piece = static_cast<std::size_t>(found);
            Vibration::Instance()->PlayByTime(kCutVibrationSpacing, Vibration::TypeOfVib::Light);
            if (engine::Rigidbody* body = soapPiecesRigidbodies[piece].get()) {
                PayPiece(*body);
                PopUp(piece);
            }
            ++cutSoapPiecesCount;
            _uncut[piece] = 0;
            SetLayerMask(*col.gameObject(), false);
        }
    }
    // With 40 pieces the slice finishes at the 38th cut. The cleaned flag keeps the cuts after
    // that from finishing it again.
    if (!cleaned && cutSoapPiecesCount >= soapPiecesCount - kPiecesLeftAtFinish) {
        FinishSlice();
    }
}

void MVSoapPiecesParentBase::PayPiece(engine::Rigidbody& body) {
    // Once it is no longer kinematic, the body is moved by physics and can fall.
    body.set_isKinematic(false);
    engine::Vec3 position = body.position();
    float income = _incomeData ? _incomeData->ActiveIncome() : 1;
    std::int32_t coins = MVDecimalMoneyController::Instance()->AddMoney(income * _pricePerPiece);
    Core::Events::VN_Events_Coin_CoinCollectEvent::Send(position, coins);
}

void MVSoapPiecesParentBase::PopUp(std::size_t piece) {
    if (piece >= _hasPopUp.size() || !_hasPopUp[piece]) {
        return;
    }
    engine::Rigidbody& body = *soapPiecesRigidbodies[piece];
    PopUpMove& move = _popUps[piece];
    move.tween.Kill();
    // The move is relative to where the piece stands at the time, so a stored offset serves again
    // on later uses.
    move.tween =
        engine::TweenLocalPosition(*body.transform(), move.offset, kPopUpDuration).SetRelative();
}

void MVSoapPiecesParentBase::FinishSlice() {
    // Set before the listeners run, so a cut made from inside one of them cannot finish the slice
    // a second time.
    cleaned = true;
    // The pieces let go here keep their uncut mark, so while canCut holds, touching one still pays
    // for it.
    ForEachUncutPiece([](engine::Rigidbody& body, std::size_t) { body.set_isKinematic(false); });
    // The call has this slice as its target, so it never runs once the slice is gone; and
    // switching the slice off kills it.
    _disableTween = engine()
                        .Subsystem<engine::TweenManager>()
                        .DelayedCall(
                            kDisableDelay, [this] { gameObject()->SetActive(false); }, true)
                        .SetTarget(this);
    // Comes last so that the timer is already stored: a listener that switches the slice off gets
    // it killed by OnDisable.
    OnSoapSlicesCut.Invoke();
}

}  // namespace Morvane::Morvane::Soap
