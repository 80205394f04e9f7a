// The unlock and end-of-day tuning read strictly: a broken place of the unlock or end-of-day
// screen names the file and the key.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content/unlocks/end_of_level_extras.h"
#include "platform/resources.h"
#include "support/temp_folder.h"

namespace {

using content::unlocks::EndOfLevelExtras;
using content::unlocks::kEndOfLevelExtrasAsset;

TEST(EndOfLevelExtrasAsset, BrokenScreenPlacesNameTheFileAndTheKey) {
    std::ifstream in(std::string(MORVANE_RESOURCE_DIR) + "/EndOfLevelExtras.json");
    // The shipped file is the starting point, so a case fails for its one broken place and not for
    // something else that is missing.
    const nlohmann::json shipped = nlohmann::json::parse(in);
    struct Case {
        // Spoils one place of the copy it is given. The key beside it is the full dotted path the
        // error must report.
        std::function<void(nlohmann::json&)> breakIt;
        std::string key;
    };
    // The places are broken in different ways: left out, a list of the wrong length, text for a
    // number, or a number that does not suit the place.
    const std::vector<Case> cases = {
        {[](nlohmann::json& s) { s["unlockScreen"]["card"] = {0.5, 1, 0, 0, 900, 1040}; },
         "unlockScreen.card"},
        {[](nlohmann::json& s) { s["unlockScreen"]["text"][5] = 0; }, "unlockScreen.text"},
        {[](nlohmann::json& s) { s["unlockScreen"]["continue"].erase(5); },
         "unlockScreen.continue"},
        {[](nlohmann::json& s) { s["unlockScreen"].erase("clearBelowDaysBar"); },
         "unlockScreen.clearBelowDaysBar"},
        {[](nlohmann::json& s) { s["dayScreen"]["claim"][4] = -520; }, "dayScreen.claim"},
        {[](nlohmann::json& s) { s["dayScreen"]["money"].erase(0); }, "dayScreen.money"},
        {[](nlohmann::json& s) { s["dayScreen"]["bonusIcon"] = "big"; }, "dayScreen.bonusIcon"},
        {[](nlohmann::json& s) { s["dayScreen"]["flyingCoin"] = 0; }, "dayScreen.flyingCoin"},
        {[](nlohmann::json& s) { s["dayScreen"].erase("titleInset"); }, "dayScreen.titleInset"},
        {[](nlohmann::json& s) { s.erase("dayScreen"); }, "dayScreen"},
    };
    for (const Case& c : cases) {
        test_support::TempFolder folder;
        nlohmann::json broken = shipped;
        c.breakIt(broken);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is read.
        std::ofstream(folder.path() / "EndOfLevelExtras.json") << broken.dump();
        // A new reader on a new folder for each case, so nothing loaded earlier can stand in for
        // the broken file.
        engine::Resources assets(folder.path());
        try {
            assets.Load<EndOfLevelExtras>(kEndOfLevelExtrasAsset);
            // Reached only if the load did not throw. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "read without complaint: " << c.key;
        } catch (const engine::ResourceError& error) {
            EXPECT_EQ(error.key(), c.key);
            EXPECT_NE(error.file().find("EndOfLevelExtras"), std::string::npos);
        }
    }
}

}  // namespace
