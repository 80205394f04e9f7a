/*
 * Turns marked-up text into styled runs in a single left-to-right pass. ParseRichText copies the
 * text between tags into runs and hands each candidate tag to a StyleStack, which either changes
 * the current style or refuses; a refused tag stays in the output as plain characters. RichText
 * calls the parser afresh on each request with its own colour and size, so nothing is cached and
 * plainText() agrees with runs(). Styles left open last to the end of the text.
 */
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/float_text.h"

namespace engine {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values, which bytes
// above 127 would be where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

std::optional<Color> ParseHexColor(std::string_view hex) {
    std::array<unsigned, 4> channels{0, 0, 0, 255};
    bool shortForm = hex.size() == 3 || hex.size() == 4;
    if (!shortForm && hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    std::size_t width = shortForm ? 1 : 2;
    for (std::size_t i = 0; i * width < hex.size(); ++i) {
        unsigned value = 0;
        const char* first = hex.data() + i * width;
        auto [end, error] = std::from_chars(first, first + width, value, 16);
        // from_chars stops at the first character that is not a hex digit and still reports
        // success, so the end check is what refuses "1G".
        if (error != std::errc() || end != first + width) {
            return std::nullopt;
        }
        // A single digit stands for itself doubled: 8 becomes 8 * 17 = 136, which is 0x88, and F
        // becomes 255.
        channels[i] = shortForm ? value * 17 : value;
    }
    return Color{channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f,
                 channels[3] / 255.0f};
}

std::optional<Color> ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        return ParseHexColor(value.substr(1));
    }
    static const std::pair<const char*, Color> kNamed[] = {
        {"black", {0, 0, 0}},     {"white", {1, 1, 1}},
        {"red", {1, 0, 0}},       {"green", {0, 1, 0}},
        {"blue", {0, 0, 1}},      {"yellow", {1, 0.92f, 0.016f}},
        {"orange", {1, 0.5f, 0}}, {"purple", {0.63f, 0.13f, 0.94f}},
    };
    std::string name = Lower(value);
    for (const auto& [n, c] : kNamed) {
        if (name == n) {
            return c;
        }
    }
    return std::nullopt;
}

// With a base of 20, "150%" gives 30, "+4" gives 24, "-4" gives 16 and "12" gives 12. A sign
// together with a percentage is refused.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    value = Unquote(value);
    bool percent = !value.empty() && value.back() == '%';
    if (percent) {
        value.remove_suffix(1);
    }
    char sign =
        !value.empty() && (value.front() == '+' || value.front() == '-') ? value.front() : 0;
    if (sign) {
        value.remove_prefix(1);
    }
    std::optional<float> parsed = ParseFloatText(value);
    if (!parsed || (percent && sign)) {
        return std::nullopt;
    }
    float number = *parsed;
    if (percent) {
        return number * baseSize / 100;
    }
    if (sign) {
        return baseSize + (sign == '-' ? -number : number);
    }
    return number;
}

// Applies tags to a style as the parser walks the text.
class StyleStack {
  public:
    StyleStack(Color color, float size) : _baseColor(color), _baseSize(size) {}

    // True when `tag` (the text between < and >) is understood and applied.
    bool Apply(std::string_view tag) {
        bool closing = !tag.empty() && tag.front() == '/';
        if (closing) {
            tag.remove_prefix(1);
        }
        std::size_t eq = tag.find('=');
        std::string name = Lower(tag.substr(0, eq));
        // Kept apart from an empty value: "b=" counts as having a value and is refused, while
        // plain "b" is accepted.
        std::optional<std::string_view> value;
        if (eq != std::string_view::npos) {
            value = tag.substr(eq + 1);
        }
        if (closing) {
            return !value && Close(name);
        }
        return Open(name, value);
    }

    TextRun Current() const {
        TextRun run;
        run.color = _colors.empty() ? _baseColor : _colors.back();
        run.fontSize = _sizes.empty() ? _baseSize : _sizes.back();
        run.bold = _bold > 0;
        run.italic = _italic > 0;
        run.underline = _underline > 0;
        run.strikethrough = _strike > 0;
        return run;
    }

