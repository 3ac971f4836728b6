// Label text storage and lazy rich-text parsing.
#include "ui/Label.h"

namespace vork::ui {
namespace {
// A function-local static is built on first use, so the callback can be set even during another
// file's static initialisation. All labels share this one.
Label::Measure& TheMeasure() {
  static Label::Measure measure;
  return measure;
}
}  // namespace

void Label::SetMeasure(Measure measure) { TheMeasure() = std::move(measure); }

Label::Label(std::string name, Rect r, std::string text, float fontSize)
    : Element(std::move(name), r, ElementKind::Label), text_(std::move(text)), fontSize_(fontSize) {}

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  ++revision_;
}

void Label::SetFontSize(float size) {
  // The negated test also refuses NaN, for which size <= 0 would be false.
  if (size == fontSize_ || !(size > 0)) return;
  fontSize_ = size;
  ++revision_;
}

void Label::SetRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  ++revision_;
}

Vec2 Label::PreferredSize() const {
  if (!autoHeight) return rect.size;
  if (const Measure& measure = TheMeasure()) {
    // With no positive width of its own, the label is measured at its world box's width; while
    // that is 0 too, the line count below decides.
    const float width = rect.size.x > 0 ? rect.size.x : WorldBox().w;
    if (width > 0) return {rect.size.x, measure(*this, width)};
  }
  // Without font metrics the model counts lines at the usual 1.25 line spacing; wrapping adds none.
  return {rect.size.x, static_cast<float>(Runs().LineCount()) * fontSize_ * 1.25f};
}

const RichText& Label::Runs() const {
  if (parsedRevision_ == revision_) return parsed_;
  if (richText_) {
    parsed_ = ParseRichText(text_, fontSize_);
  } else {
    // Plain text: only line breaks split it.
    parsed_ = ParseRichText("", fontSize_);
    // Each pass cuts one line. "a\n" gives "a" and then an empty run with newLine set, hence the
    // <= in the loop, while an empty text gives no run at all and LineCount() 0.
    std::size_t start = 0;
    bool first = true;
    while (start <= text_.size()) {
      const std::size_t end = text_.find('\n', start);
      const std::size_t stop = end == std::string::npos ? text_.size() : end;
      TextRun run;
      run.text = text_.substr(start, stop - start);
      run.size = fontSize_;
      run.newLine = !first;
      if (!run.text.empty() || !first || end != std::string::npos) parsed_.runs.push_back(std::move(run));
      first = false;
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  parsedRevision_ = revision_;
  return parsed_;
}

}  // namespace vork::ui
