#pragma once
// `morvane analytics report [--data-dir DIR] [--json]`: what a designer asks first of the
// analytics events the game wrote into its data folder: levels started and completed by level
// number, the median time to complete, VIP levels started and completed, and design events by
// type. A damaged or truncated line is skipped and counted, never fatal.

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

struct AnalyticsCommand {
    bool json = false;
};

struct LevelFigures {
    int started = 0;
    int completed = 0;
    std::vector<double> secondsToComplete;
};

struct AnalyticsReport {
    int events = 0;        // lines read as wire events
    int damagedLines = 0;  // lines skipped: not JSON, or not the shape their event has
    std::map<int, LevelFigures> levels;
    int vipStarted = 0;
    int vipCompleted = 0;
    std::map<std::string, int> vipStartedByName;
    std::map<std::string, int> vipCompletedByName;
    // By design event type: the game-analytics id before ':', or the type a publisher custom
    // event stands for (a custom event of another name counts under its own name).
    std::map<std::string, int> designEvents;
    std::vector<double> secondsToComplete;  // every level's, in file order
};

// Reads JSON lines; an empty last line is not damage.
AnalyticsReport SummariseAnalyticsEvents(const std::string& lines);
// The middle value (the mean of the two middle ones for an even count); nothing when empty.
std::optional<double> Median(std::vector<double> values);
nlohmann::ordered_json AnalyticsReportJson(const AnalyticsReport& report);
void PrintAnalyticsReport(const AnalyticsReport& report, std::ostream& out);

// Exit status 0, or 1 when the data folder holds no analytics events file.
int RunAnalyticsCommand(const AnalyticsCommand& command,
                        const std::optional<std::filesystem::path>& dataDir, std::ostream& out,
                        std::ostream& err);

}  // namespace app
