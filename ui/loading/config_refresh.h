#pragma once
// Tells every A/B-test configuration user to drop its cached content, so the reads that follow
// take the level funnel now selected.

namespace Core::Extras {

void RefreshConfigurationUsers();

}  // namespace Core::Extras
