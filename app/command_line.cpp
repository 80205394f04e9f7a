/*
 * Turns the arguments into one CommandLine in a single pass from left to right, then checks the
 * options against each other. The pass carries state: once a subcommand has been seen its optional
 * is set, and later words may be read differently, so a subcommand's own options have to follow
 * its name. The first problem found goes into error and ends the pass, and the other fields are
 * then not to be relied on. Numeric options with a range go through ReadNumber, whose NumberRange
 * both tests the value and words the complaint.
 */
#include "app/command_line.h"

#include <charconv>
#include <sstream>

namespace app {

namespace {

// True when the whole text is one number that fits T: "12" passes, while "", " 12", "+12" and
// "12abc" fail. A failed call may still have written to `out`, as "12abc" stores 12, so a caller
// must look at the result before using the number.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "390x844", each side from 16 to 8192 pixels.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    std::size_t x = text.find('x');
    int w = 0, h = 0;
    // The npos test has to come first: without an x, both substr calls would return the whole
    // text, and a lone "390" would pass as 390 by 390. The split is at the first x, so "390x844x2"
    // leaves "844x2" for the height, which ParseNumber refuses.
    if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) ||
        !ParseNumber(text.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192) {
        return std::nullopt;
    }
    return std::pair{w, h};
}

// What a numeric option takes: a number in [low, high], or (low, high] when `aboveLow`.
struct NumberRange {
    // The bounds are doubles, which hold the int and float limits used below exactly, so one type
    // serves whole and fractional options alike.
    double low;
    double high;
    bool aboveLow;
    const char* what;  // "a rate", "a number of frames"

    bool Holds(double value) const {  // false for NaN
        // from_chars reads "inf" as a valid floating-point number, so it is the upper bound here
        // that turns it away.
        return (aboveLow ? value > low : value >= low) && value <= high;
    }
    std::string Text() const {
        // Worded to follow "needs" in ReadNumber's message: kGameTapRange gives "a rate above 0 up
        // to 30", and kFramesRange gives "a number of frames from 0 to 5184000".
        return std::string(what) + (aboveLow ? " above " : " from ") + Number(low) +
               (aboveLow ? " up to " : " to ") + Number(high);
    }
    static std::string Number(double value) {
        std::ostringstream out;
        // The default precision of 6 would show 5184000 as 5.184e+06; ten digits keep it whole.
        out.precision(10);
        out << value;
        return out.str();
    }
};

constexpr NumberRange kFramesRange{0, kMostFrames, false, "a number of frames"};
// The two tap ranges differ at 0. The game's option must be above it, since leaving the option out
// already means no taps, while simulate accepts an explicit 0.
constexpr NumberRange kGameTapRange{0, kMostTapsPerSecond, true, "a rate"};
constexpr NumberRange kSimulateTapRange{0, kMostTapsPerSecond, false, "a rate"};
constexpr NumberRange kSecondsRange{0, kMostSeconds, true, "a number of seconds"};

// Reads `text` as a number of the option's range into `out`; otherwise the error names the
// option and the range.
template <class T>
void ReadNumber(const std::string& option, const std::string& text, const NumberRange& range,
                T& out, std::string& error) {
    // Parsed into a local first, so `out` keeps its earlier value when the text is refused or the
    // number is out of range.
    T value{};
    if (ParseNumber(text, value) && range.Holds(static_cast<double>(value))) {
        out = value;
    } else {
        error = option + " needs " + range.Text() + ", not '" + text + "'";
    }
}

}  // namespace

