#pragma once
// Progress through the game, both kinds saved: the main progression (regular levels won, the
// index into the main table's steps, held in memory) and one progression per core, keyed by the
// core scene's name (levels of that core played, read from the file at every query).

#include <string>
#include <string_view>

#include "foundation/events/event_args.h"
#include "foundation/events/event_listener.h"
#include "foundation/singleton.h"

namespace Core {

class VN_ProgressionSystem_ProgressionManager
    : public VN_Patterns_SingletonMono<VN_ProgressionSystem_ProgressionManager>,
      public VN_EventSystem_IEventSubscriber {
  public:
    static constexpr std::string_view kFullTypeName =
        "Core.VN_ProgressionSystem_ProgressionManager";

    // Regular levels won; from the main progression record at set-up.
    int MainProgression() const { return _mainProgression; }

    // The saved progression of that core, or `defaultProgression` when it has none. A negative
    // saved value is read as 0 (logged).
    static int GetProgressionForCore(const std::string& coreName, int defaultProgression);
    // Reads the record, sets that core's entry and writes the record back.
    static void SaveProgressionForCore(const std::string& coreName, int coreProgression);
    // The progression of the core last requested from the scene loader.
    static int CurrentCoreProgression();

    // A regular win: the core of the current main step and the main progression each go up
    // by one. Handles the progression event.
    void MakeProgression();
    // That core goes up by one; the main progression stays.
    void MakeProgressionForCore(const std::string& coreName);
    void SetMainProgression(int mainProgression);
    void SaveMainProgression();
    // Writes an empty core record and a main progression of 0; MainProgression() keeps its
    // value until the next set-up.
    void ClearProgressions();
    // Answers the progression status request with MainProgression().
    void GetProgressionStatus(Events::ProgressionStatusEventArgs& eventArgs);

    // Reads the main progression (a negative saved value is read as 0, logged), survives core
    // changes and subscribes to the two progression events until disabled.
    void SetUpInstance() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnDisable() override;

  private:
    int _mainProgression = 0;
};

}  // namespace Core
