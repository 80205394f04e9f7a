/*
 * Turns a log of JSON lines into counts and times, then writes them as text or JSON. Each line
 * that is not empty goes through TakeLine, which checks its outer shape and passes it by its sdk
 * to TakeGameAnalytics or TakePublisher. Both add to the one AnalyticsReport that
 * SummariseAnalyticsEvents holds, and their answer decides whether the line counts as an event or
 * as damaged. Medians are worked out at output time, so the report keeps the raw times.
 */
#include "app/analytics_report.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

#include "platform/data_paths.h"
#include "platform/file_io.h"
#include "platform/sdk/sdk_event_log.h"

namespace app {

namespace {

using Json = nlohmann::json;

// The n of "Level n", when the name is exactly that.
std::optional<int> LevelNumber(const std::string& progression) {
    constexpr std::string_view prefix = "Level ";
    if (!progression.starts_with(prefix)) {
        return std::nullopt;
    }
    int level = 0;
    const char* first = progression.data() + prefix.size();
    const char* last = progression.data() + progression.size();
    auto [end, ec] = std::from_chars(first, last, level);
    // The number must fill the rest of the name: "Level 12" gives 12, while "Level 12b" stops
    // before the end, "Level " has no digits and a number too big for int sets ec, and these give
    // nothing. from_chars skips no leading space and takes no plus sign, though it does take a
    // minus.
    if (ec != std::errc() || end != last || first == last) {
        return std::nullopt;
    }
    return level;
}

std::optional<int> LevelOfTimeToComplete(const std::string& eventId) {
    // The part after the first colon is read as a level name, so "TimeToComplete:7" becomes "Level
    // 7" and gives 7. Without a colon, npos + 1 wraps to 0 and the whole id is tried.
    std::size_t colon = eventId.find(':');
    return LevelNumber("Level " + eventId.substr(colon + 1));
}

// The publisher hears design events as custom events; the report counts them by their type.
std::string DesignTypeOfCustomEvent(const std::string& name) {
    static const std::map<std::string, std::string> types = {
        {"optionalMissionStarted", "VipLevelStarted"},
        {"optionalLevelFailed", "VipLevelFailed"},
        {"optionalLevelCompleted", "VipLevelCompleted"},
        {"miniLevelStarted", "MiniLevelStarted"},
        {"miniLevelCompleted", "MiniLevelCompleted"},
        {"specialMiniLevelStarted", "SpecialMiniLevelStarted"},
        {"specialMiniLevelCompleted", "SpecialMiniLevelCompleted"},
        {"SkipSecondEye", "SkipSecondEye"},
    };
    auto found = types.find(name);
    return found == types.end() ? name : found->second;
}

bool IsString(const Json& event, const char* key) {
    // contains has to answer first: on a const object, [] with an absent key is undefined in
    // nlohmann::json.
    return event.contains(key) && event[key].is_string();
}

// False when the event lacks what its kind carries.
bool TakeGameAnalytics(const Json& event, AnalyticsReport& report) {
    const std::string& kind = event["event"].get_ref<const std::string&>();
    if (kind == "progression") {
        if (!IsString(event, "status") || !IsString(event, "progression")) {
            return false;
        }
        std::optional<int> level = LevelNumber(event["progression"]);
        const std::string& status = event["status"].get_ref<const std::string&>();
        if (!level || (status != "Start" && status != "Complete")) {
            return false;
        }
        // The level and status are checked before this because [] creates the level's entry; done
        // earlier, a refused line would leave a level with zero counts in the report.
        LevelFigures& figures = report.levels[*level];
        ++(status == "Start" ? figures.started : figures.completed);
    } else if (kind == "design") {
        if (!IsString(event, "eventId") || !event.contains("value") ||
            !event["value"].is_number()) {
            return false;
        }
        const std::string& id = event["eventId"].get_ref<const std::string&>();
        // An id without a colon is its own type, as find then gives npos and substr takes
        // everything.
        std::string type = id.substr(0, id.find(':'));
        ++report.designEvents[type];
        if (type == "TimeToComplete") {
            double seconds = event["value"].get<double>();
            report.secondsToComplete.push_back(seconds);
            // A time whose id names no level still counts towards the overall median; it just has
            // no level to go under.
            if (std::optional<int> level = LevelOfTimeToComplete(id)) {
                report.levels[*level].secondsToComplete.push_back(seconds);
            }
        }
    }
    // A kind other than these two is accepted too: it raises the event count and no other figure.
    return true;
}

bool TakePublisher(const Json& event, AnalyticsReport& report) {
    if (event["event"] != "custom") {
        return true;
    }
    if (!IsString(event, "name") || !event.contains("parameters") ||
        !event["parameters"].is_object()) {
        return false;
    }
    const std::string& name = event["name"].get_ref<const std::string&>();
    ++report.designEvents[DesignTypeOfCustomEvent(name)];
    const Json& parameters = event["parameters"];
    // A missing name becomes the empty string, which is a key like any other in the by-name maps;
    // PrintAnalyticsReport shows it as "(unnamed)".
    std::string vipName = parameters.value("optionalLevelName", std::string());
    if (name == "optionalMissionStarted") {
        ++report.vipStarted;
        ++report.vipStartedByName[vipName];
    } else if (name == "optionalLevelCompleted") {
        ++report.vipCompleted;
        ++report.vipCompletedByName[vipName];
    }
    return true;
}

bool TakeLine(const std::string& line, AnalyticsReport& report) {
    // With exceptions turned off, bad JSON comes back as a discarded value, so a line cut short is
    // refused by the test below and not by a throw.
    Json event = Json::parse(line, nullptr, false);
    if (event.is_discarded() || !event.is_object() || !IsString(event, "sdk") ||
        !IsString(event, "event")) {
        return false;
    }
    try {
        if (event["sdk"] == "gameAnalytics") {
            return TakeGameAnalytics(event, report);
        }
        if (event["sdk"] == "publisher") {
            return TakePublisher(event, report);
        }
    } catch (const Json::exception&) {
        return false;  // a value of the wrong type deep inside
    }
    // An event of another sdk is well formed but adds to no figure beyond the event count.
    return true;
}

std::string Seconds(std::optional<double> seconds) {
    if (!seconds) {
        return "-";
    }
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << *seconds;
    return text.str();
}

Json OptionalNumber(std::optional<double> value) {
    return value ? Json(*value) : Json(nullptr);
}

}  // namespace

std::optional<double> Median(std::vector<double> values) {
    if (values.empty()) {
        return std::nullopt;
    }
    // This sorts the function's own copy, so the caller's list keeps its file order. For {4, 1, 3,
    // 2} the copy becomes 1 2 3 4, middle is 2 and the result is (2 + 3) / 2 = 2.5; for three
    // values middle is 1, the second of them.
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) {
        return values[middle];
    }
    return (values[middle - 1] + values[middle]) / 2;
}

