#include "ui/click_sound.h"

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
    // TODO(audio): play Sound::GeneralButton through VN_Audio_Manager here, unless no audio
    // manager exists (VN_Audio_Manager::IsNull()); until it is in the build a click is silent.
}

int ClickSoundsRequested() {
    engine::Engine* running = engine::Engine::TryCurrent();
    ClickSoundCount* count = running ? running->FindSubsystem<ClickSoundCount>() : nullptr;
    return count ? count->requested : 0;
}

}  // namespace Core::UISystem
