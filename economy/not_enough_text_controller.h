#pragma once
// The notice that a purchase failed for lack of money: the text on this object shows for a
// while, in real time, after each request through the shared NotEnoughAction list.

#include "foundation/events/event_listener.h"
#include "platform/callback_list.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/text.h"

class NotEnoughTextController : public Core::VN_EventSystem_EventListener {
  public:
    inline static engine::CallbackList<> NotEnoughAction;

    // Real seconds the text stays after the latest Show.
    float showDuration = 1;

    // Shows the text; a Show while it is shown starts its countdown anew.
    void Show();
    bool isShowing() const { return _showing; }

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    // Hides the text, unless a Show came first.
    void Start() override;
    // Its countdown stops with it, so the text goes too rather than stay for good.
    void OnDisable() override;

  private:
    engine::TextGraphic* Text();
    void Hide();

    engine::Ref<engine::TextGraphic> _text;
    bool _looked = false;
    bool _showing = false;
    engine::RoutineHandle _countdown;
};
