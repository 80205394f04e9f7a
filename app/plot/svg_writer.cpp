/*
 * Builds an SVG document as text. Each drawing call appends a finished element to one shared body
 * string, so later shapes paint over earlier ones, and Finish wraps that body in the XML head and
 * the closing tag. Coordinates pass through Num and the caller's strings through Escape on their
 * way into the markup.
 */
#include "app/plot/svg_writer.h"

#include <cmath>
#include <sstream>

namespace app {

namespace {

// Coordinates with two decimals at most: small files, no visible difference.
std::string Num(double value) {
    // An infinity or a NaN would print as a word, which is no SVG number.
    if (!std::isfinite(value)) {
        return "0";
    }
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << value;
    std::string text = out.str();
    // Two fixed decimals guarantee a point, so the loop stops there at the latest: 100.00 becomes
    // "100." and then "100", while 2.50 becomes "2.5".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    // A small negative such as -0.001 rounds to -0.00 and is trimmed to "-0".
    return text == "-0" ? "0" : text;
}

// The result starts with a space, so it can follow an element's last attribute directly. Width,
// opacity and dash are written only where they change the picture.
std::string Attributes(const SvgStyle& style) {
    std::string text = " stroke=\"" + SvgWriter::Escape(style.stroke) + "\" fill=\"" +
                       SvgWriter::Escape(style.fill) + "\"";
    if (style.stroke != "none") {
        text += " stroke-width=\"" + Num(style.strokeWidth) + "\"";
    }
    if (style.opacity < 1) {
        text += " opacity=\"" + Num(style.opacity) + "\"";
    }
    if (!style.dash.empty()) {
        text += " stroke-dasharray=\"" + SvgWriter::Escape(style.dash) + "\"";
    }
    return text;
}

}  // namespace

SvgWriter::SvgWriter(double width, double height, std::string_view background)
    : _width(width), _height(height) {
    // Being the first element in the body, the background lies under all that is drawn later.
    Rect(0, 0, width, height, SvgStyle{"none", 0, std::string(background)});
}

// Works in a single pass over the input, so the ampersand of an entity just written is not escaped
// again: "a<b" gives "a&lt;b".
std::string SvgWriter::Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void SvgWriter::Line(double x1, double y1, double x2, double y2, const SvgStyle& style) {
    _body += "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" +
             Num(y2) + "\"" + Attributes(style) + "/>\n";
}

void SvgWriter::Polyline(const std::vector<std::pair<double, double>>& points,
                         const SvgStyle& style) {
    if (points.empty()) {
        return;
    }
    _body += "<polyline points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The points (0, 0) and (10, 5.5) become "0,0 10,5.5".
        _body += (i ? " " : "") + Num(points[i].first) + "," + Num(points[i].second);
    }
    _body += "\"" + Attributes(style) + " stroke-linejoin=\"round\"/>\n";
}

void SvgWriter::Rect(double x, double y, double width, double height, const SvgStyle& style) {
    _body += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(width) +
             "\" height=\"" + Num(height) + "\"" + Attributes(style) + "/>\n";
}

void SvgWriter::Circle(double cx, double cy, double r, const SvgStyle& style) {
    _body += "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\"" +
             Attributes(style) + "/>\n";
}

void SvgWriter::Text(double x, double y, std::string_view text, double size,
                     std::string_view colour, SvgAnchor anchor, std::string_view weight) {
    const char* anchorName = anchor == SvgAnchor::Start    ? "start"
                             : anchor == SvgAnchor::Middle ? "middle"
                                                           : "end";
    // In SVG, y is the text's baseline, not its top.
    _body += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"" + Num(size) +
             "\" fill=\"" + Escape(colour) + "\" text-anchor=\"" + anchorName +
             "\" font-weight=\"" + Escape(weight) + "\">" + Escape(text) + "</text>\n";
}

// Leaves the body untouched, so drawing may go on afterwards and a later call returns the longer
// document.
std::string SvgWriter::Finish() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           Num(_width) + "\" height=\"" + Num(_height) + "\" viewBox=\"0 0 " + Num(_width) + " " +
           Num(_height) + "\" font-family=\"Helvetica, Arial, sans-serif\">\n" + _body + "</svg>\n";
}

}  // namespace app
