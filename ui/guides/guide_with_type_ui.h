#pragma once
// The guide: a hand (or a dotted gesture, or a short no-ads badge) that shows the player what
// to do, kept up until the player touches the screen off the interface; it can cycle through a
// list of gestures. It also serves the instruction line. Requests come as events; the game
// states allow or forbid guides through CanShowGuide.

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/events/event_listener.h"
#include "foundation/events/guide_types.h"
#include "foundation/singleton.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/prefab.h"
#include "platform/routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Core::Guides {

class VN_Guide_Instructions;

class VN_Guide_GuideWithTypeUI : public VN_Patterns_SingletonMono<VN_Guide_GuideWithTypeUI>,
                                 public VN_EventSystem_IEventSubscriber {
  public:
    static constexpr std::string_view kFullTypeName = "_Scripts._UI.VN_Guide_GuideWithTypeUI";
    // The badge of a NoAds guide stays this long.
    static constexpr float kNoAdsSeconds = 3;
    // A press held this long after a guide began ends it.
    static constexpr float kHeldSeconds = 2;

    inline static bool CanShowGuide = true;

    // When not assigned: its own animator, else the first among its descendants.
    engine::Ref<engine::Animator> handAnimator;
    engine::Ref<engine::Animator> dotAnimator;
    engine::Ref<engine::GameObject> dotAnimatorHolder;
    engine::PrefabPtr noAdsTemplate;
    engine::Ref<VN_Guide_Instructions> instructions;
    // Game time the current guide began.
    float lastTime = 0;
    // Run once when the current guide ends.
    std::function<void()> action;
    bool guideOn = false;
    bool ListguideOn = false;
    bool setOffTheGuide = false;
    engine::RoutineHandle GuideList;
    // Pictures whose images show only for guides asked with their dots.
    std::vector<engine::Ref<engine::GameObject>> dots;

    void SetUpInstance() override;
    void OnEnable() override;
    void OnDisable() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void Update() override;

    void SetGuide(TypeOfGuide typeOfGuide, engine::Vec2 position, float size, bool setDotsEnabled);
    void SetGuide(TypeOfGuide typeOfGuide, std::function<void()> onEnd);
    void SetGuideList(std::vector<TypeOfGuide> typeOfGuides);
    void SetGuideList(std::vector<TypeOfGuide> typeOfGuides, std::function<void()> onEnd);
    void SetInstructions(InstructionType type, std::function<void()> onEnd, float duration);
    // Ends the guide on the next frame.
    void SetOffTheGuide();
    // Ends the guide now: the animators go back to rest and the end action runs once.
    void Reset();
    void SetSize(float size);
    void OnTap() { Reset(); }

  private:
    void Play(TypeOfGuide type, engine::Vec2 position);
    bool PointerOverInterface() const;
    engine::Wait NextInList();

    std::vector<TypeOfGuide> _list;
    std::size_t _next = 0;
};

}  // namespace Core::Guides
