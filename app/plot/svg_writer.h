#pragma once
// A small writer of SVG documents: lines, polylines, rectangles, circles and text, in user
// units with the origin at the top-left. Enough for the charts our tools draw; opens in any
// browser.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

struct SvgStyle {
    SvgStyle(std::string stroke = "none", double strokeWidth = 1, std::string fill = "none",
             double opacity = 1, std::string dash = "")
        : stroke(std::move(stroke)),
          strokeWidth(strokeWidth),
          fill(std::move(fill)),
          opacity(opacity),
          dash(std::move(dash)) {}

    std::string stroke;
    double strokeWidth;
    std::string fill;
    double opacity;
    std::string dash;  // "4 3" for a dashed line; empty for solid
};

enum class SvgAnchor { Start, Middle, End };

class SvgWriter {
  public:
    SvgWriter(double width, double height, std::string_view background = "#ffffff");

    void Line(double x1, double y1, double x2, double y2, const SvgStyle& style);
    void Polyline(const std::vector<std::pair<double, double>>& points, const SvgStyle& style);
    void Rect(double x, double y, double width, double height, const SvgStyle& style);
    void Circle(double cx, double cy, double r, const SvgStyle& style);
    // `size` in user units; `weight` "normal" or "bold".
    void Text(double x, double y, std::string_view text, double size, std::string_view colour,
              SvgAnchor anchor = SvgAnchor::Start, std::string_view weight = "normal");

    // The whole document, closed.
    std::string Finish() const;

    // `text` with the five XML special characters escaped.
    static std::string Escape(std::string_view text);

  private:
    std::string _body;
    double _width;
    double _height;
};

}  // namespace app
