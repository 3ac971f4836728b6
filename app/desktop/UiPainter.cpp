// Drawing of the interface model: one small routine per element kind, a palette, and the rich-text
// line breaker.
#include "UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cfloat>
#include <cmath>

#include "content/Icons.h"
#include "ui/Button.h"
#include "ui/Covers.h"
#include "ui/Dropdown.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Palette.h"
#include "ui/Panel.h"
#include "ui/RecyclingList.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

namespace vork::desktop {
namespace {

using ui::Color;

// Palette: the surfaces are the interface's (ui/Palette.h), the lines and accents the painter's own.
using ui::palette::ButtonLook;
using ui::palette::Darker;
using ui::palette::kBackBottom;
using ui::palette::kBackTop;
using ui::palette::kBarFill;
using ui::palette::kCardFill;
using ui::palette::kInsetFill;
using ui::palette::kWindowFill;
using ui::palette::kWindowTitle;
using ui::palette::Lighter;
constexpr Color kBorder = Color::Rgb(0x3A2E48);
// More than a hover colour: the rim of a toggle that is off and the scroll thumb use it too.
constexpr Color kBorderHover = Color::Rgb(0x6B5685);
constexpr Color kGoldLine = ui::palette::kChosenEdge;
constexpr Color kTitleText = Color::Rgb(0xE8C36A);
constexpr Color kText = Color::Rgb(0xE8E0D0);
constexpr Color kDimText = Color::Rgb(0x8C8199);
constexpr Color kTrack = Color::Rgb(0x07050A);
constexpr float kShadowedTextSize = 24;  // texts from this size on have a drop shadow

// The element's alpha multiplies the colour's own: a shadow of 0.45 in a group faded to 0.5 is
// packed at 0.225.
ImU32 U32(Color c, float alpha = 1) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

using ui::palette::Mix;

// The weights follow how bright each channel looks and add up to 1, so white stays white while
// pure green becomes 0.59 and pure blue 0.11. Alpha is kept.
Color Grey(Color c) {
  const float l = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
  return {l, l, l, c.a};
}

ImVec2 Min(const ui::Box& b) { return {b.x, b.y}; }
ImVec2 Max(const ui::Box& b) { return {b.Right(), b.Bottom()}; }

// Two letters for a sprite the icon table has no picture of: "Magic Missiles" -> "MM", "Sword" -> "Sw".
std::string Initials(const std::string& name) {
  std::string out;
  bool start = true;
  for (char c : name) {
    // The cast is needed because isalnum is undefined for a negative char, which a byte of a UTF-8
    // letter can be.
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
      start = true;
      continue;
    }
    if (start) out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    start = false;
    if (out.size() == 2) break;
  }
  // A single word has given one letter so far; the next letter or digit follows in lower case. A
  // name of one character stays at one.
  if (out.size() == 1 && name.size() > 1) {
    for (std::size_t i = 1; i < name.size(); ++i) {
      if (std::isalnum(static_cast<unsigned char>(name[i])) != 0) {
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(name[i]))));
        break;
      }
    }
  }
  return out.empty() ? "?" : out;
}

}  // namespace

// The layouter keeps a reference to `fonts`, so the font set must outlive the painter. The measure
// set here serves the interface's own layout, which thereby breaks lines with the same code as the
// drawing.
UiPainter::UiPainter(const FontSet& fonts) : fonts_(fonts), text_(fonts) {
  ui::Label::SetMeasure(LineHeightsMeasure(text_));
}

// The measure refers to text_, which dies with the painter; left in place, the next label measured
// would call into a destroyed object.
UiPainter::~UiPainter() { ui::Label::SetMeasure(nullptr); }

ImFont* UiPainter::Pick(bool bold, bool italic, float size, bool& fakeBold) const {
  return text_.Pick(bold, italic, size, fakeBold);
}

// Returns the label's cached layout and sets the text anew only when its revision, width or
// fitting height has changed. The reference points into the cache: use it before the next call,
// which may clear the cache or set the same label again.
const LaidOutText& UiPainter::Layout(const ui::Label& label, float wrapWidth, float fitHeight) {
  // Destroyed labels leave entries behind; past a bound the cache starts afresh.
  if (layouts_.size() > 8192) layouts_.clear();
  TextLayout& cached = layouts_[label.Id()];
  // The height matters just to a label that shrinks. For the others it is kept as 0, so a box that
  // changes only in height causes no new layout.
  const float fit = label.shrinkToFit ? fitHeight : 0;
  if (cached.revision != label.Revision() || cached.wrapWidth != wrapWidth || cached.fitHeight != fit) {
    text_.Fit(label, wrapWidth, fitHeight, cached.text);
    cached.revision = label.Revision();
    cached.wrapWidth = wrapWidth;
    cached.fitHeight = fit;
  }
  return cached.text;
}

