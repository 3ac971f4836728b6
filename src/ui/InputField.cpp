// Text entry with per-character validation.
#include "ui/InputField.h"

#include <algorithm>
#include <cctype>

namespace vork::ui {

InputField::InputField(std::string name, Rect r, std::string ph)
    : Element(std::move(name), r, ElementKind::InputField), placeholder(std::move(ph)) {
  pointerTarget = true;
}

// A characterLimit of 0 or less means no limit. The caret keeps its place unless the new text is
// shorter, in which case it moves to the end.
void InputField::SetTextWithoutNotify(std::string_view text) {
  text_.assign(text);
  if (characterLimit > 0 && static_cast<int>(text_.size()) > characterLimit) {
    text_.resize(static_cast<std::size_t>(characterLimit));
  }
  caret_ = std::min(caret_, static_cast<int>(text_.size()));
}

void InputField::SetText(std::string_view text) {
  const std::string before = text_;
  SetTextWithoutNotify(text);
  // Compared after the limit was applied, so text that is cut back to the old value raises no
  // callback.
  if (text_ != before && onValueChanged) onValueChanged(text_);
}

// Returns the character to insert, or 0 to refuse it. A set onValidateInput replaces the
// contentType rules entirely and may substitute another character.
char InputField::Validate(char c) const {
  if (onValidateInput) return onValidateInput(text_, caret_, c);
  // The cctype functions are undefined for negative values, which a plain char above 0x7F can
  // have.
  const auto uc = static_cast<unsigned char>(c);
  switch (contentType) {
    case ContentType::Standard: return std::isprint(uc) ? c : 0;
    case ContentType::Alphanumeric: return std::isalnum(uc) ? c : 0;
    case ContentType::IntegerNumber:
      if (std::isdigit(uc)) return c;
      // One minus sign, and only at the very front: with the caret at 0, "5" can still become
      // "-5".
      return (c == '-' && caret_ == 0 && text_.find('-') == std::string::npos) ? c : 0;
    case ContentType::DecimalNumber:
      if (std::isdigit(uc)) return c;
      if (c == '.' && text_.find('.') == std::string::npos) return c;
      return (c == '-' && caret_ == 0 && text_.find('-') == std::string::npos) ? c : 0;
  }
  return 0;
}

// Characters go in one by one, so each is validated against the text and caret left by those
// before it: "1.2.3" put into an empty DecimalNumber field becomes "1.23" if no limit or custom
// validator intervenes. Listeners hear once per call, not per character.
void InputField::Insert(std::string_view utf8) {
  if (!IsInteractable()) return;
  const std::string before = text_;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte tells the length of the UTF-8 sequence; substr shortens the last one if the
    // input ends early.
    const std::size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::string_view cp = utf8.substr(i, len);
    i += len;
    std::string accepted;
    if (len == 1) {
      const char c = Validate(cp[0]);
      if (c == 0) continue;
      accepted.assign(1, c);
    } else {
      // Validate judges a single char, so multi-byte characters pass only where plain Standard
      // rules apply.
      if (onValidateInput || contentType != ContentType::Standard) continue;
      accepted.assign(cp);
    }
    // A refused character is skipped, but reaching the limit drops all the remaining input.
    if (characterLimit > 0 && static_cast<int>(text_.size() + accepted.size()) > characterLimit) break;
    text_.insert(static_cast<std::size_t>(caret_), accepted);
    caret_ += static_cast<int>(accepted.size());
  }
  if (text_ != before && onValueChanged) onValueChanged(text_);
}

void InputField::Backspace() {
  if (caret_ <= 0 || !IsInteractable()) return;
  // Step back over UTF-8 continuation bytes so a character is removed whole.
  int start = caret_ - 1;
  while (start > 0 && (static_cast<unsigned char>(text_[static_cast<std::size_t>(start)]) & 0xC0) == 0x80) --start;
  // For a two-byte character before caret 2, start has gone from 1 to 0, so both bytes go.
  text_.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(caret_ - start));
  caret_ = start;
  if (onValueChanged) onValueChanged(text_);
}

void InputField::Delete() {
  if (caret_ >= static_cast<int>(text_.size()) || !IsInteractable()) return;
  // Starts behind the character's first byte and extends over its continuation bytes; the caret
  // itself stays put.
  std::size_t end = static_cast<std::size_t>(caret_) + 1;
  while (end < text_.size() && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) ++end;
  text_.erase(static_cast<std::size_t>(caret_), end - static_cast<std::size_t>(caret_));
  if (onValueChanged) onValueChanged(text_);
}

// delta counts bytes. If the caret lands inside a character, it goes on in the same direction to
// the next boundary, so later edits don't split that character.
void InputField::MoveCaret(int delta) {
  caret_ = std::clamp(caret_ + delta, 0, static_cast<int>(text_.size()));
  while (caret_ > 0 && caret_ < static_cast<int>(text_.size()) &&
         (static_cast<unsigned char>(text_[static_cast<std::size_t>(caret_)]) & 0xC0) == 0x80) {
    caret_ += delta < 0 ? -1 : 1;
  }
}

void InputField::Focus() {
  if (!IsInteractable()) return;
  focused_ = true;
  caret_ = static_cast<int>(text_.size());
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the callback, so an EndEdit call from within it returns at once. onEndEdit runs
  // even when the text is unchanged.
  focused_ = false;
  if (onEndEdit) onEndEdit(text_);
}

bool InputField::Wants(PointerEventType type) const {
  if (type == PointerEventType::Click || type == PointerEventType::Down) return true;
  return Element::Wants(type);
}

}  // namespace vork::ui