AnalyticsReport SummariseAnalyticsEvents(const std::string& lines) {
    AnalyticsReport report;
    std::istringstream in(lines);
    std::string line;
    // getline also hands over a last line that has no newline, so the tail of a file cut off in
    // mid-write is still judged by TakeLine.
    while (std::getline(in, line)) {
        if (line.empty()) {
            continue;
        }
        if (TakeLine(line, report)) {
            ++report.events;
        } else {
            ++report.damagedLines;
        }
    }
    return report;
}

nlohmann::ordered_json AnalyticsReportJson(const AnalyticsReport& report) {
    nlohmann::ordered_json document;
    document["events"] = report.events;
    document["damagedLines"] = report.damagedLines;
    // Set to an array before the loop, so that a report without levels shows [] instead of lacking
    // the key. The map yields the levels in rising order.
    document["levels"] = nlohmann::ordered_json::array();
    for (const auto& [level, figures] : report.levels) {
        document["levels"].push_back(
            {{"level", level},
             {"started", figures.started},
             {"completed", figures.completed},
             {"medianSecondsToComplete", OptionalNumber(Median(figures.secondsToComplete))}});
    }
    document["medianSecondsToComplete"] = OptionalNumber(Median(report.secondsToComplete));
    document["vipLevels"] = {{"started", report.vipStarted},
                             {"completed", report.vipCompleted},
                             {"startedByName", report.vipStartedByName},
                             {"completedByName", report.vipCompletedByName}};
    document["designEvents"] = report.designEvents;
    return document;
}

void PrintAnalyticsReport(const AnalyticsReport& report, std::ostream& out) {
    out << report.events << " events, " << report.damagedLines << " damaged lines skipped\n";
    out << "level  started  completed  median time to complete (s)\n";
    for (const auto& [level, figures] : report.levels) {
        out << std::setw(5) << level << std::setw(9) << figures.started << std::setw(11)
            << figures.completed << "  " << Seconds(Median(figures.secondsToComplete)) << "\n";
    }
    out << "median time to complete: " << Seconds(Median(report.secondsToComplete)) << " s over "
        << report.secondsToComplete.size() << " completions\n";
    out << "VIP levels: " << report.vipStarted << " started, " << report.vipCompleted
        << " completed\n";
    for (const auto& [name, started] : report.vipStartedByName) {
        // A name that was started but not completed has no entry in this map, hence the 0 below.
        auto completed = report.vipCompletedByName.find(name);
        out << "  " << (name.empty() ? "(unnamed)" : name) << ": " << started << " started, "
            << (completed == report.vipCompletedByName.end() ? 0 : completed->second)
            << " completed\n";
    }
    out << "design events by type:\n";
    for (const auto& [type, count] : report.designEvents) {
        out << "  " << type << ": " << count << "\n";
    }
}

int RunAnalyticsCommand(const AnalyticsCommand& command,
                        const std::optional<std::filesystem::path>& dataDir, std::ostream& out,
                        std::ostream& err) {
    std::filesystem::path file =
        engine::ResolvePersistentDataPath(dataDir) / engine::kAnalyticsEventsFileName;
    std::optional<std::string> lines = engine::ReadWholeFile(file);
    if (!lines) {
        err << "morvane: no analytics events at " << file.string() << "\n";
        return 1;
    }
    AnalyticsReport report = SummariseAnalyticsEvents(*lines);
    if (command.json) {
        nlohmann::ordered_json document = AnalyticsReportJson(report);
        document["file"] = file.string();
        // By default dump throws on invalid UTF-8, and a file path may hold such bytes; the
        // replace handler writes a substitute character instead.
        out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    } else {
        out << "analytics report of " << file.string() << "\n";
        PrintAnalyticsReport(report, out);
    }
    return 0;
}

}  // namespace app
