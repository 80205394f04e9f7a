/*
 * Drives the bar in one slot from its creation until it is cleared. Cutting a slice only sets a
 * flag through the slice's event; OnCutStart(), called when the knife passes back, acts on it. The
 * bar's own slices are followed by a real rise, which lifts the whole bar. The perfect slice and
 * the pooled ones are followed by a virtual rise, which slides the lower part and then brings up
 * another pooled slice, so the cycle repeats. Clear() only switches the old bar off, and a later
 * OnCutStart() destroys it.
 */
#include "cutting/soap/mv_soap_controller.h"

#include "cutting/camera/camera_manager.h"
#include "cutting/knife/knife_controller.h"
#include "cutting/materials/material_changer.h"
#include "cutting/morvane_game_manager.h"
#include "cutting/pool/mv_objects_pool.h"
#include "cutting/soap/mv_reuseable_soap_pieces_parent.h"
#include "cutting/soap/mv_soap.h"
#include "cutting/soap/mv_soap_controller_data.h"
#include "cutting/soap/mv_soap_pieces_parent_base.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"

namespace Game::Morvane::Soap {

using ::Morvane::Morvane::MorvaneGameManager;
using ::Morvane::Morvane::Soap::MvReuseableSoapPiecesParent;
using ::Morvane::Morvane::Soap::MVSoap;
using ::Morvane::Morvane::Soap::MVSoapPiecesParentBase;

namespace {
const MVSoapControllerData kNoData;
// A merged bar starts this narrow and deep, and grows to full size.
constexpr float kMergeStartWidth = 0.7f;
}  // namespace

// Without an asset, as after Clear(), this gives the default data, so callers can read fields
// without a null check.
const MVSoapControllerData& MVSoapController::Data() const {
    return soapControllerData ? soapControllerData->soapControllerData : kNoData;
}

void MVSoapController::OnEnable() {
    _gameManager = MorvaneGameManager::Instance();
}

void MVSoapController::Start() {
    _pool = PoolSystem::MVObjectsPool::Instance();
}

// Covers a call that comes before Start() has stored the pool.
PoolSystem::MVObjectsPool& MVSoapController::Pool() {
    if (!_pool) {
        _pool = PoolSystem::MVObjectsPool::Instance();
    }
    return *_pool;
}

// Without a template this returns before it changes the slot. A template that lacks an MVSoap has
// its new copy destroyed again, and the slot is left without a bar.
void MVSoapController::CreateSoap(bool addSoap, bool mergeAdd, engine::Vec3 mergePoint) {
    const MVSoapControllerData& data = Data();
    engine::PrefabPtr templ = data.soapTemplate.Get();
    if (!templ) {
        return;
    }
    _riseCount = 0;
    engine::GameObject* bar = engine().Instantiate(*templ, transform());
    engine::Vec3 start = data.firstSoapSpawnPosition;
    if (addSoap) {
        // An added bar begins kAddRiseDepth below its place and is lifted by PlaceNewSoap(); a
        // merged one is moved to its own start there.
        start += engine::Vec3{0, -kAddRiseDepth, 0};
    }
    bar->transform()->set_localPosition(start);
    bar->transform()->set_rotation(engine::Quat::Identity());
    soap = bar->GetComponent<MVSoap>();
    if (!soap) {
        engine::log::Error("SOAP: [" + templ->name() + "] the bar template has no MVSoap");
        engine().Destroy(bar);
        return;
    }
    SubscribeEvents();
    soap->SetSoapLevel(data.level);
    gameObject()->SetActive(true);
    if (soap->materialChanger) {
        soap->materialChanger->ChangeMaterial(data.level, controllerIndex);
    }
    // This must follow the material change: it keeps the material the renderer has now, and that
    // is the one the virtual rises scroll.
    soap->SetNewMaterial();
    _soapTransform = soap->transform();
    PlaceNewSoap(addSoap, mergeAdd, mergePoint);
    // Flags left from the previous bar would make the next knife pass raise this one before it was
    // cut.
    _isASingleSliceCut = false;
    _isReusableSliceCut = false;
    OpenSlice(0);
    _singleUseCutCount = 0;
}

// The bar is placed at once when it is not an added one, rises from below when it is added, or
// grows at the merge point when it comes from a merge.
void MVSoapController::PlaceNewSoap(bool addSoap, bool mergeAdd, engine::Vec3 mergePoint) {
    const MVSoapControllerData& data = Data();
    if (!addSoap) {
        _soapTransform->set_localPosition(data.firstSoapSpawnPosition);
    } else if (!mergeAdd) {
        engine::Ref<MVSoapController> self(this);
        engine::TweenLocalPosition(*_soapTransform, data.firstSoapSpawnPosition, kAddRiseTime)
            .SetEase(engine::Ease::OutSine)
            .OnComplete([self] {
                if (self) {
                    self->LandRisenSoap();
                }
            });
    } else {
        PlaceMergedSoap(mergePoint);
    }
}

// Widens the bar by half of what it loses in height. A landingSquash of 0.2 scales it to (1.1,
// 0.8, 1.1) in a quarter of landingSeconds, and the remaining three quarters bounce it back to
// full size. Zero or less in either value turns the effect off.
void MVSoapController::LandRisenSoap() {
    const MVSoapControllerData& data = Data();
    if (!_soapTransform || data.landingSquash <= 0 || data.landingSeconds <= 0) {
        return;
    }
    engine::Transform& bar = *_soapTransform;
    float squash = data.landingSquash;
    engine::Tweens()
        .NewSequence()
        .Append(engine::TweenScale(bar, {1 + squash * 0.5f, 1 - squash, 1 + squash * 0.5f},
                                   data.landingSeconds * 0.25f)
                    .SetEase(engine::Ease::OutQuad))
        .Append(engine::TweenScale(bar, engine::Vec3::One(), data.landingSeconds * 0.75f)
                    .SetEase(engine::Ease::OutBounce))
        .SetTarget(&bar);
}

void MVSoapController::PlaceMergedSoap(engine::Vec3 mergePoint) {
    const MVSoapControllerData& data = Data();
    engine::Transform& bar = *_soapTransform;
    bar.set_localPosition(data.firstSoapSpawnPosition);
    // The bar is put at its home first to read the world height there; only x and z then come from
    // the merge point.
    float height = bar.position().y;
    bar.set_position({mergePoint.x, height, mergePoint.z});
    bar.set_localScale({kMergeStartWidth, 1, kMergeStartWidth});
    engine::Ref<MVSoapController> self(this);
    // Growing takes twice mergeTime and the trip home as long again, so a mergeTime of 0.4 makes
    // 1.6 seconds in all.
    engine::TweenScale(bar, engine::Vec3::One(), 2 * data.mergeTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (self) {
                self->CarryMergedSoapHome();
            }
        });
}

