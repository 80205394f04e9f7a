#pragma once
// A component that runs its Execute() at one authored moment of its life: when created, on
// its first frame, whenever enabled or disabled, or every frame. Scene preparers and the
// loading scene's starter derive from it.

#include "platform/component.h"

namespace BaseProject::Core::Core::Enums {

enum class ExecuteTimeType {
    Never = 0,
    Awake = 1,
    Start = 2,
    OnEnable = 3,
    OnDisable = 4,
    Update = 5,
};

}  // namespace BaseProject::Core::Core::Enums

namespace Core {

class VN_Execute_TimeBasedExecutor : public engine::Component {
  public:
    using ExecuteTimeType = BaseProject::Core::Core::Enums::ExecuteTimeType;

    ExecuteTimeType executeTime = ExecuteTimeType::Start;

    virtual void Execute() = 0;

    // Overrides call the base, so the authored moment keeps working.
    void Awake() override { RunAt(ExecuteTimeType::Awake); }
    void OnEnable() override { RunAt(ExecuteTimeType::OnEnable); }
    void Start() override { RunAt(ExecuteTimeType::Start); }
    void Update() override { RunAt(ExecuteTimeType::Update); }
    void OnDisable() override { RunAt(ExecuteTimeType::OnDisable); }

  private:
    void RunAt(ExecuteTimeType moment) {
        if (executeTime == moment) {
            Execute();
        }
    }
};

}  // namespace Core
