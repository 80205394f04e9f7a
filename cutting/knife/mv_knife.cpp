/*
 * Switches the knife between two states on the controller's cut and return events, and passes
 * touched colliders to the pieces parent above them. Contacts arrive by trigger callback and, when
 * enabled, by a per-frame overlap query; both end in CutThroughParent and both are ignored during
 * the return. The subscription flag keeps the listeners from being added twice.
 */
#include "cutting/knife/mv_knife.h"

#include "cutting/knife/knife_controller.h"
#include "cutting/soap/mv_soap_pieces_parent_base.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/tween/transform_tweens.h"

namespace Morvane::Morvane::Knife {

namespace {
const MVKnifeData kDefaultData;
// Share of the full height that the clearing collider keeps while the knife cuts.
constexpr float kCutHeightShare = 1.0f / 3.0f;
}  // namespace

const MVKnifeData& MVKnife::Data() const {
    // Without an asset the default layer mask is Nothing, so the knife cuts no layer.
    return knifeDataSO ? knifeDataSO->knifeData : kDefaultData;
}

void MVKnife::Awake() {
    _knifeTriggerCollider = gameObject()->GetComponent<engine::Collider>();
}

void MVKnife::SetKnifeController(KnifeController* controller) {
    bool wasSubscribed = _subscribed;
    // The old controller must be left before the pointer changes, because UnsubscribeEvents finds
    // it through that pointer.
    if (wasSubscribed) {
        UnsubscribeEvents();
    }
    _knifeController = controller;
    if (wasSubscribed || isActiveAndEnabled()) {
        SubscribeEvents();
    }
}

void MVKnife::SubscribeEvents() {
    VN_EventSystem_EventListener::SubscribeEvents();
    KnifeController* controller = _knifeController.get();
    // Without a controller the flag stays false, so SetKnifeController can still subscribe later.
    if (!controller || _subscribed) {
        return;
    }
    controller->OnCuttingStart.AddListener(this, &MVKnife::SetKnifeForCutting);
    controller->OnCuttingEnd.AddListener(this, &MVKnife::SetKnifeForClearing);
    _subscribed = true;
}

void MVKnife::UnsubscribeEvents() {
    VN_EventSystem_EventListener::UnsubscribeEvents();
    // Cleared before the controller is looked up, so the flag is right even when the controller is
    // gone.
    _subscribed = false;
    if (KnifeController* controller = _knifeController.get()) {
        controller->OnCuttingStart.RemoveListener(this, &MVKnife::SetKnifeForCutting);
        controller->OnCuttingEnd.RemoveListener(this, &MVKnife::SetKnifeForClearing);
    }
}

void MVKnife::SetKnifeForCutting() {
    SetCutCollider();
    SetKnifeAngle(Data().cutAngle);
    _isKnifeCutting = true;
}

void MVKnife::SetKnifeForClearing() {
    SetClearCollider();
    SetKnifeAngle(Data().clearAngle);
    _isKnifeCutting = false;
}

void MVKnife::SetCutCollider() {
    if (verticalCollider) {
        verticalCollider->set_enabled(false);
        // Flattened while switched off, to give the return a small scale to grow from: a full
        // scale of (1, 1, 1) becomes (0, 0.33, 0).
        verticalCollider->transform()->set_localScale(
            {0, verticalColliderScale.y * kCutHeightShare, 0});
    }
    if (horizontalCollider) {
        horizontalCollider->set_enabled(true);
    }
}

void MVKnife::SetClearCollider() {
    if (horizontalCollider) {
        horizontalCollider->set_enabled(false);
    }
    if (verticalCollider) {
        verticalCollider->set_enabled(true);
        // Grows to full size in half the turning time, 0.125 seconds by default, so the collider
        // is complete before the knife has finished turning.
        engine::TweenScale(*verticalCollider->transform(), verticalColliderScale,
                           Data().knifeRotationTime * 0.5f);
    }
}

void MVKnife::SetKnifeAngle(engine::Quat rotation) {
    engine::TweenLocalRotation(*transform(), rotation, Data().knifeRotationTime);
}

Soap::MVSoapPiecesParentBase* MVKnife::PiecesParentOf(engine::GameObject& parent) {
    // Components are only ever added after the ones there and a removed one reads as gone, so
    // the first match found stays the first while it lives and is not being destroyed.
    Soap::MVSoapPiecesParentBase* last = _lastPiecesParent.get();
    // The owner is compared as well, since the remembered component may belong to another slice.
    if (last && last->gameObject() == &parent && !last->IsDestroyRequested()) {
        return last;
    }
    Soap::MVSoapPiecesParentBase* found = parent.GetComponent<Soap::MVSoapPiecesParentBase>();
    // Only a hit is remembered, so touching a parent without pieces does not push out the last
    // slice.
    if (found) {
        _lastPiecesParent = found;
    }
    return found;
}

void MVKnife::CutThroughParent(engine::Collider& collider) {
    engine::Transform* parent = collider.transform()->parent();
    if (!parent) {
        return;
    }
    if (auto* pieces = PiecesParentOf(*parent->gameObject())) {
        pieces->CutPiece(collider);
    }
}

void MVKnife::OnTriggerEnter(engine::Collider& other) {
    if (!_isKnifeCutting || !Data().cutSoapLayer.Contains(other.gameObject()->layer())) {
        return;
    }
    CutThroughParent(other);
}

void MVKnife::Update() {
    if (!usePhysicsOverlapBox || !_isKnifeCutting) {
        return;
    }
    // The box stays aligned to the world axes whatever the knife's angle. The mask goes into the
    // query, so the loop needs no layer test of its own.
    engine().Subsystem<engine::PhysicsWorld>().OverlapBox(
        transform()->position() + centerOffset, knifeScale, engine::Quat::Identity(),
        Data().cutSoapLayer, engine::QueryTriggers::Collide, _overlaps);
    for (engine::Collider* collider : _overlaps) {
        CutThroughParent(*collider);
    }
}

}  // namespace Morvane::Morvane::Knife
