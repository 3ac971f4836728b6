// TextLayout: how the painter sets a label's text: the faces it picks, where it breaks lines, how tall each
// line is and how far a label that shrinks to fit shrinks. The painter draws what this lays out, and the screen
// test measures with it, so a text the test finds fitting is the text the player sees.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Color.h"
#include "ui/Label.h"
#include "ui/RichText.h"

struct ImFont;
struct ImFontAtlas;

namespace vork::desktop {

// The loaded faces; small and large rasterisations of each, picked by the size drawn.
struct FontSet {
  ImFont* regular[2] = {nullptr, nullptr};
  ImFont* bold[2] = {nullptr, nullptr};
  ImFont* italic[2] = {nullptr, nullptr};
  float smallSize = 16;  // size of the [0] rasterisations; [1] is twice that
  bool hasBold = false;
  // The plain and bold faces rasterised again at each small size from 9 to 14 window pixels, the sizes most figures
  // and captions are drawn at in a 1400 x 720 window. Without a GPU a glyph is copied pixel by pixel: a copy scaled
  // down from 16 pixels loses rows and lets a point hang below the digits beside it, as a comma's tail does.
  static constexpr std::array<float, 6> kSmallPixels{9, 10, 11, 12, 13, 14};
  std::array<ImFont*, kSmallPixels.size()> smallRegular{}, smallBold{};

  // What draws a text set in `font` (one of the rasterisations above) `pixels` tall in the window: up to 14 pixels,
  // the largest small rasterisation of its face made for at most a quarter pixel more, at that size (a little
  // smaller than set, or a quarter pixel larger at most); a larger text with `font` at `pixels`.
  struct Raster {
    ImFont* font;
    float pixels;
  };
  Raster ForPixels(ImFont* font, float pixels) const;
};
// Adds the fonts to `atlas` (system DejaVu faces, else ImGui's own). It touches no ImGui context, so it may
// run on another thread while none exists.
FontSet LoadFonts(ImFontAtlas& atlas);
// Builds the atlas of the loaded fonts (and its RGBA copy), each glyph's copy reaching a pixel past its ink to the
// right and below: SDL's software renderer leaves out a copy's last row and column, the bar of an "E" or the
// whole of a small point with them. False when the atlas cannot be built. No ImGui context is needed either.
bool BuildAtlas(ImFontAtlas& atlas);

// The smallest size a text is set at, in reference pixels: no screen sets one smaller, and a label that shrinks to
// fit stops there (a text that still does not fit is cut, which the screen test finds). The smallest window
// (WindowSizes.h) draws it kLegibleTextPixels tall.
inline constexpr float kSmallestTextSize = 9;

// A line of text at `size` is this tall.
inline float LineHeight(float size) { return size * 1.22f; }

// The single-line texts the painter draws itself (a dropdown's caption and options, a field's text): their
// size, the height their box centres them on, and how far in from the box's left edge they start.
inline constexpr float kControlTextSize = 15;
inline constexpr float kControlTextHeight = 18;
inline constexpr float kControlTextInset = 10;

struct TextFragment {
  ImFont* font;
  float size;
  std::optional<ui::Color> color;
  bool fakeBold;
  std::string text;
  float x, width;
};
struct TextLine {
  std::vector<TextFragment> fragments;
  float width = 0, height = 0;
  ui::HAlign align = ui::HAlign::Left;
};
struct LaidOutText {
  std::vector<TextLine> lines;
  float width = 0, height = 0;
  float scale = 1;  // below 1: a label that shrinks to fit, drawn smaller
};

// The tooltip window around its text as laid out: the text inset by the padding on every side.
inline constexpr float kTooltipPadding = 10;
inline ui::Vec2 TooltipSize(const LaidOutText& body) {
  return {body.width + 2 * kTooltipPadding, body.height + 2 * kTooltipPadding};
}

class TextLayouter {
 public:
  explicit TextLayouter(const FontSet& fonts) : fonts_(fonts) {}

  // The face for a run: bold drawn twice (`fakeBold`) when the bold face is missing.
  ImFont* Pick(bool bold, bool italic, float size, bool& fakeBold) const;
  // The width of `text` in the face and size `Pick` gives.
  float Width(const std::string& text, bool bold, bool italic, float size) const;

  // Breaks the label's runs into lines that fit `wrapWidth` (no limit when the label does not wrap), every
  // size times `scale`.
  void Build(const ui::Label& label, float wrapWidth, float scale, LaidOutText& out) const;
  // The label as drawn in a box `wrapWidth` wide and `fitHeight` tall: a label that shrinks to fit (and
  // `fitHeight` > 0) is laid out at the largest scale whose lines fit, down to half size and never with a run
  // below kSmallestTextSize.
  void Fit(const ui::Label& label, float wrapWidth, float fitHeight, LaidOutText& out) const;

 private:
  const FontSet& fonts_;
};

// The height of a label's lines as `text` sets them, for the interface's layout of labels that take the height
// of their text (ui::Label::SetMeasure): laid out once per text and width.
ui::Label::Measure LineHeightsMeasure(const TextLayouter& text);

}  // namespace vork::desktop