// Takes position and size in canvas units, while windowScale_ converts them to window pixels.
// ImGui first appends the glyph quads, then their vertical corners are rewritten in the vertex
// buffer so that each glyph covers whole pixel rows. Horizontal positions stay as ImGui set them.
void UiPainter::DrawText(const std::string& text, ImFont* font, float size, float x, float y, Color color, float alpha,
                         bool fakeBold) {
  if (text.empty()) return;
  // The raster chosen may change the size a little. With the small faces loaded, regular text of
  // size 15 at a window scale of 0.75 wants 11.25 pixels: the 11 pixel raster is taken, as 12 is
  // more than a quarter pixel over, and the canvas size becomes 11 / 0.75, about 14.67.
  const FontSet::Raster raster = fonts_.ForPixels(font, size * windowScale_);
  font = raster.font;
  size = raster.pixels / windowScale_;
  const char* b = text.data();
  const char* e = b + text.size();
  // A shadow a pixel down and right reaches below a small text's point and turns it into a comma: only headings
  // have one (the other texts lie on surfaces the contrast rule holds them to).
  // Each glyph is copied onto whole rows of the window's pixels, its baseline on the line's: SDL's software renderer
  // cuts a copy's place and height down to whole pixels, and a glyph placed on its own rounding lands a row off its
  // neighbour, a point then hanging below the digits.
  const float fontScale = size / font->FontSize;
  const auto add = [&](ImVec2 at, ImU32 ink) {
    // Remembers where this text's vertices begin, so that the loop moves its quads alone and not
    // what the list already holds.
    const int first = dl_->VtxBuffer.Size;
    dl_->AddText(font, size, at, ink, b, e);  // ImGui sets the line on a whole canvas pixel
    // Ascent is measured at the font's own size, hence fontScale. The floor repeats ImGui's
    // rounding of the line's position; without it the baseline computed here would differ from the
    // one the quads were built on.
    const float baseline = (std::floor(at.y) + font->Ascent * fontScale) * windowScale_;
    const float row = std::round(baseline);
    // Each visible glyph adds four vertices. For a fully transparent ink ImGui adds none, and the
    // loop does not run.
    for (int k = first; k + 3 < dl_->VtxBuffer.Size; k += 4) {
      ImDrawVert* quad = &dl_->VtxBuffer[k];  // top left, top right, bottom right, bottom left
      const float top = quad[0].pos.y * windowScale_, height = (quad[2].pos.y - quad[0].pos.y) * windowScale_;
      const float part = height > 0 ? (baseline - top) / height : 0;  // where the baseline crosses the copy
      // Of the whole heights nearest the copy's own, the one whose baseline comes nearest the line's row.
      float bestTop = std::round(top), bestHeight = std::max(std::round(height), 1.0f), bestMiss = FLT_MAX;
      // Traced for a quad with top 20.3, height 9.4 and baseline 28.6: row is 29 and part about
      // 0.883. Height 8 gives top 22 and a miss of 0.078, height 9 gives top 21 and 0.057, height
      // 10 gives top 20 and 0.176. So the glyph is drawn 9 rows high from row 21.
      for (const float h : {std::round(height) - 1, std::round(height), std::round(height) + 1}) {
        if (h < 1) continue;
        const float t = std::round(row - part * h);
        // The change in height weighs a hundredth of the baseline's error, enough to settle near
        // ties in favour of the glyph's true height.
        const float miss = std::abs(t + part * h - row) + 0.01f * std::abs(h - height);
        if (miss < bestMiss) bestTop = t, bestHeight = h, bestMiss = miss;
      }
      // A hair past each whole row, so that SDL's cut lands on it.
      quad[0].pos.y = quad[1].pos.y = (bestTop + 1.0f / 64) / windowScale_;
      // The bottom lies 1/32 past its row and the top 1/64, so the height between them is also
      // slightly over a whole number. With equal offsets a rounding error could cut it to one row
      // less.
      quad[2].pos.y = quad[3].pos.y = (bestTop + bestHeight + 1.0f / 32) / windowScale_;
    }
  };
  // The shadow goes in first so that the text covers it, and it takes the text's alpha as well, so
  // that a faded text does not keep a strong shadow.
  if (size >= kShadowedTextSize) add({x + 1, y + 1}, U32(Color{0, 0, 0, 0.55f}, alpha * color.a));
  add({x, y}, U32(color, alpha));
  // Stands in for a missing bold face: the same glyphs again, 0.7 to the right, thicken the
  // upright strokes.
  if (fakeBold) add({x + 0.7f, y}, U32(color, alpha));
}

