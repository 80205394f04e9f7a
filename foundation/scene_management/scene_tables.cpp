/*
 * Walks the additional cores once for each required id and throws at the first id without an
 * entry, so when both are absent the error names the loading screen's only.
 */
#include "foundation/scene_management/scene_tables.h"

#include <stdexcept>

#include "foundation/progression/core_names.h"

namespace Core {

void CheckAdditionalCores(const std::string& funnel,
                          const VN_SceneManagement_MainDataContainer& main) {
    for (const char* id : {CoreNames::kLoadingScreenCoreId, CoreNames::kVipCoreId}) {
        bool found = false;
        for (const auto& entry : main.additionalCoresList()) {
            found = found || entry.coreId == id;
        }
        if (!found) {
            throw std::runtime_error("SCENES: [" + funnel + "] no additional core has the id '" +
                                     id + "'");
        }
    }
}

}  // namespace Core