// The limits and defaults in this text (5184000, 86400, 30, 540x960, seed 1) are typed by hand and
// not built from the constants, so a change to kMostFrames, kMostSeconds, kMostTapsPerSecond or a
// default has to be made here as well.
std::string UsageText() {
    return "Usage: morvane [options]\n"
           "       morvane [--data-dir DIR] save dump [FOLDER|FILE]   print save records as JSON\n"
           "       morvane [--data-dir DIR] save check [FOLDER|FILE]  say which saves are ok,\n"
           "                                          missing, damaged or out of range\n"
           "                                          (status 1 on damage or out of range)\n"
           "       morvane simulate --seconds S [--taps-per-second R] [--buy none|greedy]\n"
           "                        [--store none|greedy] [--end-choice 2x|no]\n"
           "                        [--vip accept|skip] [--seed N] [--data-dir DIR] [--json]\n"
           "                        [--plot FILE.svg] [--record FILE]\n"
           "                          play the game headless for S simulated seconds\n"
           "                          (up to 86400), tapping R times a second (0 to 30) and\n"
           "                          clicking the cheapest upgrade button it can (greedy);\n"
           "                          taps start, takes the doubled reward or not on a win,\n"
           "                          accepts or skips VIP levels (default: no, accept);\n"
           "                          with --store greedy, opening the store whenever its\n"
           "                          invitation lights up to buy the cheapest item there;\n"
           "                          prints each click, each level and a summary,\n"
           "                          continuing the saves of DIR; --plot draws money,\n"
           "                          income, upgrades, levels and days against time\n"
           "                          into FILE.svg; --record writes the run's input for\n"
           "                          --replay (the knife then cuts on while the last\n"
           "                          coins land)\n"
           "       morvane monkey --seconds S [--seed N] [--data-dir DIR]\n"
           "                          play the whole game headless at random for S simulated\n"
           "                          seconds (taps, every button shown, swipes, core\n"
           "                          changes, restarts), checking the invariants after\n"
           "                          every frame; status 1 on a break, with its frame\n"
           "       morvane [--data-dir DIR] analytics report [--json]\n"
           "                          levels started and completed, the median time to\n"
           "                          complete, VIP levels and design events, from the\n"
           "                          analytics events the game wrote into DIR\n"
           "\n"
           "Options:\n"
           "  --help             show this text and exit\n"
           "  --headless         run without a window or sound\n"
           "  --frames N         run N frames (0 to 5184000) and exit (headless runs at 60\n"
           "                     frames a second)\n"
           "  --screenshot FILE  draw the frames offscreen (needs a display) and write the\n"
           "                     last one to FILE as PNG\n"
           "  --screen-rects FILE  with --screenshot: write the screen rects of the objects\n"
           "                     and UI graphics in the last frame to FILE as JSON\n"
           "  --size WxH         with --screenshot: the picture's size (default 540x960)\n"
           "  --resized-from WxH with --screenshot: the first half of the frames are drawn at\n"
           "                     WxH, the rest at --size, as a window resized or a phone turned\n"
           "  --taps-per-second R  tap the middle of the screen R times a second (up to 30)\n"
           "  --scene NAME       open the scene NAME instead of the game\n"
           "  --record FILE      write every input (pointer, frame steps, screen size) with\n"
           "                     its frame, the seed and the starting saves to FILE\n"
           "  --replay FILE      play FILE's session back (headless or in the window) on a\n"
           "                     copy of its saves: in --data-dir DIR, which must be empty,\n"
           "                     or in a new temporary folder\n"
           "  --data-dir DIR     keep saves and settings in DIR\n"
           "                     (default: $XDG_DATA_HOME/morvane or ~/.local/share/morvane)\n"
           "  --seed S           seed of the random generator (default 1)\n"
           "  --trace            print the debug trace\n"
           "  --development      play in Development whatever the build says: the development\n"
           "                     overlay (frame time, WIN, LOSE, coins, WIPE) over the game\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again as an option. It is taken whatever it looks like, even when it starts with
        // "--". At the end of the arguments it sets the error and returns null, which the branches
        // below must test before use. `arg` was bound before i moves, so it still names the option
        // in later messages.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                line.error = arg + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--trace") {
            line.trace = true;
        } else if (arg == "--development") {
            line.development = true;
        } else if (arg == "--frames") {
            if (const std::string* v = value("a number of frames")) {
                int frames = 0;
                ReadNumber(arg, *v, kFramesRange, frames, line.error);
                // Assigned even if ReadNumber refused the text, when it is 0. That does no harm as
                // long as callers look at error before anything else, as main does.
                line.frames = frames;
            }
        } else if (arg == "--screenshot") {
            if (const std::string* v = value("a file name")) {
                line.screenshot = *v;
            }
        } else if (arg == "--screen-rects") {
            if (const std::string* v = value("a file name")) {
                line.screenRects = *v;
            }
        } else if (arg == "--size" || arg == "--resized-from") {
            if (const std::string* v = value("a size like 390x844")) {
                std::optional<std::pair<int, int>> size = ParseSize(*v);
                if (!size) {
                    line.error = arg + " needs a size like 390x844, not '" + *v + "'";
                }
                (arg == "--size" ? line.screenSize : line.resizedFrom) = size;
            }
        } else if (arg == "--taps-per-second" && !line.simulate) {
            if (const std::string* v = value("a rate")) {
                float rate = 0;
                ReadNumber(arg, *v, kGameTapRange, rate, line.error);
                line.tapsPerSecond = rate;
            }
        } else if (arg == "--record" && !line.simulate) {
            if (const std::string* v = value("a file name")) {
                line.record = *v;
            }
        } else if (arg == "--replay" && !line.simulate) {
            if (const std::string* v = value("a file name")) {
                line.replay = *v;
            }
        } else if (arg == "--scene") {
            if (const std::string* v = value("a scene name")) {
                line.scene = *v;
            }
        } else if (arg == "--data-dir") {
            if (const std::string* v = value("a folder")) {
                line.dataDir = *v;
            }
        } else if (arg == "--seed") {
            const std::string* v = value("a number");
            // A seed may be any value that fits 64 unsigned bits, so there is no range to check; a
            // minus sign makes the parse fail.
            if (v && !ParseNumber(*v, line.seed)) {
                line.error = "--seed needs a whole number, not '" + *v + "'";
            }
        } else if (arg == "monkey" && !line.monkey && !line.simulate) {
            line.monkey = MonkeyCommand{};
        } else if (line.monkey && arg == "--seconds") {
            if (const std::string* v = value("a number of seconds")) {
                ReadNumber(arg, *v, kSecondsRange, line.monkey->seconds, line.error);
            }
        } else if (arg == "simulate" && !line.simulate && !line.monkey) {
            line.simulate = SimulateCommand{};
        } else if (line.simulate && arg == "--seconds") {
            if (const std::string* v = value("a number of seconds")) {
                ReadNumber(arg, *v, kSecondsRange, line.simulate->seconds, line.error);
            }
        } else if (line.simulate && arg == "--taps-per-second") {
            if (const std::string* v = value("a rate")) {
                ReadNumber(arg, *v, kSimulateTapRange, line.simulate->tapsPerSecond, line.error);
            }
        } else if (line.simulate && arg == "--buy") {
            const std::string* v = value("none or greedy");
            // `v` is null when the value is missing, and the error is then already set. The last
            // branch tests it again so that it neither reads through null nor replaces that
            // message; --store, --end-choice and --vip follow the same pattern.
            if (v && *v == "greedy") {
                line.simulate->buy = BuyPolicy::Greedy;
            } else if (v && *v == "none") {
                line.simulate->buy = BuyPolicy::None;
            } else if (v) {
                line.error = "--buy needs none or greedy, not '" + *v + "'";
            }
        } else if (line.simulate && arg == "--store") {
            const std::string* v = value("none or greedy");
            if (v && *v == "greedy") {
                line.simulate->store = StorePolicy::Greedy;
            } else if (v && *v == "none") {
                line.simulate->store = StorePolicy::None;
            } else if (v) {
                line.error = "--store needs none or greedy, not '" + *v + "'";
            }
        } else if (line.simulate && arg == "--end-choice") {
            const std::string* v = value("2x or no");
            if (v && *v == "2x") {
                line.simulate->endChoice = EndChoice::TwoX;
            } else if (v && *v == "no") {
                line.simulate->endChoice = EndChoice::NoThanks;
            } else if (v) {
                line.error = "--end-choice needs 2x or no, not '" + *v + "'";
            }
        } else if (line.simulate && arg == "--vip") {
            const std::string* v = value("accept or skip");
            if (v && *v == "accept") {
                line.simulate->vipChoice = VipChoice::Accept;
            } else if (v && *v == "skip") {
                line.simulate->vipChoice = VipChoice::Skip;
            } else if (v) {
                line.error = "--vip needs accept or skip, not '" + *v + "'";
            }
        } else if (line.simulate && arg == "--plot") {
            if (const std::string* v = value("a file name")) {
                line.simulate->plot = *v;
            }
        } else if (line.simulate && arg == "--record") {
            if (const std::string* v = value("a file name")) {
                // Kept apart from line.record, so the check of --record against --replay after the
                // loop does not concern a simulated run.
                line.simulate->record = *v;
            }
        } else if (line.simulate && arg == "--json") {
            line.simulate->json = true;
        } else if (line.analytics && arg == "--json") {
            line.analytics->json = true;
        } else if (arg == "analytics" && !line.analytics) {
            // Looks ahead without moving i, so a missing or wrong second word is reported before
            // anything is consumed.
            if (i + 1 >= args.size() || args[i + 1] != "report") {
                line.error = "analytics needs 'report'";
                break;
            }
            ++i;
            line.analytics = AnalyticsCommand{};
        } else if (arg == "save" && !line.save) {
            if (i + 1 >= args.size() || (args[i + 1] != "dump" && args[i + 1] != "check")) {
                line.error = "save needs 'dump' or 'check'";
                break;
            }
            // In braces the initialisers run in order, and ++i moves on to the dump or check word
            // that was just tested.
            line.save = SaveCommand{args[++i], std::nullopt};
            // The target is optional, so the next word is taken only if it does not start with
            // "--". In "save dump slot --trace" it is slot, while in "save dump --trace" there is
            // none and --trace is read as an option on the next turn.
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                line.save->target = args[++i];
            }
        } else {
            line.error = "unknown option '" + arg + "'";
        }
        // Stopping at the first error keeps its message; a later bad argument would otherwise
        // overwrite it.
        if (!line.error.empty()) {
            break;
        }
    }
    // Checks between options wait until the loop is done because the options may come in any
    // order: "--size 390x844 --screenshot a.png" is fine although --size is seen first. Each check
    // requires an empty error, so the earliest complaint stands.
    if (line.error.empty() && line.screenSize && !line.screenshot) {
        line.error = "--size needs --screenshot";
    }
    if (line.error.empty() && line.resizedFrom && !line.screenshot) {
        line.error = "--resized-from needs --screenshot";
    }
    if (line.error.empty() && line.record && line.replay) {
        line.error = "--record and --replay go one at a time";
    }
    // Both are optionals, so this asks whether they were given and not what they hold: "--frames
    // 0" is refused with --replay too.
    if (line.error.empty() && line.replay && (line.frames || line.tapsPerSecond)) {
        line.error = "--replay plays the recorded frames and taps only";
    }
    if (line.error.empty() && line.screenRects && !line.screenshot) {
        line.error = "--screen-rects needs --screenshot";
    }
    // ReadNumber lets only values above 0 into seconds, so a value that is not above 0 here means
    // the option was left out. The same holds for simulate below.
    if (line.error.empty() && line.monkey && !(line.monkey->seconds > 0)) {
        line.error = "monkey needs --seconds";
    }
    if (line.error.empty() && line.simulate && !(line.simulate->seconds > 0)) {
        line.error = "simulate needs --seconds";
    }
    return line;
}

}  // namespace app