Color UiPainter::Readable(Color text, Color backdrop) {
  auto byte = [](float v) { return static_cast<std::uint64_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  // One byte per channel: the text's four fill the upper 32 bits and the backdrop's red, green and
  // blue the lower 24. The backdrop's alpha is not in the key, so pass the colour as already
  // blended with what lies below it.
  const std::uint64_t key = byte(text.r) << 56 | byte(text.g) << 48 | byte(text.b) << 40 | byte(text.a) << 32 |
                            byte(backdrop.r) << 16 | byte(backdrop.g) << 8 | byte(backdrop.b);
  // Clearing has to come before try_emplace, as it would invalidate the entry about to be
  // returned.
  if (readable_.size() > 4096) readable_.clear();
  const auto [it, added] = readable_.try_emplace(key);
  if (added) it->second = ui::ReadableOn(text, backdrop);
  return it->second;
}

void UiPainter::DrawLayout(const LaidOutText& layout, const ui::Label& label, const ui::Box& box, float alpha,
                           const Color* overrideColor, Color backdrop) {
  float y = box.y;
  // A text taller than its box gets a negative offset: set in the middle it spills over equally
  // above and below, at the bottom it spills over the top.
  if (label.vAlign == ui::VAlign::Middle) y += (box.h - layout.height) / 2;
  if (label.vAlign == ui::VAlign::Bottom) y += box.h - layout.height;
  // A run's own colour wins over this one; the override comes from an enclosing button, such as
  // the dim text of a disabled one.
  const Color base = overrideColor != nullptr ? *overrideColor : label.color;
  for (const TextLine& line : layout.lines) {
    float x = box.x;
    if (line.align == ui::HAlign::Center) x += (box.w - line.width) / 2;
    if (line.align == ui::HAlign::Right) x += box.w - line.width;
    for (const TextFragment& f : line.fragments) {
      // Runs smaller than the line sit on its baseline.
      const float drop = (line.height - LineHeight(f.size)) * 0.8f;
      // In a line made tall by a run of size 20, a run of size 10 drops by (24.4 - 12.2) * 0.8 =
      // 9.76. The further 0.08 of the run's size puts some of the line's spare height above the
      // glyphs.
      DrawText(f.text, f.font, f.size, x + f.x, y + drop + f.size * 0.08f, Readable(f.color.value_or(base), backdrop),
               alpha, f.fakeBold);
    }
    y += line.height;
  }
}

// Walks up from the hovered element, so a card stays lit while the pointer is over a label or
// button inside it. With nothing hovered the answer is false.
bool UiPainter::IsHoverChain(const ui::Element& e) const {
  for (const ui::Element* h = canvas_->Hovered(); h != nullptr; h = h->Parent()) {
    if (h == &e) return true;
  }
  return false;
}

void UiPainter::PaintBackground(const ui::Canvas& canvas) {
  const ui::Vec2 s = canvas.Size();
  dl_->AddRectFilledMultiColor({0, 0}, {s.x, s.y}, U32(kBackTop), U32(kBackTop), U32(kBackBottom), U32(kBackBottom));
}

// Draws the panel and returns the colour its children's texts will stand on, which Readable then
// holds them to. A style that paints nothing solid returns `below` unchanged.
Color UiPainter::PaintPanel(const ui::Element& e, float alpha, Color below) {
  const auto& panel = static_cast<const ui::Panel&>(e);
  const ui::Box& b = e.WorldBox();
  Color backdrop = below;
  switch (panel.style) {
    case ui::PanelStyle::Window: {
      dl_->AddRectFilled({b.x + 3, b.y + 5}, {b.Right() + 3, b.Bottom() + 6}, U32(Color{0, 0, 0, 0.45f}, alpha), 10);
      dl_->AddRectFilled(Min(b), Max(b), U32(panel.fill.value_or(kWindowFill), alpha), 8);
      if (!panel.title.empty()) {
        const float titleH = 34;
        dl_->AddRectFilled(Min(b), {b.Right(), b.y + titleH}, U32(kWindowTitle, alpha), 8, ImDrawFlags_RoundCornersTop);
        dl_->AddLine({b.x + 10, b.y + titleH}, {b.Right() - 10, b.y + titleH}, U32(kGoldLine, alpha * 0.55f), 1);
        bool fakeBold = false;
        ImFont* font = Pick(true, false, 19, fakeBold);
        DrawText(panel.title, font, 19, b.x + 16, b.y + 7, kTitleText, alpha, fakeBold);
        // Small ornaments at the title's ends.
        dl_->AddCircleFilled({b.Right() - 18, b.y + titleH / 2}, 3, U32(kGoldLine, alpha * 0.7f));
        dl_->AddCircleFilled({b.Right() - 30, b.y + titleH / 2}, 2, U32(kGoldLine, alpha * 0.4f));
      }
      // The outline follows the title strip, whose fill reaches the panel's edges and would
      // otherwise cover it.
      dl_->AddRect(Min(b), Max(b), U32(kBorder, alpha), 8, 0, 1.5f);
      // The title strip is the lighter of the two: its texts and the body's are held to it.
      backdrop = panel.title.empty() ? panel.fill.value_or(kWindowFill) : kWindowTitle;
      break;
    }
    case ui::PanelStyle::Card: {
      const bool hover = IsHoverChain(e);
      const Color fill = panel.fill.value_or(kCardFill);
      const Color top = Lighter(fill, ui::palette::kCardTopLighter);
      const Color bottom = Darker(fill, ui::palette::kCardBottomDarker);
      dl_->AddRectFilledMultiColor(Min(b), Max(b), U32(top, alpha), U32(top, alpha), U32(bottom, alpha),
                                   U32(bottom, alpha));
      dl_->AddRect(Min(b), Max(b), U32(hover ? kBorderHover : kBorder, alpha), 6, 0, hover ? 1.5f : 1.0f);
      backdrop = top;  // the lighter end
      break;
    }
    case ui::PanelStyle::Bar:
      dl_->AddRectFilled(Min(b), Max(b), U32(panel.fill.value_or(kBarFill), alpha * ui::palette::kBarAlpha));
      // A bar lets what is under it show through, so its texts stand on the blend of both colours,
      // not on the fill alone. The inset below does the same.
      backdrop = ui::Over(panel.fill.value_or(kBarFill).WithAlpha(ui::palette::kBarAlpha), below);
      dl_->AddLine({b.x, b.Bottom() - 1}, {b.Right(), b.Bottom() - 1}, U32(kGoldLine, alpha * 0.35f), 1);
      dl_->AddLine({b.x, b.y}, {b.Right(), b.y}, U32(kGoldLine, alpha * 0.25f), 1);
      break;
    case ui::PanelStyle::Inset:
      dl_->AddRectFilled(Min(b), Max(b), U32(panel.fill.value_or(kInsetFill), alpha * ui::palette::kInsetAlpha), 6);
      backdrop = ui::Over(panel.fill.value_or(kInsetFill).WithAlpha(ui::palette::kInsetAlpha), below);
      dl_->AddRect(Min(b), Max(b), U32(Color::Rgb(0x2A2135), alpha), 6);
      break;
    case ui::PanelStyle::Clear:
      // Without a fill this style draws nothing and the parent's backdrop stays in force. The
      // bleed widens the painted area on all sides without changing the panel's box.
      if (panel.fill) {
        const float out = panel.bleed;
        dl_->AddRectFilled({b.x - out, b.y - out}, {b.Right() + out, b.Bottom() + out}, U32(*panel.fill, alpha));
        backdrop = ui::Over(*panel.fill, below);
      }
      break;
    case ui::PanelStyle::Highlight: {
      // A gold frame that breathes, with a soft glow around it.
      const float pulse = 0.55f + 0.45f * static_cast<float>(std::sin(time_ * 4.0));
      const Color gold = Color::Rgb(0xFFD560);
      // pulse swings between 0.1 and 1 about every 1.57 seconds. Before the element's alpha, the
      // glow goes from 0.035 to 0.35 and the frame from 0.64 to 1, so the frame stays visible at
      // the lowest point.
      dl_->AddRect({b.x - 3, b.y - 3}, {b.Right() + 3, b.Bottom() + 3}, U32(gold, alpha * pulse * 0.35f), 9, 0, 5);
      dl_->AddRect(Min(b), Max(b), U32(gold, alpha * (0.6f + 0.4f * pulse)), 7, 0, 2.5f);
      break;
    }
  }
  return backdrop;
}

// Paints the face and tells the children, through childCtx, which colour lies behind them and
// which text colour replaces their labels' own. The caption is a child, drawn later by
// PaintElement.
void UiPainter::PaintButton(const ui::Element& e, float alpha, Context& childCtx) {
  const auto& button = static_cast<const ui::Button&>(e);
  const ui::Box& b = e.WorldBox();
  // Static because the context stores a pointer to the colour, and the children read it after this
  // function has returned.
  static const Color kDisabledText = kDimText;
  static const Color kSelectedText = kTitleText;
  // Leaving here keeps a disabled button free of hover, pressed and selected looks.
  if (!button.IsInteractable()) {
    dl_->AddRectFilled(Min(b), Max(b), U32(ui::palette::kDisabledFace, alpha), 5);
    childCtx.backdrop = ui::palette::kDisabledFace;
    dl_->AddRect(Min(b), Max(b), U32(Color::Rgb(0x3A3540), alpha), 5);
    childCtx.textColor = &kDisabledText;
    return;
  }
  const ButtonLook face = ui::palette::FaceOf(button);
  Color top = face.top, bottom = face.bottom, border = face.border;
  if (button.style == ui::ButtonStyle::Tab && button.selected) childCtx.textColor = &kSelectedText;
  // Pressed is asked first, since a button held down is usually under the pointer too and would
  // otherwise look merely hovered.
  if (button.IsPressed())
    top = Darker(top, 0.25f), bottom = Darker(bottom, 0.2f);
  else if (button.IsHovered())
    top = Lighter(top, 0.12f), bottom = Lighter(bottom, 0.08f), border = Lighter(border, 0.25f);
  // The Flat style leaves the parent's backdrop in place for its texts.
  if (button.style != ui::ButtonStyle::Flat) childCtx.backdrop = top;  // the lighter end of its face
  const float r = 5;
  // Multi-colour fills cannot round corners: a rounded base plus an inset gradient.
  dl_->AddRectFilled(Min(b), Max(b), U32(bottom, alpha), r);
  dl_->AddRectFilledMultiColor({b.x + 2, b.y + 2}, {b.Right() - 2, b.Bottom() - 2}, U32(top, alpha), U32(top, alpha),
                               U32(bottom, alpha), U32(bottom, alpha));
  dl_->AddRect(Min(b), Max(b), U32(border, alpha), r, 0, 1.2f);
  if (button.style == ui::ButtonStyle::Tab && button.selected) {
    dl_->AddRectFilled({b.x + 8, b.Bottom() - 3}, {b.Right() - 8, b.Bottom() - 1}, U32(kGoldLine, alpha));
  }
  if (button.style == ui::ButtonStyle::Primary || button.style == ui::ButtonStyle::Danger) {
    dl_->AddLine({b.x + 4, b.y + 2}, {b.Right() - 4, b.y + 2}, U32(Color{1, 1, 1, 0.18f}, alpha), 1);
  }
}

// An authored picture in the image's box (a centred square): a partly filled image (a bar, a cooldown) shows
// its empty part faded.
void UiPainter::PaintIcon(const content::Icon& icon, const ui::Image& image, const ui::Box& b, float alpha) {
  // Icon coordinates are fractions of this square: 0.5, 0.5 is its centre, and radii and line
  // widths grow with its side.
  const float side = std::min(b.w, b.h);
  const ImVec2 origin{b.x + (b.w - side) / 2, b.y + (b.h - side) / 2};
  // The rotation is given in degrees; the factor is pi / 180.
  const float turn = image.rotation * 0.017453293f;
  const float cosT = std::cos(turn), sinT = std::sin(turn);
  auto at = [&](ui::Vec2 p) {
    if (turn != 0) {  // about the picture's centre; y grows downwards, so a positive angle turns clockwise
      const float dx = p.x - 0.5f, dy = p.y - 0.5f;
      p = {0.5f + dx * cosT - dy * sinT, 0.5f + dx * sinT + dy * cosT};
    }
    return ImVec2{origin.x + p.x * side, origin.y + p.y * side};
  };
  auto draw = [&](float a) {
    // Shapes are laid over one another in list order, so a later one covers those before it.
    for (const content::IconShape& shape : icon.shapes) {
      Color c = shape.ColorFor(image.color);
      if (image.greyscale) c = Grey(c);
      const ImU32 col = U32(c, a);
      switch (shape.kind) {
        case content::IconShape::Kind::Circle: dl_->AddCircleFilled(at(shape.points[0]), shape.rx * side, col); break;
        case content::IconShape::Kind::Ring:
          dl_->AddCircle(at(shape.points[0]), shape.rx * side, col, 0, shape.width * side);
          break;
        case content::IconShape::Kind::Ellipse: {
          std::array<ImVec2, 28> p;
          // Each corner goes through `at`, so the ellipse turns with the picture, which an
          // axis-aligned ellipse call would not do.
          for (std::size_t k = 0; k < p.size(); ++k) {
            const float t = 6.2831853f * static_cast<float>(k) / static_cast<float>(p.size());
            p[k] = at({shape.points[0].x + shape.rx * std::cos(t), shape.points[0].y + shape.ry * std::sin(t)});
          }
          dl_->AddConvexPolyFilled(p.data(), static_cast<int>(p.size()), col);
          break;
        }
        case content::IconShape::Kind::Polygon: {
          std::vector<ImVec2> p;
          for (const ui::Vec2 v : shape.points) p.push_back(at(v));
          // The fill's smooth edge wants the corners clockwise on the screen.
          float area = 0;
          // The sum is twice the signed area, positive for clockwise corners because y grows
          // downwards: (0,0), (1,0), (1,1) gives 1. A negative sum means the corners run the other
          // way and are reversed.
          for (std::size_t k = 0; k < p.size(); ++k)
            area += p[k].x * p[(k + 1) % p.size()].y - p[(k + 1) % p.size()].x * p[k].y;
          if (area < 0) std::reverse(p.begin(), p.end());
          dl_->AddConvexPolyFilled(p.data(), static_cast<int>(p.size()), col);
          break;
        }
        case content::IconShape::Kind::Line: {
          std::vector<ImVec2> p;
          for (const ui::Vec2 v : shape.points) p.push_back(at(v));
          dl_->AddPolyline(p.data(), static_cast<int>(p.size()), col, 0, shape.width * side);
          break;
        }
      }
    }
  };
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (fill >= 1) return draw(alpha);
  // The whole picture goes down faint first; the clip then lets the full-strength copy cover the
  // left part, a quarter of the box's width at a fill of 0.25.
  draw(alpha * 0.3f);
  // The last argument intersects this clip with the current one, so an icon scrolled half out of a
  // list does not show outside it.
  dl_->PushClipRect(Min(b), {b.x + b.w * fill, b.Bottom()}, true);
  draw(alpha);
  dl_->PopClipRect();
}

void UiPainter::PaintImage(const ui::Element& e, float alpha) {
  const auto& image = static_cast<const ui::Image&>(e);
  const ui::Box& b = e.WorldBox();
  if (!image.Sprite().empty()) {
    if (const content::Icon* icon = content::FindIcon(image.Sprite())) return PaintIcon(*icon, image, b, alpha);
  }
  const Color tint = image.greyscale ? Grey(image.color) : image.color;
  const float r = image.rounded ? std::min(b.w, b.h) * 0.22f : 0;
  // A tile: a dark tinted face, a bright rim and, for a sprite without a picture, its initials.
  const ui::Box filled{b.x, b.y, b.w * std::clamp(image.fillAmount, 0.0f, 1.0f), b.h};
  dl_->AddRectFilled(Min(b), Max(b), U32(Darker(tint, 0.78f), alpha * tint.a), r);
  if (filled.w > 0) {
    // The corner colours run clockwise from the top left, the brightest there and the darkest
    // opposite, as if lit from that corner.
    dl_->AddRectFilledMultiColor(
        {filled.x + 1, filled.y + 1}, {filled.Right() - 1, filled.Bottom() - 1},
        U32(Darker(tint, 0.35f), alpha * tint.a * 0.9f), U32(Darker(tint, 0.5f), alpha * tint.a * 0.9f),
        U32(Darker(tint, 0.75f), alpha * tint.a * 0.9f), U32(Darker(tint, 0.6f), alpha * tint.a * 0.9f));
  }
  dl_->AddRect(Min(b), Max(b), U32(Lighter(tint, 0.15f), alpha * tint.a * 0.9f), r, 0, 1.5f);
  if (image.Sprite().empty() || b.h < 14) return;
  const std::string initials = Initials(image.Sprite());
  // A tile 50 high gets initials of size 21; the clamp holds small tiles at 10 and large ones at
  // 40.
  const float size = std::clamp(b.h * 0.42f, 10.0f, 40.0f);
  bool fakeBold = false;
  ImFont* font = Pick(true, false, size, fakeBold);
  const ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, 0, initials.c_str());
  DrawText(initials, font, size, b.x + (b.w - ts.x) / 2, b.y + (b.h - ts.y) / 2, Lighter(tint, 0.55f), alpha, fakeBold);
}

