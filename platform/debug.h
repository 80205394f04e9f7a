#pragma once
// The game's logging front: `Debug` forwards to the engine log with its suffix `hr` appended;
// `DebugHelper::Log` is the coloured debug trace, silent unless traces are switched on (they
// are off in the shipped build; `--trace` turns them on).

#include <string>
#include <string_view>

enum class colors { green, red, orange, lightblue, blue, yellow };

class Debug {
  public:
    // Appended to every line; empty.
    static std::string hr;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Kept for callers that colour their lines; writes nothing.
    static void Log(std::string_view message, colors color);
};

class DebugHelper {
  public:
    static bool tracesEnabled;
    // color: "green", "red", "orange", "lightblue", "blue" or "yellow".
    static void Log(std::string_view color, std::string_view log);
};
