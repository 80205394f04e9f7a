#pragma once
// The persistent data folder of the web build: an IndexedDB-backed folder that the page
// (web_backend_pre.js) mounts and reads back before the game starts. Every file written into it
// asks the page for a sync to IndexedDB; the page batches them, never runs two at once, and
// syncs again when the page is hidden or left.

#include <filesystem>

namespace engine::web {

// Where the page mounts the folder; web_backend_pre.js uses the same name.
inline constexpr const char* kPersistentFolder = "/persistent";

class WebSaves {
  public:
    WebSaves();
    ~WebSaves();
    WebSaves(const WebSaves&) = delete;
    WebSaves& operator=(const WebSaves&) = delete;

    // Asks for the written files to reach IndexedDB, now or as soon as the running sync ends.
    static void SyncSoon();

  private:
    void OnWritten(const std::filesystem::path& path) const;

    int _listener = 0;
};

}  // namespace engine::web
