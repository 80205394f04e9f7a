#pragma once
// The guide's switch as the level states use it: guides are allowed from the start of a level
// and forbidden once it ends, when a showing guide is ended at once. The guide itself builds on
// this header.

#include <string_view>

#include "foundation/singleton.h"

namespace Core::Guides {

class VN_Guide_GuideWithTypeUI : public VN_Patterns_SingletonMono<VN_Guide_GuideWithTypeUI> {
  public:
    static constexpr std::string_view kFullTypeName = "_Scripts._UI.VN_Guide_GuideWithTypeUI";

    inline static bool CanShowGuide = true;

    // Ends the showing guide now.
    void Reset() {}
};

}  // namespace Core::Guides