void MVSoapController::CarryMergedSoapHome() {
    if (!_soapTransform) {
        return;
    }
    float time = 2 * Data().mergeTime;
    // Across the table only: the bar already stands at its height, and the knife may cut it on
    // the way, so its rises must not be undone by this move.
    engine::Transform& bar = *_soapTransform;
    engine::Vec3 home = Data().firstSoapSpawnPosition;
    engine()
        .Subsystem<engine::TweenManager>()
        .To(
            [&bar] {
                engine::Vec3 p = bar.localPosition();
                return engine::Vec2{p.x, p.z};
            },
            [&bar](engine::Vec2 v) {
                bar.set_localPosition({v.x, bar.localPosition().y, v.y});
            },
            engine::Vec2{home.x, home.z}, time, &bar)
        .SetEase(engine::Ease::InOutSine);
    // The camera change lasts as long as the bar's trip, and the knife call below waits for the
    // same time.
    Core::VN_CameraSystem_CameraManager::Instance()->ChangeCamera(Core::CameraCode::Main, time);
    engine()
        .Subsystem<engine::TweenManager>()
        .DelayedCall(
            time,
            [this] {
                MorvaneGameManager* manager = _gameManager.get();
                if (manager && manager->knifeController) {
                    manager->knifeController->SetKnifeGfx(false);
                }
            },
            true)
        .SetTarget(this);
}

// An index past the bar's own slices means the perfect slice. With three of them, cut counts 1 and
// 2 open the second and third slice, and count 3 opens the perfect one.
void MVSoapController::OpenSlice(int index) {
    if (!soap) {
        return;
    }
    const auto& slices = soap->singleUseSlices;
    MVSoapPiecesParentBase* slice = nullptr;
    if (index >= 0 && static_cast<std::size_t>(index) < slices.size()) {
        slice = slices[static_cast<std::size_t>(index)].get();
    } else {
        slice = soap->perfectSlice.get();
    }
    if (slice) {
        slice->canCut = true;
    }
}

