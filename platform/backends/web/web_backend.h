#pragma once
// The web backend: the page's canvas with the GL ES 3 renderer on WebGL 2, touch and mouse as
// the pointer, the OpenAL sound on Web Audio, the IndexedDB save folder, and the frame loop on
// the browser's animation frames, stepped by the measured time between frames (so a 120 Hz
// screen plays at the same speed as a 60 Hz one). A lost GL context is rebuilt when the browser
// gives it back; when that fails the page reloads with its saves flushed.

#include <memory>
#include <string>

#include "platform/backends/gles/renderer.h"
#include "platform/backends/web/web_canvas.h"
#include "platform/backends/web/web_pointer.h"
#include "platform/backends/web/web_saves.h"
#include "platform/engine.h"

namespace engine::web {

struct WebOptions {
    // The canvas element the game draws into and takes input from.
    std::string canvas = "#canvas";
    // The longest step one frame may take; a tab that was hidden comes back with one step of
    // this length rather than a jump.
    float maximumStepSeconds = 0.25f;
};

class WebBackend {
  public:
    // Nullptr (with the reason logged) when the page has no canvas with WebGL 2.
    static std::unique_ptr<WebBackend> Create(const WebOptions& options);
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // The persistent data folder to give the engine (EngineOptions::dataDir).
    static std::filesystem::path persistentDataPath() { return kPersistentFolder; }

    // The headless services with touch and mouse as the pointer feed and Web Audio as the sound.
    // Make the engine with these, then Attach it.
    EngineServices MakeServices();
    // Draws the engine's frames from now on.
    void Attach(Engine& engine);
    // Hands the frame loop to the browser and never returns; the engine and the backend must
    // live for as long as the page does.
    [[noreturn]] void Run(Engine& engine);

  private:
    explicit WebBackend(const WebOptions& options, std::unique_ptr<WebCanvas> canvas);
    static void Frame(void* self);
    void StepFrame();
    void Draw();
    void FollowScreenSize();
    void RecoverContext();

    WebOptions _options;
    std::unique_ptr<WebCanvas> _canvas;
    std::unique_ptr<gles::Renderer> _renderer;
    std::unique_ptr<WebPointer> _pointer;
    WebSaves _saves;
    PointerEventQueue* _queue = nullptr;  // owned by the engine's services
    Engine* _engine = nullptr;
    double _lastFrameMs = 0;
    bool _drawnOnce = false;
    bool _insetsRead = false;
};

}  // namespace engine::web
