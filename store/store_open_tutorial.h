#pragma once
// The levels after which the store should be offered ("Store/StoreOpenTutorialData"), each
// offered once: the record keeps which positions of the list are done.

#include <string_view>
#include <vector>

#include "foundation/singleton.h"
#include "platform/resources.h"

namespace Morvane::Tavrin::Store::Tutorial {

class StoreOpenTutorialData {
  public:
    static constexpr const char* kResourceName = "Store/StoreOpenTutorialData";
    std::vector<int> levelsToOpenStoreAfter;
};

// {"levelsToOpenStoreAfter": [2, 5]}
void ReadAsset(const engine::AssetReader& reader, StoreOpenTutorialData& out);

class StoreOpenerAtLevel : public ::Core::VN_Patterns_SingletonMono<StoreOpenerAtLevel> {
  public:
    static constexpr std::string_view kFullTypeName =
        "Morvane.Tavrin.Store.Tutorial.StoreOpenerAtLevel";

    const StoreOpenTutorialData* storeOpenTutorialData = nullptr;

    // True when the level is listed and its first position is not done yet.
    bool ShouldOpenStore(int level) const;
    // Marks the level's first position done and saves; false when the level is not listed.
    bool SetTutorialCompleteIfHas(int level) const;
    bool IsTutorialComplete(int index) const;

    void SetUpInstance() override;

  private:
    // The first position of the level in the list, or -1.
    int PositionOf(int level) const;
};

}  // namespace Morvane::Tavrin::Store::Tutorial
