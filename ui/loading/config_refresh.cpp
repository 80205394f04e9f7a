#include "ui/loading/config_refresh.h"

namespace Core::Extras {

// SEAM(ab-test): the configuration users' helper arrives with the level funnels; until then no
// component caches funnel content, so there is nothing to drop.
void RefreshConfigurationUsers() {}

}  // namespace Core::Extras
