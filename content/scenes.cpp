#include "content/scenes.h"

namespace content {

void BuildEmptyScene(engine::Scene& scene);

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register("Empty", BuildEmptyScene);
}

}  // namespace content
