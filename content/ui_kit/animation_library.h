#pragma once
// The animator controllers of the screens, read from the data asset "Animations": states with
// their lengths and keyframed tracks, parameters and transitions, by controller name. Keys are
// written [seconds, value, "Ease"] (the ease towards the next key may be left out); a value is
// one number (a scale of one number is the same on every axis) or a list.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/render/animator_controller.h"
#include "platform/resources.h"

namespace content::kit {

struct AnimationLibrary {
    static constexpr const char* kResourceName = "Animations";

    std::string file;
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>>
        controllers;

    // Throws engine::ResourceError naming the file and the controller when it is not there.
    std::shared_ptr<const engine::AnimatorController> Controller(std::string_view name) const;
};

// Found by argument-dependent lookup from Resources::Load.
void ReadAsset(const engine::AssetReader& reader, AnimationLibrary& out);

// The named controller of the engine's "Animations".
std::shared_ptr<const engine::AnimatorController> AnimatorControllerNamed(engine::Engine& engine,
                                                                          std::string_view name);

}  // namespace content::kit
