#pragma once
// What every choose bar answers whatever its option type: putting requested options first.

#include <any>
#include <vector>

namespace BaseProject::UI {

class IChooseBar {
  public:
    virtual ~IChooseBar() = default;
    // The requested options, each holding the bar's option type, move to the front in the
    // order given; the list is reversed on the way.
    virtual void SortButtons(std::vector<std::any>& requestedOptions) = 0;
};

}  // namespace BaseProject::UI
