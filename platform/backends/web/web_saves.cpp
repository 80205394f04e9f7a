/*
 * Listens to the program's file writes and asks the page for a sync whenever one lands in the
 * persistent folder.
 */
#include "platform/backends/web/web_saves.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>

#include "platform/file_io.h"

namespace engine::web {

namespace {
EM_JS(void, morvane_schedule_sync, (), { Module.morvaneBackend.scheduleSync(); });

// Compares whole path components: "/persistent/a" is inside "/persistent", "/persistent2/a" is
// not.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto [end, ignored] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}
}  // namespace

WebSaves::WebSaves() {
    // The listener captures this, so the destructor must remove it.
    _listener =
        AddFileWriteListener([this](const std::filesystem::path& path) { OnWritten(path); });
}

WebSaves::~WebSaves() {
    RemoveFileWriteListener(_listener);
}

void WebSaves::SyncSoon() {
    morvane_schedule_sync();
}

void WebSaves::OnWritten(const std::filesystem::path& path) const {
    // A relative path would never match the folder's leading root.
    if (IsInside(std::filesystem::absolute(path), kPersistentFolder)) {
        SyncSoon();
    }
}

}  // namespace engine::web
