#pragma once
// Runs an AnimatorController's states and holds its parameters as the game drives it (play
// a state, set a trigger, set a float), and shows the playing state: its property tracks are
// written into the objects below the animator's whenever time moves or a state is entered.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/render/animator_controller.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    std::string name;
    float length = 0;
    // Cycles played so far: 0.5 halfway through the first, 1.5 halfway through the second.
    float normalizedTime = 0;
    bool loop = false;
    float speed = 1;
    bool IsName(std::string_view stateName) const {
        return AnimatorHash(stateName) == shortNameHash;
    }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Time advances every frame and transitions fire then. Without a controller the animator
// still records what it is told (the state played, the parameters set), so game code can
// run before the looks are authored.
class Animator final : public Component {
  public:
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
        return _controller;
    }
    // Resets the parameters to the controller's defaults and enters its entry state.
    void set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    // Enters the state at once, at the given normalised time. The layer is accepted for
    // callers that name one; there is a single layer.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0);

    // A trigger stays set until a transition that waits for it fires, or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const;
    // Names of the triggers set and not consumed yet.
    std::vector<std::string> pendingTriggers() const;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // The state playing; an empty info (hash 0) before any state was entered.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(int layer, int stateNameHash) const;

    // Advances the state by `seconds` and fires at most one transition.
    void Advance(float seconds);

    void OnEnable() override;
    void Update() override;

  private:
    struct Value {
        AnimatorParameterType type;
        float number = 0;
    };
    void Set(int id, std::string_view name, AnimatorParameterType type, float number);
    float Get(int id, AnimatorParameterType type) const;
    void Enter(const AnimatorState& state, float normalizedTime);
    bool Holds(const AnimatorCondition& condition) const;
    bool TryTransition();
    std::string NameOf(int id) const;
    // Writes the playing state's tracks at its current time.
    void ShowPose();

    std::shared_ptr<const AnimatorController> _controller;
    AnimatorStateInfo _current;
    // The playing state in the controller, and the objects its tracks move, found on entry.
    const AnimatorState* _state = nullptr;
    std::vector<Ref<GameObject>> _targets;
    std::map<int, Value> _values;
    std::map<int, std::string> _names;
};

}  // namespace engine
