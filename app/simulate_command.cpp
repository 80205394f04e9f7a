/*
 * Runs one headless simulation and reports it as text or JSON. In text mode each click is printed
 * while the run goes on and the summary follows; in JSON mode the clicks are collected and written
 * with the summary as one object at the end. The optional plot and recording are written after
 * that, so a failed write changes the exit status but not the report. The recorder has to exist
 * before the run starts.
 */
#include "app/simulate_command.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/plot/pacing_plot.h"
#include "app/replay/input_recorder.h"

namespace app {

namespace {

std::string Levels(const std::vector<int>& bars) {
    std::string text;
    for (int level : bars) {
        text += (text.empty() ? "" : " ") + std::to_string(level);
    }
    return text.empty() ? "none" : text;
}

// "     12.30 s  click Speed:    bought,  cost 40,        money after 3", in columns.
void PrintPurchase(std::ostream& out, const Purchase& p) {
    // The punctuation is joined on before formatting so that the padding falls after it: "Speed:"
    // is filled to nine columns.
    std::string button = Morvane::NameOf(p.type) + ":";
    std::string outcome = std::string(p.OutcomeName()) + ",";
    std::string cost = std::to_string(p.cost) + ",";
    char line[160];
    std::snprintf(line, sizeof line, "%10.2f s  click %-9s %-8s cost %-10s money after %d\n",
                  p.time, button.c_str(), outcome.c_str(), cost.c_str(), p.moneyAfter);
    out << line;
}

void PrintLevels(std::ostream& out, const LevelLoopSummary& loop) {
    out << "levels        " << loop.levelsWon << " won, " << loop.vipLevelsPlayed
        << " VIP levels played, " << loop.vipLevelsSkipped << " skipped, day " << loop.days
        << " reached\n";
    out << "  level  day  kind     started s  took s\n";
    for (const LevelPlayed& level : loop.levels) {
        char line[120];
        // A VIP level with no regular level after it yet still has day 0 here, and a level cut off
        // by the end of the run shows its time up to then.
        std::snprintf(line, sizeof line, "  %5d  %3d  %-7s  %9.1f  %6.1f%s\n", level.number,
                      level.day, level.vip ? "VIP" : "regular", level.startedAt, level.seconds,
                      level.won ? "" : "  (not won)");
        out << line;
    }
}

// Frames and simulated seconds cover only the play time asked for, while coins, pieces and money
// are read after the extra settling second.
void PrintSummary(std::ostream& out, const SimulationSummary& s) {
    char line[200];
    std::snprintf(line, sizeof line,
                  "simulated     %.1f s in %.2f s of wall time (%.0f simulated seconds per wall "
                  "second), %d frames\n",
                  s.simulatedSeconds, s.wallSeconds, s.SimulatedPerWallSecond(), s.frames);
    out << line;
    out << "coins earned  " << s.coinsEarned << " from " << s.piecesCut << " pieces\n";
    // Upgrades bought plus store purchases paid in coins; those paid another way are listed below
    // but not added here.
    out << "spent         " << s.spent << "\n";
    out << "money         " << s.money << " (at the start " << s.moneyAtStart << ")\n";
    // One space shorter than the other labels, because each upgrade brings its own leading space.
    out << "upgrades     ";
    // The loop's number is both the enum's value and the index into `counts`, so the upgrade types
    // have to stay 0 to 3; the JSON summary relies on this too.
    for (int type = 0; type < 4; ++type) {
        out << " " << Morvane::NameOf(static_cast<Morvane::UpgradeType>(type)) << " "
            << s.counts[static_cast<std::size_t>(type)];
    }
    out << "\nbars          " << Levels(s.bars) << " (at the start " << Levels(s.barsAtStart)
        << ")\n";
    out << "store         " << s.storePurchases.size() << " purchases\n";
    for (const StoreBuy& buy : s.storePurchases) {
        char item[160];
        std::snprintf(item, sizeof item, "%10.2f s  store %-22s item %d, cost %d\n", buy.time,
                      (buy.line + ":").c_str(), buy.level, buy.price);
        out << item;
    }
    PrintLevels(out, s.loop);
    out << "days complete " << s.daysCompleted << "\n";
    // Joined first, so that the colon appears only when there is something to list: items a and b
    // print "2: a b", none prints "0".
    std::string items;
    for (const std::string& item : s.itemsUnlocked) {
        items += (items.empty() ? "" : " ") + item;
    }
    out << "unlocked      " << s.itemsUnlocked.size() << (items.empty() ? "" : ": " + items)
        << "\n";
}

nlohmann::json ToJson(const LevelLoopSummary& loop) {
    // Made an array from the outset: an untouched json value is null, and a run without levels
    // would print null instead of [].
    nlohmann::json levels = nlohmann::json::array();
    for (const LevelPlayed& level : loop.levels) {
        levels.push_back({{"number", level.number},
                          {"vip", level.vip},
                          {"day", level.day},
                          {"startedAt", level.startedAt},
                          {"seconds", level.seconds},
                          {"won", level.won}});
    }
    return {{"levelsWon", loop.levelsWon},
            {"vipLevelsPlayed", loop.vipLevelsPlayed},
            {"vipLevelsSkipped", loop.vipLevelsSkipped},
            {"days", loop.days},
            {"levels", levels}};
}

nlohmann::json ToJson(const Purchase& p) {
    return {{"time", p.time},
            {"upgrade", Morvane::NameOf(p.type)},
            {"outcome", p.OutcomeName()},
            {"cost", p.cost},
            {"moneyAfter", p.moneyAfter}};
}

nlohmann::json StoreJson(const std::vector<StoreBuy>& buys) {
    nlohmann::json list = nlohmann::json::array();
    for (const StoreBuy& buy : buys) {
        list.push_back(
            {{"time", buy.time}, {"line", buy.line}, {"item", buy.level}, {"cost", buy.price}});
    }
    return list;
}

nlohmann::json ToJson(const SimulationSummary& s) {
    nlohmann::json counts;
    for (int type = 0; type < 4; ++type) {
        counts[Morvane::NameOf(static_cast<Morvane::UpgradeType>(type))] =
            s.counts[static_cast<std::size_t>(type)];
    }
    // The braces become a JSON object only while each entry is a pair starting with a string; one
    // entry of another shape would turn the whole value into an array.
    return {{"coinsEarned", s.coinsEarned},
            {"piecesCut", s.piecesCut},
            {"spent", s.spent},
            {"moneyAtStart", s.moneyAtStart},
            {"money", s.money},
            {"upgrades", counts},
            {"barsAtStart", s.barsAtStart},
            {"bars", s.bars},
            {"storePurchases", StoreJson(s.storePurchases)},
            {"loop", ToJson(s.loop)},
            {"daysCompleted", s.daysCompleted},
            {"itemsUnlocked", s.itemsUnlocked},
            {"frames", s.frames},
            {"simulatedSeconds", s.simulatedSeconds},
            {"wallSeconds", s.wallSeconds},
            {"simulatedSecondsPerWallSecond", s.SimulatedPerWallSecond()}};
}

std::string PlotTitle(const SimulateCommand& command, std::uint64_t seed) {
    char title[160];
    // The rate is rounded, so 2.6 taps reads "3"; the seed is cast because %llu wants unsigned
    // long long, which std::uint64_t need not be.
    std::snprintf(title, sizeof title, "Pacing: %s buying, %.0f taps a second, seed %llu",
                  command.buy == BuyPolicy::Greedy ? "greedy" : "no", command.tapsPerSecond,
                  static_cast<unsigned long long>(seed));
    return title;
}

// Writes `text` to `path`; false (and a line on `err`) when the file cannot be written.
bool WriteText(const std::filesystem::path& path, const std::string& text, const char* what,
               std::ostream& err) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closed before the check, because a full disk may show only when the buffered text is
    // flushed.
    file.close();
    if (!file) {
        err << "morvane: could not write the " << what << " to " << path.string() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int RunSimulateCommand(const SimulateCommand& command, std::uint64_t seed,
                       const std::optional<std::filesystem::path>& dataDir, std::ostream& out,
                       std::ostream& err) {
    SimulationOptions options;
    options.seconds = command.seconds;
    options.tapsPerSecond = command.tapsPerSecond;
    options.buy = command.buy;
    options.store = command.store;
    options.endChoice = command.endChoice;
    options.vipChoice = command.vipChoice;
    options.seed = seed;
    options.dataDir = dataDir;
    // Holding the knife pauses its tweens directly, not through input, so a replay of the recorded
    // input could not repeat it.
    options.holdKnifeAtEnd = !command.record;
    Simulation simulation(options);
    std::optional<InputRecorder> recorder;
    if (command.record) {
        recorder.emplace(simulation.game(), seed, "");
    }
    PacingTrace trace;
    if (command.plot) {
        // Samples once every simulated second: with frames of 1/60 s, the interval is 60 frames.
        simulation.set_onSample(
            [&] { trace.Sample(simulation.Elapsed(), simulation.coinsEarned()); },
            static_cast<int>(std::lround(1 / Simulation::kFrame)));
    }
    nlohmann::json purchases = nlohmann::json::array();
    SimulationSummary summary = simulation.Run([&](const Purchase& p) {
        trace.Hear(p);
        if (command.json) {
            purchases.push_back(ToJson(p));
        } else {
            PrintPurchase(out, p);
        }
    });
    // The trace heard the upgrade clicks live, but store purchases and levels come with the
    // summary, so they are added before the plot is drawn.
    trace.storeBuys = summary.storePurchases;
    trace.levels = summary.loop.levels;
    if (command.json) {
        out << nlohmann::json{{"purchases", purchases}, {"summary", ToJson(summary)}}.dump(2)
            << "\n";
    } else {
        PrintSummary(out, summary);
    }
    bool written = true;
    if (command.plot) {
        written =
            WriteText(*command.plot, DrawPacingPlot(trace, PlotTitle(command, seed)), "plot", err);
    }
    if (recorder) {
        InputRecording recording = recorder->recording();
        recording.quitAtEnd = false;
        // WriteText stands on the left of && so that the recording is tried even when the plot
        // failed; the failed plot still makes the status 1.
        written = WriteText(*command.record, recording.Serialise(), "recording", err) && written;
    }
    return written ? 0 : 1;
}

}  // namespace app
