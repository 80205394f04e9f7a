#include "platform/engine.h"

namespace content {

// An empty stage: a camera-less root, enough for the frame loop to run on.
void BuildEmptyScene(engine::Scene& scene) {
    scene.CreateObject("Stage");
}

}  // namespace content
