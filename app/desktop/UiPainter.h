// UiPainter: draws the interface model with Dear ImGui's draw lists, in the game's dark palette.
// Rich text is laid out once per label change (cached by the label's revision and width).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Palette.h"

#include "TextLayout.h"

namespace vork::content {
struct Icon;
}
namespace vork::ui {
class Image;
}

struct ImDrawList;
struct ImFont;

namespace vork::desktop {

class UiPainter {
 public:
  // While it lives, labels that take the height of their text are laid out with its metrics.
  explicit UiPainter(const FontSet& fonts);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  // Draws the whole canvas, then the open dropdown's list and the tooltip on top.
  void Paint(ui::Canvas& canvas, ImDrawList& drawList, double timeSeconds);
  // After Paint: the colour of the opaque cover the frame lies under (ui/Covers.h), if one shows. Its fill is
  // not drawn: the renderer clears the frame to it, which a software renderer does far faster than two
  // triangles over the whole window.
  const std::optional<ui::Color>& CoverColor() const { return coverColor_; }
  // Window pixels per canvas pixel: texts are drawn from the rasterisation made for their size in the window.
  void SetWindowScale(float scale) { windowScale_ = scale; }

 private:
  struct TextLayout {
    std::uint32_t revision = ~0u;
    float wrapWidth = -1;
    float fitHeight = -1;
    LaidOutText text;
  };
  struct Context {
    float alpha = 1;
    const ui::Color* textColor = nullptr;        // overrides label colours (captions of selected tabs)
    ui::Color backdrop = ui::palette::kBackTop;  // what the element's text lies on (opaque)
  };

  void PaintElement(ui::Element& e, Context ctx);
  // Each returns, or sets in childCtx, the backdrop its children's texts lie on.
  ui::Color PaintPanel(const ui::Element& e, float alpha, ui::Color below);
  void PaintButton(const ui::Element& e, float alpha, Context& childCtx);
  void PaintImage(const ui::Element& e, float alpha);
  void PaintIcon(const content::Icon& icon, const ui::Image& image, const ui::Box& b, float alpha);
  void PaintSlider(const ui::Element& e, float alpha);
  void PaintToggle(const ui::Element& e, float alpha);
  void PaintDropdown(const ui::Element& e, float alpha);
  void PaintInput(const ui::Element& e, float alpha);
  void PaintScrollBar(ui::Element& e, float alpha);
  void PaintDropdownList(ui::Canvas& canvas);
  void PaintTooltip(ui::Canvas& canvas);
  void PaintBackground(const ui::Canvas& canvas);

  // `fitHeight` > 0: a label that shrinks to fit is laid out at the largest scale whose height fits.
  const LaidOutText& Layout(const ui::Label& label, float wrapWidth, float fitHeight = 0);
  void DrawLayout(const LaidOutText& layout, const ui::Label& label, const ui::Box& box, float alpha,
                  const ui::Color* overrideColor, ui::Color backdrop);
  // The text colour as drawn: the contrast rule (ui::ReadableOn) on the backdrop, remembered per pair.
  ui::Color Readable(ui::Color text, ui::Color backdrop);
  void DrawText(const std::string& text, ImFont* font, float size, float x, float y, ui::Color color, float alpha,
                bool fakeBold = false);
  ImFont* Pick(bool bold, bool italic, float size, bool& fakeBold) const;
  bool IsHoverChain(const ui::Element& e) const;

  const FontSet& fonts_;
  TextLayouter text_;
  ImDrawList* dl_ = nullptr;
  ui::Canvas* canvas_ = nullptr;
  double time_ = 0;
  float windowScale_ = 1;
  std::optional<ui::Color> coverColor_;
  std::unordered_map<std::uint64_t, TextLayout> layouts_;  // by element id
  std::unordered_map<std::uint64_t, ui::Color> readable_;  // by the two colours' 8-bit channels
};

}  // namespace vork::desktop