  private:
    // Changes state only when it returns true; the parser shows a refused tag as text, so a
    // half-applied style would leak into what follows.
    bool Open(const std::string& name, std::optional<std::string_view> value) {
        if (int* depth = Flag(name)) {
            if (value) {
                return false;
            }
            ++*depth;
            return true;
        }
        if (name == "color" && value) {
            std::optional<Color> color = ParseColor(*value);
            if (color) {
                _colors.push_back(*color);
            }
            return color.has_value();
        }
        if (name == "size" && value) {
            // Measured from the base size, not the enclosing one, so +4 nested in +4 at base 20
            // still gives 24.
            std::optional<float> size = ParseSize(*value, _baseSize);
            if (size) {
                _sizes.push_back(*size);
            }
            return size.has_value();
        }
        return false;
    }

    bool Close(const std::string& name) {
        if (int* depth = Flag(name)) {
            // Refusing here keeps the count from going below zero, where a later opening tag would
            // only bring it back to zero and have no effect.
            if (*depth == 0) {
                return false;
            }
            --*depth;
            return true;
        }
        auto pop = [](auto& stack) {
            if (stack.empty()) {
                return false;
            }
            stack.pop_back();
            return true;
        };
        if (name == "color") {
            return pop(_colors);
        }
        if (name == "size") {
            return pop(_sizes);
        }
        return false;
    }

    int* Flag(const std::string& name) {
        if (name == "b") {
            return &_bold;
        }
        if (name == "i") {
            return &_italic;
        }
        if (name == "u") {
            return &_underline;
        }
        if (name == "s") {
            return &_strike;
        }
        return nullptr;
    }

    Color _baseColor;
    float _baseSize;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    // Depths rather than flags: after two nested b tags, one closing tag leaves the text bold.
    int _bold = 0, _italic = 0, _underline = 0, _strike = 0;
};

bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.fontSize == b.fontSize && a.bold == b.bold &&
           a.italic == b.italic && a.underline == b.underline && a.strikethrough == b.strikethrough;
}

// Joins text onto the last run when the style matches, so tags that change nothing, or a literal
// '<', do not split a run. Empty text adds no run, so adjacent tags leave none behind.
void Append(std::vector<TextRun>& runs, const TextRun& style, std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (runs.empty() || !SameStyle(runs.back(), style)) {
        runs.push_back(style);
    }
    runs.back().text.append(text);
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view source, Color baseColor, float baseSize) {
    std::vector<TextRun> runs;
    StyleStack style(baseColor, baseSize);
    std::size_t i = 0;
    while (i < source.size()) {
        std::size_t open = source.find('<', i);
        if (open == std::string_view::npos) {
            Append(runs, style.Current(), source.substr(i));
            break;
        }
        Append(runs, style.Current(), source.substr(i, open - i));
        // Whichever bracket comes first decides: another '<' means this one is plain text, and the
        // later one gets its own chance as a tag.
        std::size_t close = source.find_first_of("<>", open + 1);
        if (close != std::string_view::npos && source[close] == '>' &&
            style.Apply(source.substr(open + 1, close - open - 1))) {
            i = close + 1;
        } else {
            // Only the bracket is emitted; scanning resumes right after it, so the rest of the
            // refused tag comes out as ordinary text and the loop still advances.
            Append(runs, style.Current(), "<");
            i = open + 1;
        }
    }
    return runs;
}

std::string RichText::plainText() const {
    if (!_richText) {
        return text();
    }
    std::string out;
    for (const TextRun& run : runs()) {
        out += run.text;
    }
    return out;
}

std::vector<TextRun> RichText::runs() const {
    if (!_richText) {
        std::vector<TextRun> one;
        Append(one, TextRun{{}, color(), fontSize()}, text());
        return one;
    }
    return ParseRichText(text(), color(), fontSize());
}

}  // namespace engine
