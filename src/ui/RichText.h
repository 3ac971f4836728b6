// Rich text: the tagged label texts of the game ("<color=#ff0000>", "<b>", "<i>", "<size=…>",
// "<align=…>") turned into styled runs that a front-end can draw without knowing the tags.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Color.h"

namespace vork::ui {

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

// One stretch of text with one style. A run never contains a line break; `newLine` says that it starts
// a new line (an empty run with `newLine` is an empty line).
struct TextRun {
  std::string text;
  std::optional<Color> color;  // empty: the label's own colour
  float size = 0;              // pixels in reference resolution
  bool bold = false;
  bool italic = false;
  bool newLine = false;
  std::optional<HAlign> align;  // empty: the label's own alignment

  bool operator==(const TextRun&) const = default;
};

struct RichText {
  std::vector<TextRun> runs;

  std::string PlainText() const;  // the shown characters, lines joined by "\n"
  int LineCount() const;
};

// Parses `text` with the label's base font size. Never fails: an unknown or malformed tag is kept as
// literal text, an unclosed tag styles the rest of the text, and a closing tag that matches nothing is
// dropped (the log window cuts its text anywhere, even inside a tag).
RichText ParseRichText(std::string_view text, float baseSize);

// Outside text (a server's message, a player's name) shown exactly as written: every '<' is wrapped in
// "<noparse>...</noparse>", which the parser shows as plain characters.
std::string EscapeRichText(std::string_view text);

}  // namespace vork::ui