void UiPainter::PaintSlider(const ui::Element& e, float alpha) {
  const auto& slider = static_cast<const ui::Slider&>(e);
  const ui::Box& b = e.WorldBox();
  const float r = b.h / 2;
  dl_->AddRectFilled(Min(b), Max(b), U32(kTrack, alpha), r);
  const float w = b.w * slider.Normalized();
  // A fill narrower than one unit is left out.
  if (w >= 1) {
    const Color c = slider.fillColor;
    dl_->AddRectFilled(Min(b), {b.x + w, b.Bottom()}, U32(Darker(c, 0.15f), alpha), r);
    if (b.h >= 4) {
      dl_->AddRectFilled({b.x + 1, b.y + 1}, {b.x + w - 1, b.y + b.h * 0.45f}, U32(Lighter(c, 0.3f), alpha * 0.45f), r);
    }
  }
  dl_->AddRect(Min(b), Max(b), U32(Color::Rgb(0x2C2238), alpha), r);
  // A slider the player cannot move has no knob and reads as a plain progress bar. The knob is
  // centred on the fill's end, so at either extreme it reaches past the bar.
  if (slider.IsInteractable()) {
    const float kx = b.x + w;
    dl_->AddCircleFilled({kx, b.y + b.h / 2}, std::max(6.0f, b.h * 0.8f), U32(kTitleText, alpha));
    dl_->AddCircle({kx, b.y + b.h / 2}, std::max(6.0f, b.h * 0.8f), U32(Darker(kGoldLine, 0.4f), alpha), 0, 1.5f);
  }
}

