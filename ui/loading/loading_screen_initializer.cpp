/*
 * Answers the initialise event by switching on the linked screen's object and, in the derived
 * class, by tweening an image's fill to 1 as well.
 */
#include "ui/loading/loading_screen_initializer.h"

#include "foundation/events/loading_screen_events.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "ui/ui_screen.h"

namespace UISystem {

using Core::Events::LoadingScreenEvents::VN_Events_LoadingScreen_InitializeLoadingScreenEvent;

void VN_UIComponents_LoadingScreenInitializer::SubscribeEvents() {
    // A pointer to a virtual method is resolved at the call, so this one subscription also reaches
    // the override below.
    VN_Events_LoadingScreen_InitializeLoadingScreenEvent::Subscribe(
        this, &VN_UIComponents_LoadingScreenInitializer::OnInitializeLoadingScreen);
}

void VN_UIComponents_LoadingScreenInitializer::UnsubscribeEvents() {
    VN_Events_LoadingScreen_InitializeLoadingScreenEvent::Unsubscribe(
        this, &VN_UIComponents_LoadingScreenInitializer::OnInitializeLoadingScreen);
}

void VN_UIComponents_LoadingScreenInitializer::OnInitializeLoadingScreen() {
    if (auto* screen = loadingScreen.get()) {
        screen->gameObject()->SetActive(true);
    }
}

void VN_UIComponents_FakeLoadingScreenInitializer::OnInitializeLoadingScreen() {
    // The screen goes on before its bar starts to fill. Without an image the screen still shows.
    VN_UIComponents_LoadingScreenInitializer::OnInitializeLoadingScreen();
    if (engine::Image* image = fill.get()) {
        engine::TweenFillAmount(*image, 1, kFillSeconds);
    }
}

}  // namespace UISystem