// Each flag is cleared before its rise starts, so one cut leads to one rise however often the
// knife passes. With no cut since the last pass, only a waiting old bar is dealt with.
void MVSoapController::OnCutStart() {
    if (!soapControllerData) {
        return;
    }
    if (_isASingleSliceCut) {
        _isASingleSliceCut = false;
        RiseSoap();
        // The cut count has already gone up in the event, so it is the index of the next slice
        // down.
        OpenSlice(_singleUseCutCount);
    }
    if (_isReusableSliceCut) {
        _isReusableSliceCut = false;
        VirtualRiseSoap();
    }
    if (MVSoap* old = exSoap.get()) {
        // The reference is dropped before the bar is destroyed, so the slot does not hold on to a
        // bar that is going away.
        exSoap.reset();
        old->DestroySoap();
    }
}

// Lifts the bar by the gap between the finished slice and the next one, which brings the next
// slice to the height the finished one had.
void MVSoapController::RiseSoap() {
    if (!soap || !_soapTransform) {
        return;
    }
    float gap = soap->GetRiseGap(_riseCount).y;
    // The finished slices must be off the bar before the tween starts, or their loose pieces would
    // be lifted with it.
    soap->LetGoOfFinishedSlices(*transform());
    // The move is relative to the bar's present height. The rise count goes up only on completion,
    // so until then it still names the gap being closed.
    _riseSoapTween = engine::TweenLocalPositionY(*_soapTransform, gap, Data().riseUpTime)
                         .SetRelative()
                         .SetEase(engine::Ease::InOutSine)
                         .SetTimeScale(_activeSoapRiseSpeed)
                         .OnComplete([this] { ++_riseCount; });
}

// The bar itself stays where it is; only its lower part slides up to the soapUpTransform mark. The
// rest of the step follows in BringUpPooledSlice() when the slide is done.
void MVSoapController::VirtualRiseSoap() {
    if (!soap || !soap->bottomSoapTransform || !soap->soapUpTransform) {
        return;
    }
    engine::Ref<MVSoapController> self(this);
    _virtualRiseSoapTween =
        engine::TweenLocalPosition(*soap->bottomSoapTransform,
                                   soap->soapUpTransform->localPosition(), Data().riseUpTime)
            .SetEase(engine::Ease::InOutSine)
            .SetTimeScale(_activeSoapRiseSpeed)
            .OnComplete([self] {
                if (self) {
                    self->BringUpPooledSlice();
                }
            });
}

// Ends a virtual rise in one go: the lower part jumps back to its low mark, the texture moves one
// step, and a pooled slice takes the perfect slice's place. Without a reusable template it stops
// after the texture step.
void MVSoapController::BringUpPooledSlice() {
    if (!soap || !_soapTransform) {
        return;
    }
    MVSoap& bar = *soap;
    if (bar.soapDownTransform) {
        bar.bottomSoapTransform->set_localPosition(bar.soapDownTransform->localPosition());
    }
    bar.ChangeMaterialTiling();
    if (!bar.reusableSliceTemplate) {
        return;
    }
    engine::GameObject* slice = Pool().GetFromPool(*bar.reusableSliceTemplate);
    auto* pieces = slice->GetComponent<MvReuseableSoapPiecesParent>();
    if (!pieces) {
        engine::log::Error("SOAP: [" + slice->name() + "] the pooled slice has no pieces parent");
        return;
    }
    _reusableSliceParent = pieces;
    _reusableSliceParentTransform = slice->transform();
    const MVSoapControllerData& data = Data();
    pieces->SetSoapLevel(data.level);
    pieces->ChangeMaterial(data.level, controllerIndex);
    // The bar has to note the slice, because SendSlicesToPool() gives back only the ones on this
    // list.
    bar.AddPoolsReusableSlice(slice);
    // Off first: a copy left switched on under a cleared bar would wake on the move.
    slice->SetActive(false);
    slice->transform()->SetParent(_soapTransform.get(), false);
    if (bar.perfectSlice) {
        slice->transform()->set_localPosition(bar.perfectSlice->transform()->localPosition());
    }
    pieces->canCut = true;
    // Switching on comes after the parent, place and canCut are set, because it runs the slice's
    // OnEnable(), which puts the pieces back.
    slice->SetActive(true);
    // A pooled slice reports to the same handler as the perfect slice, so cutting it asks for the
    // next virtual rise.
    pieces->OnSoapSlicesCut.AddListener(this, &MVSoapController::OnSecondSoapSlicesCut);
}