void UiPainter::PaintToggle(const ui::Element& e, float alpha) {
  const auto& toggle = static_cast<const ui::Toggle&>(e);
  const ui::Box& b = e.WorldBox();
  const float s = std::min(b.h, 22.0f);
  const ui::Box box{b.x, b.y + (b.h - s) / 2, s, s};
  dl_->AddRectFilled(Min(box), Max(box), U32(kInsetFill, alpha), 4);
  dl_->AddRect(Min(box), Max(box), U32(toggle.IsOn() ? kGoldLine : kBorderHover, alpha), 4, 0, 1.5f);
  if (toggle.IsOn()) {
    const ImVec2 pts[3] = {{box.x + s * 0.22f, box.y + s * 0.52f},
                           {box.x + s * 0.42f, box.y + s * 0.72f},
                           {box.x + s * 0.78f, box.y + s * 0.28f}};
    dl_->AddPolyline(pts, 3, U32(kTitleText, alpha), 0, 2.5f);
  }
}

void UiPainter::PaintDropdown(const ui::Element& e, float alpha) {
  const auto& dd = static_cast<const ui::Dropdown&>(e);
  const ui::Box& b = e.WorldBox();
  const bool hover = IsHoverChain(e);
  dl_->AddRectFilled(Min(b), Max(b), U32(hover ? Color::Rgb(0x2E2539) : Color::Rgb(0x221B2B), alpha), 5);
  dl_->AddRect(Min(b), Max(b), U32(dd.IsExpanded() ? kGoldLine : Color::Rgb(0x4A3D5C), alpha), 5);
  bool fakeBold = false;
  ImFont* font = Pick(false, false, kControlTextSize, fakeBold);
  DrawText(dd.CaptionText(), font, kControlTextSize, b.x + kControlTextInset, b.y + (b.h - kControlTextHeight) / 2,
           dd.IsInteractable() ? kText : kDimText, alpha);
  const float cx = b.Right() - 14, cy = b.y + b.h / 2;
  dl_->AddTriangleFilled({cx - 5, cy - 3}, {cx + 5, cy - 3}, {cx, cy + 4}, U32(kTitleText, alpha));
}

