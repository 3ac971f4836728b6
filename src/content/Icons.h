// The game's pictures (content/data/icons/icons.txt): one table from sprite name to a small drawing of shapes
// in a unit square. Every panel names its images by sprite; the front-end looks each up here and draws it, so
// a picture is authored once for all the panels that show it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/Color.h"
#include "ui/Geometry.h"

namespace vork::content {

struct IconShape {
  enum class Kind { Circle, Ring, Ellipse, Polygon, Line };
  Kind kind = Kind::Circle;
  // Circle, ring, ellipse: the centre; polygon: the corners in order; line: the points it runs through.
  std::vector<ui::Vec2> points;
  float rx = 0, ry = 0;  // radii (a circle's and a ring's both the same)
  float width = 0;       // a ring's or a line's stroke
  // The colour: fixed, or the image's tint taken `shade` of the way to white (above 0) or black (below 0).
  ui::Color color;
  bool tinted = false;
  float shade = 0;

  // The colour drawn for an image of `tint`.
  ui::Color ColorFor(ui::Color tint) const;
};

struct Icon {
  std::vector<IconShape> shapes;  // in drawing order, a "use" already unfolded
};

using IconTable = std::unordered_map<std::string, Icon>;

// Reads an icon text; throws ContentError naming the file and line of the first fault (a fault of the build:
// the content tests read the shipped file).
IconTable ParseIcons(std::string_view name, std::string_view text);
// The shipped table, read once.
const IconTable& Icons();
// The picture of `sprite`, or none.
const Icon* FindIcon(std::string_view sprite);

}  // namespace vork::content
