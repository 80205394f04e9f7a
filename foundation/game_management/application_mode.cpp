#include "foundation/game_management/application_mode.h"

#include "platform/engine.h"

namespace Core {

namespace {

// The engine's own record of the request, so two engines in one process (tests, the monkey's
// restarts) each keep theirs.
struct DevelopmentModeRequest {
    explicit DevelopmentModeRequest(engine::Engine&) {}
    bool requested = false;
};

}  // namespace

void RequestDevelopmentMode(engine::Engine& engine) {
    engine.Subsystem<DevelopmentModeRequest>().requested = true;
}

bool DevelopmentModeRequested(engine::Engine& engine) {
    const auto* request = engine.FindSubsystem<DevelopmentModeRequest>();
    return request && request->requested;
}

DevelopmentSetting::ApplicationMode CurrentApplicationMode(engine::Engine& engine) {
    if (DevelopmentModeRequested(engine)) {
        return DevelopmentSetting::ApplicationMode::Development;
    }
    return engine.resources()
        .Load<VN_GameManagement_DevelopmentSettings>("DevelopmentSettings")
        .applicationMode;
}

}  // namespace Core
