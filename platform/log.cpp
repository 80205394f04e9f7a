#include "platform/log.h"

#include <algorithm>
#include <cstdio>

namespace engine::log {

namespace {
Capture* g_capture = nullptr;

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
    if (g_capture) {
        g_capture->_lines.push_back({level, std::string(text)});
        if (!g_capture->_passThrough) {
            return;
        }
    }
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

Capture::Capture(bool passThrough) : _passThrough(passThrough), _outer(g_capture) {
    g_capture = this;
}

Capture::~Capture() {
    g_capture = _outer;
}

bool Capture::Contains(std::string_view fragment) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

int Capture::Count(Level level) const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(),
                                          [&](const Line& l) { return l.level == level; }));
}

}  // namespace engine::log