namespace {
// A password as drawn: one star per character (UTF-8 continuation bytes are no characters).
std::string Stars(const std::string& text) {
  std::size_t n = 0;
  // Continuation bytes have the form 10xxxxxx. A two-byte letter such as C3 A9 therefore counts
  // once and gets one star.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return std::string(n, '*');
}
}  // namespace

void UiPainter::PaintInput(const ui::Element& e, float alpha) {
  const auto& field = static_cast<const ui::InputField&>(e);
  const ui::Box& b = e.WorldBox();
  dl_->AddRectFilled(Min(b), Max(b), U32(kTrack, alpha), 5);
  dl_->AddRect(Min(b), Max(b), U32(field.IsFocused() ? kGoldLine : Color::Rgb(0x4A3D5C), alpha), 5, 0,
               field.IsFocused() ? 1.5f : 1.0f);
  bool fakeBold = false;
  ImFont* font = Pick(false, false, kControlTextSize, fakeBold);
  const float ty = b.y + (b.h - kControlTextHeight) / 2;
  // A text longer than the field is cut at its edges. Each push needs its pop, so an early return
  // added below must not skip the one at the end.
  dl_->PushClipRect({b.x + 2, b.y}, {b.Right() - 2, b.Bottom()}, true);
  // The placeholder disappears as soon as the field has focus, even while it is still empty.
  if (field.Text().empty() && !field.IsFocused()) {
    DrawText(field.placeholder, fonts_.italic[0], kControlTextSize, b.x + kControlTextInset, ty, kDimText, alpha);
  } else {
    DrawText(field.masked ? Stars(field.Text()) : field.Text(), font, kControlTextSize, b.x + kControlTextInset, ty,
             kText, alpha);
  }
  // The caret shows for the first 0.6 of each second.
  if (field.IsFocused() && std::fmod(time_, 1.0) < 0.6) {
    // The caret is a byte offset into the text and must not exceed its length, as substr throws
    // beyond that. For a masked field the stars are measured instead, because the caret has to
    // follow what is drawn.
    std::string before = field.Text().substr(0, static_cast<std::size_t>(field.Caret()));
    if (field.masked) before = Stars(before);
    const float cx = b.x + kControlTextInset + font->CalcTextSizeA(kControlTextSize, FLT_MAX, 0, before.c_str()).x;
    dl_->AddLine({cx + 1, b.y + 6}, {cx + 1, b.Bottom() - 6}, U32(kTitleText, alpha), 1.5f);
  }
  dl_->PopClipRect();
}

