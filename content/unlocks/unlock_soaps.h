#pragma once
// The soaps the unlock screens hand out, from the data asset "UnlockSoaps": each soap's name
// (the unlock tables' picture name), its title and its colours; the picture of each drawn by
// code (and its grey silhouette, "<name>Silhouette", for the bar that fills towards it); and
// where the unlocked soaps stand on the counter of the levels that follow.

#include <memory>
#include <string>
#include <vector>

#include "levelflow/unlocks/unlock_pictures.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/resources.h"

namespace engine {
class Engine;
struct Sprite;
}  // namespace engine

namespace content::unlocks {

struct SoapLook {
    std::string name;
    std::string title;
    engine::Color skin{1, 1, 1, 1};
    engine::Color inside{1, 1, 1, 1};
};

struct SoapDisplay {
    engine::Vec3 first;  // the first soap's centre on the counter
    engine::Vec3 step;   // from one soap to the next
    engine::Vec3 size;
    float radius = 0;
};

struct UnlockSoaps {
    std::vector<SoapLook> soaps;
    engine::Color silhouette{0.5f, 0.5f, 0.5f, 1};
    int pictureSize = 128;
    SoapDisplay display;

    // nullptr when no soap has that name.
    const SoapLook* Find(const std::string& name) const;
};

void ReadAsset(const engine::AssetReader& reader, SoapLook& out);
void ReadAsset(const engine::AssetReader& reader, SoapDisplay& out);
// Names must be unique; a soap's title must not be empty.
void ReadAsset(const engine::AssetReader& reader, UnlockSoaps& out);

inline constexpr const char* kUnlockSoapsAsset = "UnlockSoaps";

// A soap's picture, or its silhouette for "<name>Silhouette"; nullptr (logged) for other names.
std::shared_ptr<const engine::Sprite> SoapPicture(const UnlockSoaps& soaps,
                                                  const std::string& name);
// The look-up the unlock controllers take, over the engine's "UnlockSoaps".
BaseProject::UnlockScreenSystem::UnlockPictures SoapPictures(engine::Engine& engine);

// Placed in a level scene: on its first frame, one bar of each soap the regular game's wins
// have unlocked stands on the counter, in unlock order, under "UnlockedSoaps".
class UnlockedSoapsOnCounter : public engine::Component {
  public:
    void Start() override;
    // The soaps standing, in order (their object names).
    std::vector<std::string> shown;
};

}  // namespace content::unlocks
