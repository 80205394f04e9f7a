#include "ui/click_sound.h"

#include "feedback/audio_manager.h"
#include "feedback/sound.h"
#include "platform/engine.h"

namespace Core::UISystem {

namespace {
struct ClickSoundCount {
    explicit ClickSoundCount(engine::Engine&) {}
    int requested = 0;
};
}  // namespace

void PlayClickSound() {
    ++engine::Engine::Current().Subsystem<ClickSoundCount>().requested;
    // A scene without an audio manager (a test, a tool) clicks silently rather than making one.
    if (!VN_Audio_Manager::IsNull()) {
        VN_Audio_Manager::Instance()->PlaySound(Sound::GeneralButton);
    }
}

int ClickSoundsRequested() {
    engine::Engine* running = engine::Engine::TryCurrent();
    ClickSoundCount* count = running ? running->FindSubsystem<ClickSoundCount>() : nullptr;
    return count ? count->requested : 0;
}

}  // namespace Core::UISystem
