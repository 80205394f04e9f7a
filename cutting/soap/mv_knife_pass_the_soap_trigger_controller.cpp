/*
 * Tells the slot's soap controller that the knife has passed on its way back. Start() looks up the
 * controller and the knife, and OnTriggerEnter() repeats the search while either is missing. A
 * pass made while the knife is cutting is ignored.
 */
#include "cutting/soap/mv_knife_pass_the_soap_trigger_controller.h"

#include "cutting/knife/knife_controller.h"
#include "cutting/knife/mv_knife.h"
#include "cutting/morvane_game_manager.h"
#include "cutting/soap/mv_soap_controller.h"
#include "platform/game_object.h"

namespace Game::Morvane::Soap {

void MVKnifePassTheSoapTriggerController::Start() {
    FindPartners();
}

void MVKnifePassTheSoapTriggerController::FindPartners() {
    _soapController = gameObject()->GetComponentInParent<MVSoapController>(true);
    auto* manager = ::Morvane::Morvane::MorvaneGameManager::Instance();
    if (manager->knifeController) {
        _knife = manager->knifeController->knife;
    }
}

void MVKnifePassTheSoapTriggerController::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(knifeTag)) {
        return;
    }
    if (!_knife || !_soapController) {
        FindPartners();
    }
    ::Morvane::Morvane::Knife::MVKnife* knife = _knife.get();
    // Letting a cutting pass through would raise the bar under the blade, since OnCutStart()
    // begins the rises.
    if (!knife || knife->IsKnifeCutting()) {
        return;
    }
    if (MVSoapController* controller = _soapController.get()) {
        controller->OnCutStart();
    }
}

}  // namespace Game::Morvane::Soap
