// InputField: a one-line text entry (amounts typed by the player). Every typed or pasted character
// goes through the validation callback; the end-edit handler runs when the field loses the focus.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/Element.h"

namespace vork::ui {

enum class ContentType : std::uint8_t { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

class InputField final : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::InputField;
  // (text so far, caret position, typed char) -> the char to insert, or 0 to refuse it.
  using Validator = std::function<char(const std::string& text, int position, char typed)>;

  InputField(std::string name, Rect rect, std::string placeholder = {});

  void SetText(std::string_view text);  // notifies onValueChanged on a change
  void SetTextWithoutNotify(std::string_view text);
  const std::string& Text() const { return text_; }
  int Caret() const { return caret_; }

  // Typing while focused: each character is validated; refused ones are dropped. A character that is
  // not plain ASCII reaches only a Standard field without a validator.
  void Insert(std::string_view utf8);
  void Backspace();
  void Delete();
  void MoveCaret(int delta);
  void CaretHome() { caret_ = 0; }
  void CaretEnd() { caret_ = static_cast<int>(text_.size()); }

  bool IsFocused() const { return focused_; }
  void Focus();
  void EndEdit();  // loses the focus and runs onEndEdit with the text

  std::string placeholder;
  bool masked = false;  // drawn as one '*' a character (a password)
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // bytes; 0 for no limit
  bool interactable = true;
  bool IsInteractable() const { return interactable && GroupsInteractable(); }
  Validator onValidateInput;
  std::function<void(const std::string&)> onValueChanged;
  std::function<void(const std::string&)> onEndEdit;
  std::function<void(const std::string&)> onSubmit;  // Enter, after the edit has ended

  bool Wants(PointerEventType type) const override;

 private:
  char Validate(char c) const;

  std::string text_;
  int caret_ = 0;
  bool focused_ = false;
};

}  // namespace vork::ui
