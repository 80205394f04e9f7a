/*
 * Runs the random player once with the command's settings and turns its report into text and an
 * exit status. The counts are printed whether or not the run broke, so a failed run still shows
 * how far it got and on which save folder.
 */
#include "app/monkey_command.h"

#include <cstdio>

#include "app/monkey/monkey.h"

namespace app {

int RunMonkeyCommand(const MonkeyCommand& command, std::uint64_t seed,
                     const std::optional<std::filesystem::path>& dataDir, std::ostream& out) {
    MonkeyOptions options;
    options.seconds = command.seconds;
    options.seed = seed;
    options.dataDir = dataDir;
    MonkeyReport report = RunMonkey(options);
    char line[400];
    // The casts match %llu and %lld, since the 64-bit types may be plain `long` on some platforms.
    // Paths and break details have no bounded length, so they go straight to the stream and not
    // through this buffer.
    std::snprintf(line, sizeof line,
                  "monkey: seed %llu, %.1f simulated s (%lld frames) in %.1f s of wall time; "
                  "%d restarts, %d core changes, %lld taps (%lld on buttons), %lld swipes\n",
                  static_cast<unsigned long long>(seed), report.simulatedSeconds,
                  static_cast<long long>(report.frames), report.wallSeconds, report.restarts,
                  report.coreChanges, static_cast<long long>(report.taps),
                  static_cast<long long>(report.buttonTaps), static_cast<long long>(report.swipes));
    out << line;
    out << "monkey: " << report.checks << " checks of " << MonkeyInvariants::kNames.size()
        << " invariants passed, on the save folder " << report.dataDir.string() << "\n";
    if (report.broken) {
        out << "monkey: BREAK at frame " << report.breakFrame << " (seed " << seed
            << "): " << report.broken->invariant << ": " << report.broken->detail << "\n";
        return 1;
    }
    out << "monkey: no break\n";
    return 0;
}

}  // namespace app