void UiPainter::PaintScrollBar(ui::Element& e, float alpha) {
  ui::ScrollState* s = e.Scroller();
  if (s == nullptr) return;
  const float max = s->MaxOffset().y;
  if (max <= 0) return;
  const ui::Box& b = e.WorldBox();
  const float view = b.h;
  const float content = view + max;
  // The thumb's share of the view is the view's share of the content, at least 24 long. A view of
  // 200 that can scroll by 600 has content of 800 and a thumb of 50; at offset 300 it sits 75
  // below the top, half of the 150 it can travel.
  const float thumb = std::max(24.0f, view * view / content);
  const float y = b.y + (view - thumb) * (s->Offset().y / max);
  dl_->AddRectFilled({b.Right() - 5, b.y + 2}, {b.Right() - 1, b.Bottom() - 2}, U32(kTrack, alpha * 0.8f), 2);
  dl_->AddRectFilled({b.Right() - 5, y}, {b.Right() - 1, y + thumb}, U32(kBorderHover, alpha), 2);
}

// Draws an element, then its children over it in order. The context comes by value, so what one
// branch changes in alpha, text colour or backdrop does not reach its siblings.
void UiPainter::PaintElement(ui::Element& e, Context ctx) {
  if (e.Hidden()) return;
  // Alpha multiplies down the tree: a group at 0.5 inside another at 0.5 is drawn at 0.25. Once
  // nearly nothing is left, the whole branch is skipped.
  if (const ui::VisibilityGroup* g = e.GroupIfAny()) ctx.alpha *= g->alpha;
  if (ctx.alpha <= 0.001f) return;
  const ui::Box& b = e.WorldBox();
  Context childCtx = ctx;
  switch (e.Kind()) {
    case ui::ElementKind::Panel: childCtx.backdrop = PaintPanel(e, ctx.alpha, ctx.backdrop); break;
    case ui::ElementKind::Button: PaintButton(e, ctx.alpha, childCtx); break;
    case ui::ElementKind::Image: PaintImage(e, ctx.alpha); break;
    case ui::ElementKind::Slider: PaintSlider(e, ctx.alpha); break;
    case ui::ElementKind::Toggle: PaintToggle(e, ctx.alpha); break;
    case ui::ElementKind::Dropdown: PaintDropdown(e, ctx.alpha); break;
    case ui::ElementKind::InputField: PaintInput(e, ctx.alpha); break;
    case ui::ElementKind::Label: {
      const auto& label = static_cast<const ui::Label&>(e);
      if (!label.Text().empty()) DrawLayout(Layout(label, b.w, b.h), label, b, ctx.alpha, ctx.textColor, ctx.backdrop);
      break;
    }
    default: break;
  }
  const bool clips = e.Scroller() != nullptr;
  if (clips) dl_->PushClipRect(Min(b), Max(b), true);
  for (const auto& child : e.Children()) PaintElement(*child, childCtx);
  if (clips) {
    dl_->PopClipRect();
    // The bar follows the children and the end of their clip, so that scrolled content cannot
    // cover it.
    PaintScrollBar(e, ctx.alpha);
  }
}

