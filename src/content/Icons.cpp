/*
 * Reads the icon text line by line into a table of drawings and answers lookups by sprite name.
 * The shipped text is parsed on the first call to Icons, which FindIcon goes through, and the
 * table is then kept for the rest of the run. An icon is collected between its icon and end lines
 * and enters the table only when complete. The first fault throws, so no partial table is
 * returned.
 */
#include "content/Icons.h"

#include <cmath>
#include <optional>

#include "content/Content.h"
#include "core/base/ContentLines.h"
#include "ui/Palette.h"

namespace vork::content {
namespace {

constexpr std::string_view kFile = "icons/icons.txt";

// Corners in order, each turn the same way, none in line with its neighbours: what a convex fill draws right.
bool Convex(const std::vector<ui::Vec2>& p) {
  int sign = 0;
  const std::size_t n = p.size();
  for (std::size_t k = 0; k < n; ++k) {
    const ui::Vec2 a = p[k], b = p[(k + 1) % n], c = p[(k + 2) % n];
    // The turn from edge a-b to edge b-c, positive one way and negative the other. For (0,0),
    // (1,0), (1,1) it is 1 * 1 - 0 * 0 = 1. A repeated corner gives 0 and is refused like a
    // straight one.
    const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (std::fabs(cross) < 1e-6f) return false;
    const int s = cross > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

}  // namespace

ui::Color IconShape::ColorFor(ui::Color tint) const {
  if (!tinted) return color;
  // The shade is worked out on the opaque colour and the image's own alpha is put back afterwards,
  // so a faded image keeps its fade. A fixed colour has already returned above and ignores the
  // tint's alpha too.
  const ui::Color base = tint.WithAlpha(1);
  const ui::Color c = shade >= 0 ? ui::palette::Lighter(base, shade) : ui::palette::Darker(base, -shade);
  return c.WithAlpha(tint.a);
}

IconTable ParseIcons(std::string_view name, std::string_view text) {
  IconTable table;
  content::Lines lines(name, text);
  std::string current;  // the entry being read, "" between entries
  Icon icon;
  std::string_view line;
  while (lines.Next(line)) {
    const std::vector<std::string_view> f = content::Words(line);
    if (f.empty() || f[0].front() == '#') continue;
    const std::string_view kind = f[0];
    if (kind == "icon") {
      if (!current.empty()) lines.Fail("\"" + current + "\" has no end before the next icon");
      // The name is cut from the raw line, not from the words, so spaces inside it survive: "icon
      // fallen angel" is named "fallen angel".
      const std::size_t at = line.find("icon") + 4;
      const std::size_t first = line.find_first_not_of(" \t", at);
      const std::size_t last = line.find_last_not_of(" \t");
      if (first == std::string_view::npos) lines.Fail("an icon needs a name");
      current = std::string(line.substr(first, last - first + 1));
      if (table.count(current) != 0) lines.Fail("the name \"" + current + "\" is taken by an earlier icon");
      icon = Icon{};
      continue;
    }
    if (current.empty()) lines.Fail("a shape outside an icon (\"icon NAME\" first)");
    if (kind == "end") {
      if (f.size() != 1) lines.Fail("end takes nothing");
      if (icon.shapes.empty()) lines.Fail("\"" + current + "\" has no shapes");
      // A moved-from string has no promised value, so it is the clear below that marks the reader
      // as between icons; the next icon line resets the moved-from icon.
      table.emplace(std::move(current), std::move(icon));
      current.clear();
      continue;
    }
    if (kind == "use") {
      const std::size_t first = line.find_first_not_of(" \t", line.find("use") + 3);
      const std::size_t last = line.find_last_not_of(" \t");
      const std::string used = first == std::string_view::npos ? "" : std::string(line.substr(first, last - first + 1));
      // Only finished icons are in the table, so an icon cannot use itself or a later one and no
      // cycle can arise. The shapes are copied in at this point of the drawing order.
      const auto it = table.find(used);
      if (it == table.end()) lines.Fail("use names no icon above: \"" + used + "\"");
      icon.shapes.insert(icon.shapes.end(), it->second.shapes.begin(), it->second.shapes.end());
      continue;
    }
    IconShape shape;
    // The colour closes every shape.
    const std::string_view colour = f.back();
    if (colour.starts_with("tint")) {
      shape.tinted = true;
      const std::string_view rest = colour.substr(4);
      if (!rest.empty()) {
        // A + is cut off before the number is read, while a - stays as its sign: "tint-0.25" gives
        // -0.25, and "tint0.25" is refused for want of a sign.
        const std::optional<float> shade = NumberIn<float>(rest.substr(rest.front() == '+' ? 1 : 0));
        if ((rest.front() != '+' && rest.front() != '-') || !shade || std::fabs(*shade) > 1)
          lines.Fail("a tint's shade is +F or -F with F from 0 to 1, not \"" + std::string(colour) + "\"");
        shape.shade = *shade;
      }
    } else if (const std::optional<ui::Color> c = colour.starts_with('#') ? ui::ParseColor(colour) : std::nullopt) {
      shape.color = *c;
    } else {
      lines.Fail("a shape ends with its colour (#RRGGBB, #RRGGBBAA or tint), not \"" + std::string(colour) + "\"");
    }
    std::vector<float> v;
    // Leaves out the shape's word in front and the colour at the end.
    for (std::size_t k = 1; k + 1 < f.size(); ++k) {
      const std::optional<float> x = NumberIn<float>(f[k]);
      if (!x) lines.Fail("\"" + std::string(f[k]) + "\" is not a number");
      if (*x < -0.5f || *x > 1.5f) lines.Fail("\"" + std::string(f[k]) + "\" lies far outside the picture (0 to 1)");
      v.push_back(*x);
    }
    auto point = [&](std::size_t k) { return ui::Vec2{v[k], v[k + 1]}; };
    if (kind == "circle" || kind == "ring") {
      const bool ring = kind == "ring";
      if (v.size() != (ring ? 4u : 3u))
        lines.Fail(std::string(kind) + (ring ? " takes X Y R WIDTH" : " takes X Y R") + " and a colour");
      shape.kind = ring ? IconShape::Kind::Ring : IconShape::Kind::Circle;
      shape.points = {point(0)};
      shape.rx = shape.ry = v[2];
      if (ring) shape.width = v[3];
      if (!(shape.rx > 0) || (ring && !(shape.width > 0))) lines.Fail("a radius and a width are above 0");
    } else if (kind == "ellipse") {
      if (v.size() != 4) lines.Fail("ellipse takes X Y RX RY and a colour");
      shape.kind = IconShape::Kind::Ellipse;
      shape.points = {point(0)};
      shape.rx = v[2];
      shape.ry = v[3];
      if (!(shape.rx > 0 && shape.ry > 0)) lines.Fail("a radius is above 0");
    } else if (kind == "poly") {
      if (v.size() < 6 || v.size() % 2 != 0) lines.Fail("poly takes three or more corners (X Y each) and a colour");
      shape.kind = IconShape::Kind::Polygon;
      for (std::size_t k = 0; k < v.size(); k += 2) shape.points.push_back(point(k));
      if (!Convex(shape.points)) lines.Fail("a poly is convex, its corners in order (split a hollow shape in two)");
    } else if (kind == "line") {
      if (v.size() < 5 || v.size() % 2 != 1)
        lines.Fail("line takes two or more points (X Y each), a width and a colour");
      shape.kind = IconShape::Kind::Line;
      // Stops before the last number, which is the width: of five numbers, the first four make two
      // points.
      for (std::size_t k = 0; k + 1 < v.size(); k += 2) shape.points.push_back(point(k));
      shape.width = v.back();
      if (!(shape.width > 0)) lines.Fail("a width is above 0");
    } else {
      lines.Fail("unknown shape \"" + std::string(kind) + "\" (circle, ring, ellipse, poly, line, use)");
    }
    icon.shapes.push_back(std::move(shape));
  }
  if (!current.empty()) lines.Fail("\"" + current + "\" has no end");
  return table;
}

const IconTable& Icons() {
  // The static is set up once even when several threads call; if the reading throws, the next call
  // tries again.
  static const IconTable table = [] {
    const std::optional<std::string_view> file = File(kFile);
    if (!file) throw ContentError(std::string(kFile) + ": no such content file");
    return ParseIcons(kFile, *file);
  }();
  return table;
}

const Icon* FindIcon(std::string_view sprite) {
  const IconTable& table = Icons();
  // The map's default hash takes no string_view, so a string is made for each call. The returned
  // pointer stays valid because the table never changes.
  const auto it = table.find(std::string(sprite));
  return it != table.end() ? &it->second : nullptr;
}

}  // namespace vork::content
