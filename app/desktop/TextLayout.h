// TextLayout: how the painter sets a label's text: the faces it picks, where it breaks lines, how tall each
// line is and how far a label that shrinks to fit shrinks. The painter draws what this lays out, and the screen
// test measures with it, so a text the test finds fitting is the text the player sees.
#pragma once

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
};

// Adds the fonts to `atlas` (system DejaVu faces, else ImGui's own). It touches no ImGui context, so it may
// run on another thread while none exists.
FontSet LoadFonts(ImFontAtlas& atlas);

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
  // `fitHeight` > 0) is laid out at the largest scale whose lines fit, down to half size.
  void Fit(const ui::Label& label, float wrapWidth, float fitHeight, LaidOutText& out) const;

 private:
  const FontSet& fonts_;
};

// The height of a label's lines as `text` sets them, for the interface's layout of labels that take the height
// of their text (ui::Label::SetMeasure): laid out once per text and width.
ui::Label::Measure LineHeightsMeasure(const TextLayouter& text);

}  // namespace vork::desktop
