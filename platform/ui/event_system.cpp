/*
 * Turns the pointer's state into down, up, click, enter and exit events on UI objects once per
 * frame, and answers whether the pointer is over UI. Process, run from an input frame hook, sets
 * the order: it drops a lost press, then handles release, press and hover, which ask
 * TopmostRemembered for the object under a point. That answer is shared within the frame but
 * forgotten once handlers have run, since they may change the UI. The pressed object, the click
 * candidate and the hovered chain carry over from one frame to the next.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/graphic_registry.h"

namespace engine {

namespace {

// Gathers the handlers into a list of its own, so Deliver makes its calls after the walk over the
// object's components has ended.
template <class THandler>
std::vector<THandler*> HandlersOn(const GameObject& object) {
    std::vector<THandler*> out;
    for (const auto& c : object.components()) {
        if (!c->IsDestroyRequested() && c->isActiveAndEnabled()) {
            if (auto* handler = dynamic_cast<THandler*>(c.get())) {
                out.push_back(handler);
            }
        }
    }
    return out;
}

// The object at or above `from` that has an enabled handler of the kind.
template <class THandler>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent()) {
        if (!HandlersOn<THandler>(*o).empty()) {
            return o;
        }
    }
    return nullptr;
}

// Calls the enabled handlers on this one object, not on its parents. A null object is ignored, so
// callers can pass on a failed FindHandler result directly.
template <class THandler, class F>
void Deliver(GameObject* object, F call) {
    if (!object) {
        return;
    }
    for (THandler* handler : HandlersOn<THandler>(*object)) {
        // An earlier handler may have switched this one off.
        if (dynamic_cast<Component*>(handler)->isActiveAndEnabled()) {
            call(*handler);
        }
    }
}

// Scene, then sibling indices from the root down: lexical order is drawing order.
std::vector<int> HierarchyPath(const std::vector<Scene*>& scenes, GameObject& object) {
    std::vector<int> path;
    for (GameObject* o = &object; o; o = o->parent()) {
        path.push_back(o->transform()->GetSiblingIndex());
    }
    auto scene = std::find(scenes.begin(), scenes.end(), object.scene());
    // Pushed last so that the reversal puts it first. A scene missing from the list gets the
    // list's size and so sorts above the others.
    path.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

EventSystem::EventSystem(Engine& engine)
    : _engine(engine), _pointer(engine.Subsystem<PointerInput>()) {
    // Made after the pointer, so this hook runs after the pointer is read each frame.
    _hook = engine.AddFrameHook(FrameStage::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
    _engine.RemoveFrameHook(_hook);
}

EventSystem* EventSystem::current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindSubsystem<EventSystem>() : nullptr;
}

void EventSystem::set_enabled(bool value) {
    if (!value) {
        // Pressed and hovered objects get their up and exit events now, as Process returns early
        // while disabled and could not send them later.
        ClearPointer();
    }
    _enabled = value;
}

std::vector<UIRaycastHit> EventSystem::RaycastAll(Vec2 screenPoint) const {
    struct Candidate {
        UIRaycastHit hit;
        std::vector<int> path;
    };
    std::vector<Candidate> found;
    const std::vector<Scene*> scenes = _engine.scenes().AllScenes();
    for (const Ref<Graphic>& ref : _engine.Subsystem<GraphicRegistry>().graphics()) {
        Graphic* graphic = ref.get();
        // Cheapest tests first: most graphics are not under the point.
        if (!graphic || !graphic->raycastTarget() || !graphic->isActiveAndEnabled() ||
            !graphic->Raycast(screenPoint)) {
            continue;
        }
        Canvas* canvas = graphic->canvas();
        if (!canvas || !canvas->isActiveAndEnabled()) {
            continue;
        }
        GameObject& object = *graphic->gameObject();
        if (!CanvasGroup::Inherited(object).blocksRaycasts) {
            continue;
        }
        found.push_back(
            {{graphic, &object, canvas->effectiveSortingOrder()}, HierarchyPath(scenes, object)});
    }
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.hit.sortingOrder != b.hit.sortingOrder) {
            return a.hit.sortingOrder > b.hit.sortingOrder;
        }
        // What is drawn later comes first. A child beats its parent, as the path {0, 2, 0} is
        // greater than its prefix {0, 2}.
        return a.path > b.path;
    });
    std::vector<UIRaycastHit> hits;
    hits.reserve(found.size());
    for (const Candidate& c : found) {
        hits.push_back(c.hit);
    }
    return hits;
}

GameObject* EventSystem::TopmostObject(Vec2 position) const {
    std::vector<UIRaycastHit> hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// Ray-casts again only when the position differs or the memory was dropped, so _remembered must be
// cleared after handlers run. A remembered null counts as an answer too.
GameObject* EventSystem::TopmostRemembered(Vec2 position) {
    if (!_remembered || _rememberedPosition != position) {
        _rememberedTop = TopmostObject(position);
        _rememberedPosition = position;
        _remembered = true;
    }
    return _rememberedTop.get();
}

bool EventSystem::IsPointerOverUI() const {
    if (!_enabled) {
        return false;
    }
    Vec2 position = _pointer.position();
    // The cached answer was taken in Process before that frame's press, release and hover handlers
    // ran; another frame or position gets a fresh ray-cast.
    if (_cachedFrame == _engine.clock().frameCount && _cachedPosition == position) {
        return _cachedOverUI;
    }
    return TopmostObject(position) != nullptr;
}

bool EventSystem::IsPressOverUI() const {
    return _enabled && _pressFrame == _engine.clock().frameCount && _pressOverUI;
}

PointerEvent EventSystem::MakeEvent(Vec2 position, GameObject* hit) const {
    PointerEvent event;
    event.position = position;
    event.pressPosition = _pressPosition;
    event.pointerPress = _pressed.get();
    event.hit = hit;
    return event;
}

void EventSystem::Process() {
    if (!_enabled) {
        return;
    }
    const PointerState& state = _pointer.state();
    _remembered = false;
    bool present = state.held || state.hovering;
    // The hold ended without a release being reported, so the pressed object gets its up event but
    // no click.
    if (_pressed && !state.held && !state.upThisFrame) {
        CancelPress(state.position);
    }
    if (!state.downThisFrame && !state.upThisFrame && !present) {
        // A lifted finger points at nothing: no ray-cast, and IsPointerOverUI answers live.
        UpdateHover(state.position, false);
        return;
    }
    _cachedFrame = _engine.clock().frameCount;
    _cachedPosition = state.position;
    _cachedOverUI = TopmostRemembered(state.position) != nullptr;

    // With both a press and a release this frame, the pointer's end state tells their order.
    bool tapWithinFrame = state.downThisFrame && state.upThisFrame && !state.held;
    // Down and up in one frame with the pointer still held means the old press ended and a new one
    // began. Not held means a tap, whose release has to wait until after its press.
    if (state.upThisFrame && !tapWithinFrame) {
        // The release ended the previous press, where it was lifted, not where the new one is.
        Release(state.releasePosition);
    }
    if (state.downThisFrame) {
        // Enter events go out before the down event, so a button already counts the pointer as
        // inside when it is pressed.
        UpdateHover(state.pressPosition, true);
        Press(state.pressPosition);
    }
    if (tapWithinFrame) {
        UpdateHover(state.releasePosition, true);
        Release(state.releasePosition);
    }
    UpdateHover(state.position, present);
    _remembered = false;
}

void EventSystem::Press(Vec2 position) {
    if (_pressed) {
        CancelPress(position);
    }
    _pressPosition = position;
    GameObject* hit = TopmostRemembered(position);
    _pressFrame = _engine.clock().frameCount;
    _pressOverUI = hit != nullptr;
    GameObject* clickTarget = FindHandler<PointerClickHandler>(hit);
    GameObject* downTarget = FindHandler<PointerDownHandler>(hit);
    _clickCandidate = clickTarget;
    // Down and click handlers may sit on different ancestors of the hit. The up event later goes
    // to the down target, or to the click target when nothing handles down.
    _pressed = downTarget ? downTarget : clickTarget;
    PointerEvent event = MakeEvent(position, hit);
    Deliver<PointerDownHandler>(downTarget, [&](auto& h) { h.OnPointerDown(event); });
    _remembered = false;
}

void EventSystem::Release(Vec2 position) {
    GameObject* hit = TopmostRemembered(position);
    // Built before _pressed is reset, so that pointerPress still names the pressed object.
    PointerEvent event = MakeEvent(position, hit);
    GameObject* pressed = _pressed.get();
    GameObject* candidate = _clickCandidate.get();
    _pressed.reset();
    _clickCandidate.reset();
    Deliver<PointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(event); });
    _remembered = false;
    // The up handlers may have changed the UI: judge the click by what is there now.
    if (candidate && FindHandler<PointerClickHandler>(TopmostRemembered(position)) == candidate) {
        // Reached only when press and release lead to the same click target, even if through
        // different children of it. Sliding off before lifting gives just the up event.
        Deliver<PointerClickHandler>(candidate, [&](auto& h) { h.OnPointerClick(event); });
        _remembered = false;
    }
}

void EventSystem::UpdateHover(Vec2 position, bool present) {
    std::vector<Ref<GameObject>> now;
    GameObject* hit = present ? TopmostRemembered(position) : nullptr;
    // The whole chain up to the root counts as hovered, so moving between two children of a button
    // sends the button neither an exit nor an enter.
    for (GameObject* o = hit; o; o = o->parent()) {
        now.emplace_back(o);
    }
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    PointerEvent event = MakeEvent(position, hit);
    std::vector<Ref<GameObject>> before = std::move(_hovered);
    _hovered = now;
    // Exits go first, from the innermost object outwards, and enters follow from the root inwards.
    // Objects in both lists hear nothing.
    for (const Ref<GameObject>& old : before) {
        if (GameObject* o = old.get(); o && !contains(now, o)) {
            Deliver<PointerExitHandler>(o, [&](auto& h) { h.OnPointerExit(event); });
            _remembered = false;
        }
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (GameObject* o = it->get(); o && !contains(before, o)) {
            Deliver<PointerEnterHandler>(o, [&](auto& h) { h.OnPointerEnter(event); });
            _remembered = false;
        }
    }
}

void EventSystem::CancelPress(Vec2 position) {
    PointerEvent event = MakeEvent(position, nullptr);
    GameObject* pressed = _pressed.get();
    _pressed.reset();
    _clickCandidate.reset();
    Deliver<PointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(event); });
    _remembered = false;
}

void EventSystem::ClearPointer() {
    Vec2 position = _pointer.position();
    CancelPress(position);
    PointerEvent event = MakeEvent(position, nullptr);
    std::vector<Ref<GameObject>> before = std::move(_hovered);
    _hovered.clear();
    for (const Ref<GameObject>& old : before) {
        Deliver<PointerExitHandler>(old.get(), [&](auto& h) { h.OnPointerExit(event); });
    }
    // Makes a query later in this frame, after enabling again, ray-cast anew instead of reading
    // the old answer.
    _cachedFrame = -1;
}

}  // namespace engine
