#pragma once
// The engine log. Lines go to standard error unless a capture is installed; tests capture
// lines to check what the game reported.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void Write(Level level, std::string_view text);
inline void Info(std::string_view text) {
    Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

// While alive, collects every line instead of printing it (set passThrough to print as well).
// Captures nest; the innermost one collects.
class Capture {
  public:
    explicit Capture(bool passThrough = false);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    bool Contains(std::string_view fragment) const;
    int Count(Level level) const;
    void Clear() { _lines.clear(); }

  private:
    friend void Write(Level, std::string_view);
    std::vector<Line> _lines;
    bool _passThrough;
    Capture* _outer = nullptr;
};

}  // namespace engine::log
