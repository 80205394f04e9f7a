/*
 * Holds each listed event's kFullName against the name the compiler gives its class, since that
 * string is what a failed send writes to the log. The real name comes from typeid, is demangled
 * through the Itanium C++ ABI and rewritten with dots before the comparison. A last test checks
 * that two events of the same form still have different type() objects, whose addresses tell
 * events apart.
 */
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "feedback/feedback_system/feedback_event.h"
#include "foundation/events/ad_events.h"
#include "foundation/events/analytics_events.h"
#include "foundation/events/camera_events.h"
#include "foundation/events/coin_events.h"
#include "foundation/events/game_events.h"
#include "foundation/events/guide_events.h"
#include "foundation/events/level_events.h"
#include "foundation/events/loading_screen_events.h"
#include "foundation/events/progression_events.h"
#include "foundation/events/ui_events.h"

namespace {

// The C++ name of E written the dotted way ("Core::Events::X" -> "Core.Events.X").
template <class E>
std::string DottedTypeName() {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so std::free has to release it; on failure it
    // returns null, which unique_ptr leaves alone.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(E).name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw name is used: the comparison then fails with readable text
    // instead of building a string from null.
    std::string name = status == 0 ? demangled.get() : typeid(E).name();
    // In "Core::Events::X" the first match is at 4 and the next, after one character has gone, at
    // 11. Searching on from the same place is fine, as a dot now stands there.
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

// The name an event logs must be its real namespace and class, or a failure would point the
// reader at a class that does not exist.
template <class E>
void ExpectFullNameMatchesItsNamespace() {
    // Both sides are strings, so the text is compared, not pointers, and a mismatch prints both
    // names.
    EXPECT_EQ(std::string(E::kFullName), DottedTypeName<E>());
}
// Expands to one check per type. EXPECT does not stop the test, so a single run reports every
// wrong name.
template <class... E>
void ExpectFullNamesMatchTheirNamespaces() {
    (ExpectFullNameMatchesItsNamespace<E>(), ...);
}

TEST(EventCatalogue, EveryEventLogsItsOwnNamespaceAndClass) {
    using namespace Core::Events;
    // The list is kept by hand: a new event is checked once its class is added here.
    ExpectFullNamesMatchTheirNamespaces<
        LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent,
        LevelEvents::VN_Events_Level_LevelStartedEvent,
        LevelEvents::VN_Events_Level_LevelEndedEvent,
        ProgressionEvents::VN_Events_Progression_ProgressionEvent,
        VN_Events_Progression_ProgressionStatusEvent, VN_Events_Coin_CoinCollectEvent,
        VN_Events_Coin_UpdateCoinEvent, VN_Events_Coin_AddCoinEvent, VN_Events_Coin_ReduceCoinEvent,
        VN_Events_Coin_RequestCoinEvent, VN_Events_Coin_SaveCoinEvent,
        VN_Events_Coin_UpdateCoinCountersEvent, VN_Events_Coin_AddCoinToTheCounterEvent,
        UIEvents::VN_Events_UI_SetScreenEvent, UIEvents::VN_Events_UI_SetActiveUIElementEvent,
        UIEvents::VN_Events_ShowUIItemEvent, UIEvents::VN_Events_HideUIItemEvent,
        UIEvents::VN_Events_GetUIElement, UIEvents::VN_Events_UI_ProgressBarFillEvent,
        LoadingScreenEvents::VN_Events_LoadingScreen_InitializeLoadingScreenEvent,
        LoadingScreenEvents::VN_Events_LoadingScreen_ProgressLoadingScreenEvent,
        Guides::VN_Events_SetGuideEvent, Guides::VN_Events_SetInstructionEvent,
        VN_Events_Camera_CameraChangeEvent, VN_Events_Camera_CameraShakeEvent,
        AdEvents::VN_Events_Ads_ImpressionEvent, AdEvents::VN_Events_Ads_LoadAndSetBanner,
        AdEvents::VN_Events_Ads_LoadAndShowInterstitial,
        AdEvents::VN_Events_Ads_ShowAndLoadRewardedVideoEvent, VN_Events_Analytics_StartLevel,
        VN_Events_Analytics_EndLevel, VN_Events_Analytics_LevelUp,
        VN_Events_Analytics_SetDesignEvent, GameManagement::VN_Events_Game_GameStartedEvent,
        GameManagement::VN_Events_Game_GameStartedPlayingEvent,
        GameManagement::VN_Events_Game_GamePlayingEndedEvent,
        DefaultNamespace::VN_Events_Player_PlayerWinEvent,
        DefaultNamespace::VN_Events_Player_PlayerLoseEvent, VN_Events_Feedback_FeedbackEvent>();
}

TEST(EventCatalogue, EventsOfTheSameFormAreDistinctKeys) {
    // If these two shared one object, subscribers of the level start would also be called at the
    // level end.
    EXPECT_NE(&Core::Events::VN_Events_Analytics_StartLevel::type(),
              &Core::Events::VN_Events_Analytics_EndLevel::type());
}

}  // namespace