// Draws the bar back before sending it to the target, at an unchanged height. From x 2 to a target
// of x 0 it first goes to 3, half the distance the other way, then to 0. Each leg takes half of
// mergeTime, and onComplete is called after the second, but not if the bar is gone by then.
void MVSoapController::MergeMove(engine::Vec3 position, std::function<void()> onComplete) {
    if (!_soapTransform) {
        return;
    }
    engine::Transform& bar = *_soapTransform;
    engine::Vec3 current = bar.position();
    engine::Vec3 target{position.x, current.y, position.z};
    float half = Data().mergeTime * 0.5f;
    engine::Ref<engine::Transform> barRef(&bar);
    engine::TweenPosition(bar, current + (current - target) * 0.5f, half)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([barRef, target, half, onComplete = std::move(onComplete)]() mutable {
            if (!barRef) {
                return;
            }
            engine::TweenPosition(*barRef, target, half)
                .SetEase(engine::Ease::InOutSine)
                .OnComplete([onComplete = std::move(onComplete)] {
                    if (onComplete) {
                        onComplete();
                    }
                });
        });
}

// Empties the slot. The rises are stopped and the listeners removed while the bar is still known,
// since both it and its transform are forgotten at the end.
void MVSoapController::Clear() {
    soapControllerData = nullptr;
    _riseSoapTween.Kill();
    _virtualRiseSoapTween.Kill();
    UnsubscribeSoapEvents();
    if (MVSoap* bar = soap.get()) {
        if (MVSoap* older = exSoap.get(); older && older != bar) {
            // Cleared twice before the knife came by: the older bar has waited long enough.
            older->DestroySoap();
        }
        // The bar is kept switched off until the knife next comes by, when OnCutStart() destroys
        // it and returns its pooled slices.
        exSoap = bar;
        bar->gameObject()->SetActive(false);
    }
    soap.reset();
    _soapTransform.reset();
    gameObject()->SetActive(false);
}

// The factor is stored for rises yet to start and also given to the two that may be running, so a
// tap in mid-rise takes effect at once.
void MVSoapController::SetSpeedUpValue(float speed) {
    _activeSoapRiseSpeed = speed;
    _riseSoapTween.SetTimeScale(speed);
    _virtualRiseSoapTween.SetTimeScale(speed);
}

// The bar's own slices and the perfect slice get different handlers, because the first kind leads
// to a real rise and the second to a virtual one.
void MVSoapController::SubscribeEvents() {
    if (!soap) {
        return;
    }
    for (const auto& slice : soap->singleUseSlices) {
        if (slice) {
            slice->OnSoapSlicesCut.AddListener(this, &MVSoapController::OnSingleUseSoapSlicesCut);
        }
    }
    if (soap->perfectSlice) {
        soap->perfectSlice->OnSoapSlicesCut.AddListener(this,
                                                        &MVSoapController::OnSecondSoapSlicesCut);
    }
}

void MVSoapController::UnsubscribeEvents() {
    UnsubscribeSoapEvents();
}

void MVSoapController::UnsubscribeSoapEvents() {
    if (!soap) {
        return;
    }
    for (const auto& slice : soap->singleUseSlices) {
        if (slice) {
            slice->OnSoapSlicesCut.RemoveListener(this,
                                                  &MVSoapController::OnSingleUseSoapSlicesCut);
        }
    }
    if (soap->perfectSlice) {
        soap->perfectSlice->OnSoapSlicesCut.RemoveListener(
            this, &MVSoapController::OnSecondSoapSlicesCut);
    }
}

// Only notes the cut; the bar must stay still until the knife has passed back.
void MVSoapController::OnSingleUseSoapSlicesCut() {
    _isASingleSliceCut = true;
    ++_singleUseCutCount;
}

void MVSoapController::OnSecondSoapSlicesCut() {
    _isReusableSliceCut = true;
}

}  // namespace Game::Morvane::Soap