// Called after the element tree, so the open list lies over later siblings and is not cut by the
// clip of a scroll view around the dropdown.
void UiPainter::PaintDropdownList(ui::Canvas& canvas) {
  ui::Dropdown* dd = canvas.OpenDropdown();
  if (dd == nullptr || !dd->IsExpanded()) return;
  const auto& options = dd->Options();
  const float h = canvas.Size().y;
  // The list's frame: every option's box (a long list lies in columns).
  ui::Box first = dd->OptionBox(0, h), last = first;
  for (std::size_t i = 1; i < options.size(); ++i) {
    const ui::Box row = dd->OptionBox(static_cast<int>(i), h);
    first.x = std::min(first.x, row.x);
    first.y = std::min(first.y, row.y);
    // `last` is a box of 1 by 1 at the far corner, so that Right() and Bottom() give that corner:
    // with rows ending at 300, x is 299 and the width 1.
    last = {std::max(last.Right(), row.Right()) - 1, std::max(last.Bottom(), row.Bottom()) - 1, 1, 1};
  }
  dl_->AddRectFilled({first.x, first.y}, {last.Right(), last.Bottom()}, U32(kWindowFill), 5);
  bool fakeBold = false;
  ImFont* font = Pick(false, false, kControlTextSize, fakeBold);
  for (std::size_t i = 0; i < options.size(); ++i) {
    const ui::Box row = dd->OptionBox(static_cast<int>(i), h);
    const bool hover = row.Contains(canvas.PointerPosition());
    const bool chosen = static_cast<int>(i) == dd->Value();
    if (hover) dl_->AddRectFilled(Min(row), Max(row), U32(Color::Rgb(0x3A2E48)), 4);
    DrawText(options[i], font, kControlTextSize, row.x + kControlTextInset, row.y + (row.h - kControlTextHeight) / 2,
             chosen ? kTitleText : kText, 1);
  }
  dl_->AddRect({first.x, first.y}, {last.Right(), last.Bottom()}, U32(kGoldLine, 0.7f), 5);
}

void UiPainter::PaintTooltip(ui::Canvas& canvas) {
  const ui::TooltipWindow& tip = canvas.Tooltip();
  if (!tip.IsShown()) return;
  const ui::Label& body = tip.Body();
  // The text is laid out before the window is placed, because the window's size comes from it.
  // Drawing the same layout inside the same padding makes the lines fit exactly.
  const LaidOutText& layout = Layout(body, tip.maxWidth);
  const ui::Box box = canvas.TooltipBox(TooltipSize(layout));
  const float x = box.x, y = box.y, w = box.w, h = box.h;
  dl_->AddRectFilled({x + 3, y + 4}, {x + w + 3, y + h + 4}, U32(Color{0, 0, 0, 0.5f}), 8);
  dl_->AddRectFilled(Min(box), Max(box), U32(ui::palette::kTooltipFill, 0.97f), 6);
  dl_->AddRect(Min(box), Max(box), U32(kGoldLine, 0.75f), 6, 0, 1.2f);
  const float pad = kTooltipPadding;
  DrawLayout(layout, body, box.Inset(pad, pad, pad, pad), 1, nullptr, ui::palette::kTooltipFill);
}

// The list, canvas and time are stored first because the helpers read them from the members;
// calling a helper outside Paint would use those of an earlier frame.
void UiPainter::Paint(ui::Canvas& canvas, ImDrawList& drawList, double timeSeconds) {
  dl_ = &drawList;
  canvas_ = &canvas;
  time_ = timeSeconds;
  // Must come before any drawing, which reads the boxes that the layout sets.
  canvas.Layout();
  // Nothing under an opaque cover of the whole window is drawn (ui/Covers.h), nor the cover's own fill: the
  // frame is cleared to it (CoverColor). What lies on the cover is drawn as PaintElement would.
  const auto& children = canvas.Children();
  std::size_t first = ui::FirstUncoveredChild(canvas);
  // Reset every frame, so that a cover since closed does not leave its colour behind.
  coverColor_.reset();
  if (first < children.size() && ui::CoversCanvas(*children[first], canvas.Size())) {
    const auto& cover = static_cast<const ui::Panel&>(*children[first]);
    coverColor_ = *cover.fill;
    Context onCover;
    // Texts directly on the cover are held to its fill blended over the default backdrop, as
    // PaintPanel would have returned it.
    onCover.backdrop = ui::Over(*cover.fill, onCover.backdrop);
    for (const auto& child : cover.Children()) PaintElement(*child, onCover);
    // The cover's children are already drawn, so the loop below starts with the element after it.
    ++first;
  } else {
    PaintBackground(canvas);
  }
  for (std::size_t i = first; i < children.size(); ++i) PaintElement(*children[i], Context{});
  // The open list and then the tooltip come last, so that they lie over the whole tree, the
  // tooltip on top.
  PaintDropdownList(canvas);
  PaintTooltip(canvas);
}

}  // namespace vork::desktop
