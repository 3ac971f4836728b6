// Label: a text, usually rich text. The label stores the text; it is parsed into runs only when a
// front-end asks for them after a change, so texts nobody draws cost one string assignment.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/Color.h"
#include "ui/Element.h"
#include "ui/RichText.h"

namespace vork::ui {

class Label final : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::Label;
  Label(std::string name, Rect rect, std::string text = {}, float fontSize = 16);

  // No-op when the text is unchanged, so per-frame writers of an unchanged value cost nothing more.
  void SetText(std::string_view text);
  const std::string& Text() const { return text_; }
  // Bumped by every change of text or font size; a front-end may cache its layout by it.
  std::uint32_t Revision() const { return revision_; }

  void SetFontSize(float size);
  float FontSize() const { return fontSize_; }

  // Styled runs of the current text (plain single-style runs when rich text is off).
  const RichText& Runs() const;

  Color color = Color::Rgb(0xE8E0D0);
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Middle;
  bool bold = false;
  bool wrap = true;
  // In a layout group, take the height of the text's lines (a growing log) rather than rect.size.y: as the
  // front-end sets them at the label's width when it gave its measure, else counted at 1.25 times the size.
  bool autoHeight = false;
  // Drawn smaller, every size by one factor, when the wrapped text would be taller than the label (or, on a
  // label that does not wrap, wider): for texts whose own size tags are set for more room than the label has
  // (a list row's bonus lines), and numbers that outgrow their box.
  bool shrinkToFit = false;
  Vec2 PreferredSize() const override;

  // The height of the label's lines at `width`, as the front-end sets them (its faces and line breaks).
  using Measure = std::function<float(const Label&, float width)>;
  static void SetMeasure(Measure measure);

  void SetRichText(bool on);
  bool IsRichText() const { return richText_; }

 private:
  std::string text_;
  float fontSize_;
  bool richText_ = true;
  std::uint32_t revision_ = 0;
  mutable std::uint32_t parsedRevision_ = ~0u;
  mutable RichText parsed_;
};

}  // namespace vork::ui
