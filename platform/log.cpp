/*
 * Sends each line to standard error or to the innermost Capture, with one mutex guarding both.
 * Captures form a stack linked through _outer: the constructor puts itself on top and the
 * destructor restores the one below, so they must be destroyed in reverse order of creation.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine::log {

namespace {
Capture* g_capture = nullptr;
// Lines also come from worker threads (the background file writer).
std::mutex g_mutex;

const char* Prefix(Level level) {
    switch (level) {
        case Level::Info:
            return "";
        case Level::Warning:
            return "warning: ";
        case Level::Error:
            return "error: ";
    }
    return "";
}
}  // namespace

void Write(Level level, std::string_view text) {
    std::lock_guard lock(g_mutex);
    if (g_capture) {
        g_capture->_lines.push_back({level, std::string(text)});
        // Passing through means printing; an outer capture does not get the line.
        if (!g_capture->_passThrough) {
            return;
        }
    }
    // A string_view need not end in a null character, so the length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

Capture::Capture(bool passThrough) : _passThrough(passThrough) {
    std::lock_guard lock(g_mutex);
    _outer = g_capture;
    g_capture = this;
}

Capture::~Capture() {
    std::lock_guard lock(g_mutex);
    g_capture = _outer;
}

// Matches within single lines and is case-sensitive; an empty fragment matches as soon as one line
// exists.
bool Capture::Contains(std::string_view fragment) const {
    std::lock_guard lock(g_mutex);
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

int Capture::Count(Level level) const {
    std::lock_guard lock(g_mutex);
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(),
                                          [&](const Line& l) { return l.level == level; }));
}

}  // namespace engine::log
