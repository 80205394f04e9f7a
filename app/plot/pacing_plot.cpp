/*
 * Draws a recorded run as one SVG figure of five bands stacked over a common time axis: money,
 * income, purchases, upgrade levels, and game levels with days. DrawPacingPlot fixes the time
 * scale and the top of each band, writes the heading, then calls one draw function per band. Those
 * functions gather their values, build a Panel whose ticks set the value scale, draw the frame and
 * lay the series over it. All of them append to the same SvgWriter, so the order of calls is also
 * the order of painting. Samples and purchases are expected in order of time.
 */
#include "app/plot/pacing_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "app/plot/chart_axis.h"
#include "app/plot/svg_writer.h"

namespace app {

namespace {

using Points = std::vector<std::pair<double, double>>;

constexpr double kWidth = 1400;
constexpr double kLeft = 100;
constexpr double kRight = 190;  // room for the series' end labels
constexpr double kTop = 108;
constexpr double kGap = 46;
// 1400 - 100 - 190 leaves 1110 units for the plot itself.
constexpr double kPlotWidth = kWidth - kLeft - kRight;
// Over this long a run reads in minutes, below it in seconds.
constexpr double kMinutesFrom = 180;
// Income per minute is taken over the last minute (less at the very start).
constexpr double kIncomeWindow = 60;
// A rate over a very short span swings wildly: 2 coins in the first second would read as 120 a
// minute. Income is left out until this many seconds have passed.
constexpr double kIncomeSettle = 5;

const char* const kInk = "#2b2b33";
const char* const kGrid = "#e4e4ea";
const char* const kFaint = "#8a8a96";
// Speed, Income, Quantity, Merge: apart for the colour-blind as well.
constexpr std::array<const char*, 4> kUpgradeColours{"#0072b2", "#009e73", "#e69f00", "#cc3d8f"};
const char* const kMoneyColour = "#1f3a93";
const char* const kLevelColour = "#6a3d9a";
const char* const kDayColour = "#d55e00";
const char* const kVipColour = "#f2d98c";
const char* const kVipText = "#a07a00";

// Maps seconds to horizontal positions for all five bands. Times stay in seconds throughout;
// `minutes` affects just the choice of ticks and their labels.
struct TimeAxis {
    double seconds;  // the run's length
    bool minutes;
    // Times outside the run are held at the plot's edges. In a run of 600 s, t = 150 lands at 100
    // + 1110 * 0.25 = 377.5. `seconds` must be above zero.
    double X(double t) const { return kLeft + kPlotWidth * std::clamp(t / seconds, 0.0, 1.0); }
    std::vector<double> Ticks() const {
        double unit = minutes ? 60 : 1;
        // Round steps are chosen in the unit shown and then turned back into seconds. A run of 600
        // s asks for 0 to 10 minutes, gets a step of 1, and returns 0, 60, 120 up to 600.
        std::vector<double> ticks = NiceTicks(0, seconds / unit, 12);
        for (double& tick : ticks) {
            tick *= unit;
        }
        return ticks;
    }
    std::string Label(double t) const { return ShortNumber(minutes ? t / 60 : t); }
};

// One band of the figure: its place and its value scale, from 0 up, or from 1 up in powers of
// ten (money and income grow by orders of magnitude; a linear scale hides the first hour).
struct Panel {
    double top;
    double height;
    std::vector<double> ticks;
    bool logarithmic = false;
    // The last tick is the top of the scale, so `ticks` must not be empty and must end above 0, or
    // above 1 on a log scale. With a last tick of 10000 a value of 100 sits halfway up, as log10
    // gives 2 / 4. Values below 1 rest on the log scale's floor, because the logarithm of 0 is not
    // finite. The share is subtracted from 1 because SVG's y grows downwards.
    double Y(double v) const {
        double share = logarithmic ? std::log10(std::max(v, 1.0)) / std::log10(ticks.back())
                                   : v / ticks.back();
        return top + height * (1 - std::clamp(share, 0.0, 1.0));
    }
};

// 1, 10, 100 ... up to the first power of ten at or above `most`.
std::vector<double> DecadeTicks(double most) {
    std::vector<double> ticks{1};
    // At least two ticks, even when `most` is 1: a scale that ended at 1 would make Panel::Y
    // divide by log10(1), which is 0.
    while (ticks.back() < most || ticks.size() < 2) {
        ticks.push_back(ticks.back() * 10);
    }
    return ticks;
}

// Ticks for a count: whole numbers only.
std::vector<double> CountTicks(double most) {
    // The floor of 4 over 4 parts keeps the raw step at 1 or more, so the chosen step is a whole
    // number. A highest count of 10 gives 2.5, rounded up to 5, and ticks 0, 5, 10.
    return NiceTicks(0, std::max(most, 4.0), 4);
}

// Expects the panel's ticks to be set, and draws before the series so that the grid lies beneath
// them. The bottom band alone asks for time labels, as the bands share their time axis.
void DrawFrame(SvgWriter& svg, const TimeAxis& time, const Panel& panel, const std::string& title,
               const std::string& note, bool timeLabels) {
    svg.Text(kLeft, panel.top - 12, title, 17, kInk, SvgAnchor::Start, "bold");
    if (!note.empty()) {
        svg.Text(kLeft + kPlotWidth, panel.top - 12, note, 13, kFaint, SvgAnchor::End);
    }
    for (double t : time.Ticks()) {
        // NiceTicks may end past the run, and X would pin such a tick to the right edge under a
        // wrong time. The small margin keeps a last tick that rounding has pushed just over the
        // end.
        if (t > time.seconds * 1.0001) {
            continue;
        }
        double x = time.X(t);
        svg.Line(x, panel.top, x, panel.top + panel.height, {kGrid});
        if (timeLabels) {
            svg.Text(x, panel.top + panel.height + 18, time.Label(t), 13, kFaint,
                     SvgAnchor::Middle);
        }
    }
    for (double v : panel.ticks) {
        double y = panel.Y(v);
        svg.Line(kLeft, y, kLeft + kPlotWidth, y, {kGrid});
        svg.Text(kLeft - 8, y + 4, ShortNumber(v), 13, kFaint, SvgAnchor::End);
    }
    // The border comes after the grid lines, so it covers their ends.
    svg.Rect(kLeft, panel.top, kPlotWidth, panel.height, {"#b8b8c4"});
}

// A label at the right end of a series, nudged off those already placed.
void EndLabel(SvgWriter& svg, std::vector<double>& taken, double y, const std::string& text,
              const char* colour) {
    for (double other : taken) {
        // Labels closer than 15 units would overlap. With one at 100, a new one at 104 moves down
        // to 115 and one at 96 moves up to 85. Calls for the same band must share `taken`, as each
        // adds its final place to it.
        if (std::abs(other - y) < 15) {
            y = other + (y >= other ? 15 : -15);
        }
    }
    taken.push_back(y);
    svg.Text(kLeft + kPlotWidth + 10, y + 5, text, 14, colour, SvgAnchor::Start, "bold");
}

// A count that climbs by one at each of `times`, from 0 to the run's end.
Points Steps(const TimeAxis& time, const Panel& panel, const std::vector<double>& times) {
    // Each purchase adds two points at the same x, one at the old count and one at the new, which
    // draws an upright riser instead of a slope. Times 10 and 20 give counts 0, 0, 1, 1, 2, 2 over
    // six points. The times must ascend, or the line would run backwards.
    Points points{{time.X(0), panel.Y(0)}};
    double count = 0;
    for (double t : times) {
        points.push_back({time.X(t), panel.Y(count)});
        points.push_back({time.X(t), panel.Y(++count)});
    }
    points.push_back({time.X(time.seconds), panel.Y(count)});
    return points;
}

// `value` is a plain function pointer, so a lambda passed here cannot capture anything.
Points Samples(const TimeAxis& time, const Panel& panel, const std::vector<PacingSample>& samples,
               double (*value)(const PacingSample&)) {
    Points points;
    for (const PacingSample& s : samples) {
        points.push_back({time.X(s.time), panel.Y(value(s))});
    }
    return points;
}

// Coins a minute over the window ending at each sample, from the earned coins.
std::vector<std::pair<double, double>> IncomePerMinute(const std::vector<PacingSample>& samples) {
    std::vector<std::pair<double, double>> income;
    std::size_t from = 0;
    for (const PacingSample& s : samples) {
        // `from` moves forward only, so the whole series takes one pass over the samples. It
        // cannot overtake the current sample, whose own time is never before its window.
        while (samples[from].time < s.time - kIncomeWindow) {
            ++from;
        }
        double span = s.time - samples[from].time;
        // The span test avoids a division by zero where the window holds no time. Early on, the
        // span is shorter than a minute and the rate is scaled up: 200 coins in 30 s count as 400
        // a minute.
        if (s.time >= kIncomeSettle && span > 0) {
            income.push_back(
                {s.time, static_cast<double>(s.earned - samples[from].earned) / span * 60});
        }
    }
    return income;
}

// `format` must take exactly one double; the text is cut at 63 characters.
std::string Figure(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void DrawMoney(SvgWriter& svg, const TimeAxis& time, const PacingTrace& trace, double top) {
    // Starting from 1 gives a run without samples or coins a valid scale of 1 to 10.
    double most = 1;
    for (const PacingSample& s : trace.samples) {
        most = std::max(most, static_cast<double>(s.money));
    }
    Panel panel{top, 210, DecadeTicks(most), true};
    std::int32_t last = trace.samples.empty() ? 0 : trace.samples.back().money;
    DrawFrame(svg, time, panel, "Money",
              "coins in hand (log scale); each dot an upgrade bought, in its colour", false);
    svg.Polyline(Samples(time, panel, trace.samples,
                         [](const PacingSample& s) { return static_cast<double>(s.money); }),
                 {kMoneyColour, 2});
    for (const Purchase& p : trace.purchases) {
        // Price added back to what was left gives the money just before the purchase, so the dot
        // marks the height the player had saved up to. The upgrade's enum value indexes the
        // colours, so it must stay between 0 and 3.
        svg.Circle(time.X(p.time), panel.Y(p.moneyAfter + p.cost), 3.2,
                   {"#ffffff", 0.8, kUpgradeColours[static_cast<std::size_t>(p.type)]});
    }
    std::vector<double> taken;
    EndLabel(svg, taken, panel.Y(last), ShortNumber(last) + " coins", kMoneyColour);
}

void DrawIncome(SvgWriter& svg, const TimeAxis& time, const PacingTrace& trace, double top) {
    std::vector<std::pair<double, double>> income = IncomePerMinute(trace.samples);
    double most = 1;
    for (auto [t, v] : income) {
        most = std::max(most, v);
    }
    Panel panel{top, 170, DecadeTicks(most), true};
    DrawFrame(svg, time, panel, "Income per minute",
              "coins the pieces paid over the last minute (log scale)", false);
    Points points;
    for (auto [t, v] : income) {
        points.push_back({time.X(t), panel.Y(v)});
    }
    svg.Polyline(points, {"#2e7d32", 2});
    // A run shorter than the settling time has no income points, hence no last value to label.
    if (!income.empty()) {
        std::vector<double> taken;
        EndLabel(svg, taken, panel.Y(income.back().second),
                 ShortNumber(income.back().second) + " / min", "#2e7d32");
    }
}

// One row per upgrade and one for the store, a tick at each purchase: where the player
// spends, and how often.
constexpr double kStripRow = 26;
// Four upgrade rows and the store's. DrawPacingPlot uses this height to place the bands below, so
// a new row has to be counted here.
constexpr double kStripHeight = 5 * kStripRow;
const char* const kStoreColour = "#7a5230";

void StripRow(SvgWriter& svg, const TimeAxis& time, double y, const std::vector<double>& times,
              const std::string& name, const char* colour) {
    for (double t : times) {
        double x = time.X(t);
        // The tick stops 4 units short of the row's edges, leaving 18 of its 26, so that marks in
        // neighbouring rows stay apart.
        svg.Line(x, y + 4, x, y + kStripRow - 4, {colour, 2});
    }
    svg.Text(kLeft - 8, y + kStripRow / 2 + 5, name, 14, colour, SvgAnchor::End, "bold");
    svg.Text(kLeft + kPlotWidth + 10, y + kStripRow / 2 + 5,
             std::to_string(times.size()) + " bought", 14, colour, SvgAnchor::Start, "bold");
}

void DrawUpgradeStrip(SvgWriter& svg, const TimeAxis& time, const PacingTrace& trace, double top) {
    svg.Text(kLeft, top - 12, "Purchases", 17, kInk, SvgAnchor::Start, "bold");
    svg.Text(kLeft + kPlotWidth, top - 12, "upgrades, and items for the rooms in the store", 13,
             kFaint, SvgAnchor::End);
    for (double t : time.Ticks()) {
        if (t <= time.seconds * 1.0001) {
            svg.Line(time.X(t), top, time.X(t), top + kStripHeight, {kGrid});
        }
    }
    // The enum value serves as row number, colour index and source of the name, so the rows follow
    // the order of the enum.
    for (std::size_t type = 0; type < 4; ++type) {
        std::vector<double> times;
        for (const Purchase& p : trace.purchases) {
            if (static_cast<std::size_t>(p.type) == type) {
                times.push_back(p.time);
            }
        }
        StripRow(svg, time, top + kStripRow * static_cast<double>(type), times,
                 Morvane::NameOf(static_cast<Morvane::UpgradeType>(type)), kUpgradeColours[type]);
    }
    std::vector<double> store;
    for (const StoreBuy& buy : trace.storeBuys) {
        store.push_back(buy.time);
    }
    // The store takes the fifth row, straight after the upgrades numbered 0 to 3.
    StripRow(svg, time, top + 4 * kStripRow, store, "Store", kStoreColour);
    svg.Rect(kLeft, top, kPlotWidth, kStripHeight, {"#b8b8c4"});
}

void DrawPurchases(SvgWriter& svg, const TimeAxis& time, const PacingTrace& trace, double top) {
    std::array<std::vector<double>, 4> times;
    for (const Purchase& p : trace.purchases) {
        times[static_cast<std::size_t>(p.type)].push_back(p.time);
    }
    double most = 1;
    for (const auto& list : times) {
        most = std::max(most, static_cast<double>(list.size()));
    }
    Panel panel{top, 170, CountTicks(most)};
    DrawFrame(svg, time, panel, "Upgrade levels", "purchases of each upgrade so far", false);
    // One list for all four labels, since upgrades bought equally often end at the same height and
    // would print over each other.
    std::vector<double> taken;
    for (std::size_t type = 0; type < 4; ++type) {
        svg.Polyline(Steps(time, panel, times[type]), {kUpgradeColours[type], 2.2});
        EndLabel(svg, taken, panel.Y(static_cast<double>(times[type].size())),
                 Morvane::NameOf(static_cast<Morvane::UpgradeType>(type)) + " " +
                     std::to_string(times[type].size()),
                 kUpgradeColours[type]);
    }
}

// Each VIP level as a band from its start to its win, behind the lines.
void DrawVipBands(SvgWriter& svg, const TimeAxis& time, const Panel& panel,
                  const std::vector<LevelPlayed>& levels) {
    for (const LevelPlayed& level : levels) {
        if (level.vip) {
            double from = time.X(level.startedAt);
            // A short level in a long run would all but vanish: 5 s of 3600 is about 1.5 units
            // wide, so the band is widened to 2.
            double to = std::max(time.X(level.startedAt + level.seconds), from + 2);
            svg.Rect(from, panel.top, to - from, panel.height, {"none", 1, kVipColour, 0.35});
        }
    }
}

void DrawLevelsAndDays(SvgWriter& svg, const TimeAxis& time, const PacingTrace& trace, double top) {
    double most = 1;
    for (const PacingSample& s : trace.samples) {
        // Levels and days share one scale, so the larger of the two sets its top.
        most = std::max({most, static_cast<double>(s.level), static_cast<double>(s.day)});
    }
    Panel panel{top, 150, CountTicks(most)};
    const int vipLevels = static_cast<int>(std::count_if(
        trace.levels.begin(), trace.levels.end(), [](const LevelPlayed& l) { return l.vip; }));
    DrawFrame(svg, time, panel, "Levels and days",
              vipLevels > 0 ? "regular levels won, the day they are played in; shaded: VIP levels"
                            : "regular levels won, and the day they are played in",
              true);
    // Must come before the lines, since SVG paints later shapes over earlier ones.
    DrawVipBands(svg, time, panel, trace.levels);
    svg.Polyline(Samples(time, panel, trace.samples,
                         [](const PacingSample& s) { return static_cast<double>(s.level); }),
                 {kLevelColour, 2.2});
    // A day of 0 stands for no day yet. If no sample gets past it, the dashed line is left out and
    // the label says so.
    bool anyDay = std::any_of(trace.samples.begin(), trace.samples.end(),
                              [](const PacingSample& s) { return s.day > 0; });
    if (anyDay) {
        svg.Polyline(Samples(time, panel, trace.samples,
                             [](const PacingSample& s) { return static_cast<double>(s.day); }),
                     {kDayColour, 2.2, "none", 1, "6 4"});
    }
    std::vector<double> taken;
    if (!trace.samples.empty()) {
        const PacingSample& last = trace.samples.back();
        EndLabel(svg, taken, panel.Y(last.level), std::to_string(last.level) + " won",
                 kLevelColour);
        EndLabel(svg, taken, panel.Y(last.day),
                 anyDay ? "day " + std::to_string(last.day) : "no day yet", kDayColour);
        if (vipLevels > 0) {
            // The VIP count has no line of its own, so its label starts at the axis and EndLabel
            // moves it clear of the other two.
            EndLabel(svg, taken, panel.Y(0), std::to_string(vipLevels) + " VIP", kVipText);
        }
    }
    svg.Text(kLeft + kPlotWidth / 2, top + panel.height + 40,
             time.minutes ? "time played (minutes)" : "time played (seconds)", 14, kInk,
             SvgAnchor::Middle);
}

}  // namespace

std::string DrawPacingPlot(const PacingTrace& trace, const std::string& title) {
    // The last sample's time is taken as the run's length. At least one second is kept, because
    // TimeAxis divides by it.
    double seconds = trace.samples.empty() ? 1 : std::max(1.0f, trace.samples.back().time);
    // A run of exactly 180 s still reads in seconds.
    TimeAxis time{seconds, seconds > kMinutesFrom};
    double top = kTop;
    // Each top is the previous one plus that band's height and the gap: 108, 364, 580, 756 and
    // 972. The heights 210, 170, 170 and 150 are repeated inside the draw functions, so a change
    // there must be made here too or the bands will overlap.
    double money = top, income = money + 210 + kGap, strip = income + 170 + kGap,
           levels = strip + kStripHeight + kGap, days = levels + 170 + kGap;
    // Below the last band, 62 units hold the time labels, 18 down, and the axis caption, 40 down.
    SvgWriter svg(kWidth, days + 150 + 62);
    svg.Text(kLeft, 38, title, 22, kInk, SvgAnchor::Start, "bold");
    // Prices are added up in 64 bits, as the sum over a long run can outgrow a single price's
    // type.
    std::int64_t spent = 0;
    for (const Purchase& p : trace.purchases) {
        spent += p.cost;
    }
    std::string summary =
        "over " +
        (time.minutes ? Figure("%.1f minutes", seconds / 60) : Figure("%.0f s", seconds)) + ": " +
        ShortNumber(trace.samples.empty() ? 0 : static_cast<double>(trace.samples.back().earned)) +
        " coins earned, " + ShortNumber(static_cast<double>(spent)) + " spent on " +
        std::to_string(trace.purchases.size()) + " upgrades";
    if (!trace.storeBuys.empty()) {
        std::int64_t store = 0;
        for (const StoreBuy& buy : trace.storeBuys) {
            store += buy.price;
        }
        summary += " and " + ShortNumber(static_cast<double>(store)) + " on " +
                   std::to_string(trace.storeBuys.size()) + " store items";
    }
    int won = 0;
    int vip = 0;
    for (const LevelPlayed& level : trace.levels) {
        won += level.won ? 1 : 0;
        // VIP wins are part of `won` as well, which is why the text says "of them": 7 wins with 2
        // VIP means 5 regular ones.
        vip += level.won && level.vip ? 1 : 0;
    }
    summary += "; " + std::to_string(won) + " levels won" +
               (vip > 0 ? ", " + std::to_string(vip) + " of them VIP" : "");
    svg.Text(kLeft, 64, summary, 14, kFaint);
    DrawMoney(svg, time, trace, money);
    DrawIncome(svg, time, trace, income);
    DrawUpgradeStrip(svg, time, trace, strip);
    DrawPurchases(svg, time, trace, levels);
    DrawLevelsAndDays(svg, time, trace, days);
    return svg.Finish();
}

}  // namespace app
