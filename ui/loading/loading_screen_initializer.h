#pragma once
// Puts a loading screen up when the loading scene asks for it (the initialise event): the
// screen's object is switched on; the fake initialiser then fills its bar over one second.
// It listens from the moment it is enabled, so the request cannot slip past it whichever
// component of the loaded scenes has its first frame first.

#include "foundation/events/event_listener.h"
#include "platform/object.h"

namespace engine {
class Image;
}

namespace Core::UISystem {
class VN_UISystem_UIScreen;
}

namespace UISystem {

class VN_UIComponents_LoadingScreenInitializer : public Core::VN_EventSystem_EventListener {
  public:
    engine::Ref<Core::UISystem::VN_UISystem_UIScreen> loadingScreen;
    engine::Ref<engine::Image> fill;

    virtual void OnInitializeLoadingScreen();

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
};

class VN_UIComponents_FakeLoadingScreenInitializer
    : public VN_UIComponents_LoadingScreenInitializer {
  public:
    static constexpr float kFillSeconds = 1;

    void OnInitializeLoadingScreen() override;
};

}  // namespace UISystem
