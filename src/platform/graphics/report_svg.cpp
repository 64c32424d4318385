#include "platform/graphics/report_svg.h"

#include <cstdio>

#include "platform/graphics/report_layout.h"

namespace tg {

namespace {

// Two decimals: a hundredth of a pixel, finer than any viewer shows.
std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string colour(const Rgb& c) {
  char text[16];
  const auto byte = [](double v) { return static_cast<int>(v * 255 + 0.5); };
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

void path(std::string& out, const ScenePath& p) {
  if (p.points.empty()) return;
  out += "<path d=\"M";
  for (std::size_t i = 0; i < p.points.size(); ++i)
    out += (i == 0 ? "" : " L") + number(p.points[i].x) + " " + number(p.points[i].y);
  if (p.closed) out += " Z";
  out += "\" fill=\"" + (p.fill ? colour(*p.fill) : std::string("none")) + "\"";
  if (p.stroke) {
    out += " stroke=\"" + colour(p.stroke->colour) + "\" stroke-width=\"" + number(p.stroke->width) + "\"";
    if (!p.stroke->dashes.empty()) {
      out += " stroke-dasharray=\"";
      for (std::size_t i = 0; i < p.stroke->dashes.size(); ++i) out += (i == 0 ? "" : " ") + number(p.stroke->dashes[i]);
      out += "\"";
    }
  }
  out += "/>\n";
}

void text(std::string& out, const SceneText& t) {
  static constexpr const char* kAnchors[] = {"start", "middle", "end"};
  out += "<text x=\"" + number(t.at.x) + "\" y=\"" + number(t.at.y) + "\" font-size=\"" + number(t.size) +
         "\" text-anchor=\"" + kAnchors[static_cast<int>(t.anchor)] + "\" fill=\"" + colour(t.colour) + "\"";
  if (t.bold) out += " font-weight=\"bold\"";
  if (t.upward) out += " transform=\"rotate(-90 " + number(t.at.x) + " " + number(t.at.y) + ")\"";
  out += ">" + escaped(t.utf8) + "</text>\n";
}

}  // namespace

std::string svgPicture(const ReportScene& scene) {
  const std::string w = number(scene.width), h = number(scene.height);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w + "\" height=\"" + h +
         "\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"" + kReportFont +
         ", Verdana, sans-serif\" stroke-linejoin=\"round\">\n";
  if (!scene.title.empty()) out += "<title>" + escaped(scene.title) + "</title>\n";
  out += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"" + colour(scene.background) + "\"/>\n";
  for (const SceneItem& item : scene.items) {
    if (const auto* p = std::get_if<ScenePath>(&item)) path(out, *p);
    else text(out, std::get<SceneText>(item));
  }
  out += "</svg>\n";
  return out;
}

}  // namespace tg
