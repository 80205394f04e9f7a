#include "cutting/soap/mv_soap_pieces_parent_base.h"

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
    int count = 0;
    while (mask != 0) {
        mask >>= 1;
        ++count;
    }
    return count - 1;
}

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

void MVSoapPiecesParentBase::SetSoapLevel(std::int32_t level) {
    _soapLevel = level;
    // The core's own table when it has one (the VIP core pays more), else the game's.
    const auto* core = ::Morvane::Morvane::MorvaneGameManager::IsNull()
                           ? nullptr
                           : ::Morvane::Morvane::MorvaneGameManager::Instance()->piecesPriceData;
    _piecesPriceData = core ? core : &MorvaneDataSo::MVPiecesPriceData();
    _pricePerPiece = _piecesPriceData->GetPrice(level - 1);
}

void MVSoapPiecesParentBase::SetLayerMask(engine::GameObject& object, bool setCutPiecesLayer) {
    const Game::Morvane::LayerMaskData& masks = MorvaneDataSo::LayerMaskData();
    object.set_layer(LayerOf(setCutPiecesLayer ? masks.pieceLayerMask : masks.defaultLayerMask));
}

engine::Vec3 MVSoapPiecesParentBase::PopUpOffset(const engine::Rigidbody& body) const {
    auto found = _cutSoapTweenDictionary.find(&body);
    return found == _cutSoapTweenDictionary.end() ? engine::Vec3{} : found->second.offset;
}

void MVSoapPiecesParentBase::OnEnable() {
    _incomeData = static_cast<Game::Morvane::IncomeUpgradeData*>(
        MorvaneDataSo::GetUpgradeDataByType(::Morvane::UpgradeType::Income));
    BuildUncutPieces();
    PreparePopUps();
    cutSoapPiecesCount = 0;
}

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
    _cutSoapRigidbodiesDictionary.clear();
    for (std::size_t i = 0; i < soapPiecesColliders.size(); ++i) {
        if (const engine::Collider* collider = soapPiecesColliders[i].get()) {
            _cutSoapRigidbodiesDictionary.emplace(collider, soapPiecesRigidbodies[i]);
        }
    }
    soapPiecesCount = static_cast<std::int32_t>(_cutSoapRigidbodiesDictionary.size());
}

template <class Visit>
void MVSoapPiecesParentBase::ForEachUncutPiece(Visit&& visit) {
    for (const engine::Ref<engine::Collider>& collider : soapPiecesColliders) {
        auto found = _cutSoapRigidbodiesDictionary.find(collider.get());
        if (collider && found != _cutSoapRigidbodiesDictionary.end() && found->second) {
            visit(*found->second);
        }
    }
}

void MVSoapPiecesParentBase::PreparePopUps() {
    if (_cutSoapTweenDictionary.size() == _cutSoapRigidbodiesDictionary.size()) {
        for (auto& [body, move] : _cutSoapTweenDictionary) {
            move.tween.Kill();
        }
        return;
    }
    for (auto& [body, move] : _cutSoapTweenDictionary) {
        move.tween.Kill();
    }
    _cutSoapTweenDictionary.clear();
    engine::RandomGenerator& random = engine().random();
    ForEachUncutPiece([&](engine::Rigidbody& body) {
        float rise = random.Range(kPopUpMinHeight, kPopUpMaxHeight);
        engine::Vec2 spread = random.InsideUnitCircle();
        engine::Vec3 offset = engine::Vec3::Up() * rise +
                              engine::Vec3{kPopUpSpread * spread.x, 0, kPopUpSpread * spread.y};
        _cutSoapTweenDictionary[&body] = PopUpMove{offset, {}};
    });
}

void MVSoapPiecesParentBase::CutPiece(engine::Collider& col) {
    if (canCut) {
        auto found = _cutSoapRigidbodiesDictionary.find(&col);
        if (found != _cutSoapRigidbodiesDictionary.end()) {
            Vibration::Instance()->PlayByTime(kCutVibrationSpacing, Vibration::TypeOfVib::Light);
            if (engine::Rigidbody* body = found->second.get()) {
                PayPiece(*body);
                PopUp(*body);
            }
            ++cutSoapPiecesCount;
            _cutSoapRigidbodiesDictionary.erase(found);
            SetLayerMask(*col.gameObject(), false);
        }
    }
    if (!cleaned && cutSoapPiecesCount >= soapPiecesCount - kPiecesLeftAtFinish) {
        FinishSlice();
    }
}

void MVSoapPiecesParentBase::PayPiece(engine::Rigidbody& body) {
    body.set_isKinematic(false);
    engine::Vec3 position = body.position();
    float income = _incomeData ? _incomeData->ActiveIncome() : 1;
    std::int32_t coins = MVDecimalMoneyController::Instance()->AddMoney(income * _pricePerPiece);
    Core::Events::VN_Events_Coin_CoinCollectEvent::Send(position, coins);
}

void MVSoapPiecesParentBase::PopUp(engine::Rigidbody& body) {
    auto found = _cutSoapTweenDictionary.find(&body);
    if (found == _cutSoapTweenDictionary.end()) {
        return;
    }
    PopUpMove& move = found->second;
    move.tween.Kill();
    move.tween =
        engine::TweenLocalPosition(*body.transform(), move.offset, kPopUpDuration).SetRelative();
}

void MVSoapPiecesParentBase::FinishSlice() {
    cleaned = true;
    ForEachUncutPiece([](engine::Rigidbody& body) { body.set_isKinematic(false); });
    engine::Ref<engine::GameObject> slice(gameObject());
    _disableTween = engine()
                        .Subsystem<engine::TweenManager>()
                        .DelayedCall(
                            kDisableDelay,
                            [slice] {
                                if (slice) {
                                    slice->SetActive(false);
                                }
                            },
                            true)
                        .SetTarget(this);
    OnSoapSlicesCut.Invoke();
}

}  // namespace Morvane::Morvane::Soap
