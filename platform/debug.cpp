/*
 * Builds each line as a new string for the engine log, with a shared suffix or a colour tag.
 */
#include "platform/debug.h"

#include "platform/log.h"

std::string Debug::hr;
bool DebugHelper::tracesEnabled = false;

namespace {
std::string WithSuffix(std::string_view message) {
    std::string line(message);
    line += Debug::hr;
    return line;
}
}  // namespace

void Debug::Log(std::string_view message) {
    engine::log::Info(WithSuffix(message));
}
void Debug::LogWarning(std::string_view message) {
    engine::log::Warning(WithSuffix(message));
}
void Debug::LogError(std::string_view message) {
    engine::log::Error(WithSuffix(message));
}
void Debug::Log(std::string_view, colors) {}

void DebugHelper::Log(std::string_view color, std::string_view log) {
    // Checked before the line is built, so a silent trace allocates nothing here.
    if (!tracesEnabled) {
        return;
    }
    std::string line = "[";
    // "red" and "hit" give "[red] hit".
    line.append(color).append("] ").append(log);
    engine::log::Info(line);
}
