/*
 * Strips the cameras out of the scene that holds this component, on the word of the first preparer
 * found there rather than the one being run, so several preparers in one scene act alike.
 */
#include "foundation/scene_management/scene_preparer.h"

#include "platform/engine.h"
#include "platform/render/camera.h"

namespace Core {

namespace {

VN_SceneManagement_ScenePreparer* FirstPreparerIn(engine::Scene& scene) {
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        if (auto* found = root->GetComponentInChildren<VN_SceneManagement_ScenePreparer>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void VN_SceneManagement_ScenePreparer::MakeCleaning() {
    engine::Scene* scene = gameObject()->scene();
    VN_SceneManagement_ScenePreparer* first = scene ? FirstPreparerIn(*scene) : nullptr;
    if (!first || !first->cleanCamera) {
        return;
    }
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
        // Gathered per root before anything is destroyed, so objects do not go while their
        // hierarchy is being walked.
        std::vector<engine::Camera*> cameras;
        root->CollectDeep(cameras, false);
        for (engine::Camera* camera : cameras) {
            engine().Destroy(camera->gameObject());
        }
    }
}

}  // namespace Core
