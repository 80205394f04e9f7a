/*
 * Steps a whole engine one frame at a time and turns what happened in it into two short strings
 * that a test can compare. A finger or a script feeds the pointer, the step lets the manager raise
 * its static Tap, Hold and Up, and the listener and handlers push names into two journals owned by
 * the fixture. Buttons, handlers and the feed are set up between frames. The components and the
 * click counter point back into the fixture, so it has to stay where it was built.
 */
#pragma once
// A portrait phone screen with a main camera looking straight down at the world origin, a
// canvas for buttons, the input manager, and a journal of what the manager raised and what
// handlers heard, frame by frame.

#include <memory>
#include <string>
#include <vector>

#include "input/input_handler.h"
#include "input/input_manager.h"
#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace input_test {

using engine::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

// A finger the test moves at will: each poll reports what was done since the last.
class FingerFeed : public engine::PointerFeed {
  public:
    void Down(Vec2 at) {
        // The press is stored as an event apart from the current state, so Down followed by Up
        // before the next poll still reports both, with isDown false.
        _pending.pressed = true;
        _pending.pressPosition = at;
        _down = true;
        _position = at;
    }
    void MoveTo(Vec2 at) { _position = at; }
    void Up() {
        _pending.released = true;
        // The finger lifts wherever it last was; to release somewhere else, call MoveTo first.
        _pending.releasePosition = _position;
        _down = false;
    }
    engine::PointerReport Poll(float) override {
        // Events go out once: _pending is emptied here, so a press shows in a single report, while
        // isDown and position come from the current state and repeat on later polls.
        engine::PointerReport report = _pending;
        _pending = {};
        report.isDown = _down;
        report.position = _position;
        return report;
    }

  private:
    engine::PointerReport _pending;
    bool _down = false;
    Vec2 _position;
};

using Journal = std::vector<std::string>;

// Notes the manager's three callbacks while enabled.
class ManagerListener : public engine::Component {
  public:
    // Has to be set before a callback arrives; the fixture does so right after adding the
    // component, before it steps the engine.
    Journal* journal = nullptr;
    void Tap() { journal->push_back("Tap"); }
    void Hold() { journal->push_back("Hold"); }
    void Up() { journal->push_back("Up"); }
    void OnEnable() override {
        // The callbacks are static and outlive a fixture, so OnDisable must remove the same three
        // pairs, or a later fixture would call a component that is gone.
        Core::VN_Input_InputManager::Tap.AddListener(this, &ManagerListener::Tap);
        Core::VN_Input_InputManager::Hold.AddListener(this, &ManagerListener::Hold);
        Core::VN_Input_InputManager::Up.AddListener(this, &ManagerListener::Up);
    }
    void OnDisable() override {
        Core::VN_Input_InputManager::Tap.RemoveListener(this, &ManagerListener::Tap);
        Core::VN_Input_InputManager::Hold.RemoveListener(this, &ManagerListener::Hold);
        Core::VN_Input_InputManager::Up.RemoveListener(this, &ManagerListener::Up);
    }
};

// Notes its gestures, prefixed with its object's name.
class RecordingHandler : public Core::VN_Input_InputHandler {
  public:
    Journal* journal = nullptr;
    void OnTap() override { Note("OnTap"); }
    void OnTapHold() override { Note("OnTapHold"); }
    void OnTapUp() override { Note("OnTapUp"); }

  private:
    void Note(const char* what) { journal->push_back(gameObject()->name() + "." + what); }
};

class InputFixture {
  public:
    InputFixture() {
        game.screen().width = 1080;
        game.screen().height = 1920;
        engine::GameObject* cameraObject = game.CreateObject("Main Camera");
        cameraObject->set_tag(engine::Camera::kMainCameraTag);
        cameraObject->transform()->set_position({0, 10, 0});
        cameraObject->transform()->set_rotation(engine::Quat::Euler(90, 0, 0));
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;  // 1920 pixels span 10 units: 192 pixels a unit
        engine::GameObject* canvasObject = game.CreateObjectWith<engine::RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        canvas = static_cast<engine::RectTransform*>(canvasObject->transform());
        manager = Core::VN_Input_InputManager::Instance();
        auto* listener = game.CreateObject("manager")->AddComponent<ManagerListener>();
        listener->journal = &managerJournal;
    }

    // A button centred at `centre` (pixels), with a click counter.
    engine::Button* MakeButton(Vec2 centre, Vec2 size) {
        engine::GameObject* object = game.CreateObjectWith<engine::RectTransform>("button", canvas);
        auto* rect = static_cast<engine::RectTransform*>(object->transform());
        // With both anchors on the canvas's lower left corner, sizeDelta is the full size and
        // anchoredPosition counts from that corner.
        rect->set_anchorMin({0, 0});
        rect->set_anchorMax({0, 0});
        rect->set_sizeDelta(size);
        rect->set_anchoredPosition(centre);
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        return button;
    }

    // THandler needs a public `journal` pointer of its own. Handlers share one journal, so its
    // order shows who was called first.
    template <class THandler = RecordingHandler>
    THandler* MakeHandler(const std::string& name) {
        auto* handler = game.CreateObject(name)->AddComponent<THandler>();
        handler->journal = &handlerJournal;
        return handler;
    }

    FingerFeed& UseFinger() {
        auto feed = std::make_unique<FingerFeed>();
        // Taken before the move: the feed stays at the same heap address when its ownership passes
        // to the pointer input, so the test can go on steering it.
        FingerFeed& finger = *feed;
        game.Subsystem<engine::PointerInput>().UseFeed(std::move(feed));
        return finger;
    }

    // One frame; what the manager raised and what the handlers heard in it, joined by blanks
    // ("-" for nothing).
    struct FrameTrace {
        std::string manager;
        std::string handlers;
    };
    FrameTrace Frame() {
        // Clearing first drops whatever was noted between frames, such as during a set_enabled
        // call.
        managerJournal.clear();
        handlerJournal.clear();
        game.Step(kFrame);
        return {Join(managerJournal), Join(handlerJournal)};
    }
    std::vector<FrameTrace> Frames(int count) {
        std::vector<FrameTrace> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(Frame());
        }
        return out;
    }

    static std::string Join(const Journal& lines) {
        std::string out;
        for (const std::string& line : lines) {
            // {"Tap", "Hold"} becomes "Tap Hold": the blank is left out only while the result is
            // still empty.
            out += (out.empty() ? "" : " ") + line;
        }
        return out.empty() ? "-" : out;
    }

    engine::Engine game;
    engine::Camera* camera = nullptr;
    engine::RectTransform* canvas = nullptr;
    Core::VN_Input_InputManager* manager = nullptr;
    Journal managerJournal;
    Journal handlerJournal;
    int clicks = 0;
};

}  // namespace input_test
