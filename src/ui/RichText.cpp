// Rich-text tag parser. One pass over the text with one style stack per tag kind, so that tags closed
// out of order (<b><i>x</b>y</i>) still end the style they name.
#include "ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vork::ui {
namespace {

constexpr float kMinSize = 1.0f;
constexpr float kMaxSize = 400.0f;

struct StyleState {
  float baseSize = 0;
  std::vector<Color> colors;
  std::vector<float> sizes;
  std::vector<HAlign> aligns;
  // Counted rather than flagged, so when b is opened twice, the first closer leaves the text bold.
  int bold = 0;
  int italic = 0;

  float Size() const { return sizes.empty() ? baseSize : sizes.back(); }
  // ParseRichText compares states to learn whether a tag changed anything; being defaulted, the
  // comparison takes in a new field by itself.
  bool operator==(const StyleState&) const = default;
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for a negative char, which a byte outside ASCII can be, hence the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

std::optional<float> ParseNumber(std::string_view s) {
  float value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole string must be a number: "12x" stops at the x and is refused.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// "<size=20>", "<size=150%>", "<size=+4>", "<size=-4>", "<size=20px>".
std::optional<float> ParseSize(std::string_view v, float current, float base) {
  if (v.empty()) return std::nullopt;
  if (v.back() == '%') {
    const auto pct = ParseNumber(v.substr(0, v.size() - 1));
    if (!pct) return std::nullopt;
    // Percentages refer to the base size, not the enclosing tag's: with base 16 inside a size of
    // 20, 150% gives 24.
    return std::clamp(base * *pct / 100.0f, kMinSize, kMaxSize);
  }
  if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
  const bool relative = v.front() == '+' || v.front() == '-';
  // from_chars takes a minus sign but no plus, so just the plus is cut off. Inside size 20, "+4"
  // gives 24, and "-4" adds -4 to give 16.
  const auto n = ParseNumber(v.front() == '+' ? v.substr(1) : v);
  if (!n) return std::nullopt;
  return std::clamp(relative ? current + *n : *n, kMinSize, kMaxSize);
}

std::optional<HAlign> ParseAlign(std::string_view v) {
  const std::string s = Lower(v);
  if (s == "left" || s == "justified" || s == "flush") return HAlign::Left;
  if (s == "center") return HAlign::Center;
  if (s == "right") return HAlign::Right;
  return std::nullopt;
}

// Applies the tag between '<' and '>' (exclusive). False when it is not a tag we know: the caller
// then shows it as text.
bool ApplyTag(std::string_view tag, StyleState& st) {
  if (tag.empty()) return false;
  const bool closing = tag.front() == '/';
  if (closing) {
    const std::string name = Lower(tag.substr(1));
    // A closer that matches nothing is swallowed; the text around it is still shown.
    if (name == "b")
      st.bold = std::max(0, st.bold - 1);
    else if (name == "i")
      st.italic = std::max(0, st.italic - 1);
    else if (name == "color") {
      if (!st.colors.empty()) st.colors.pop_back();
    } else if (name == "size") {
      if (!st.sizes.empty()) st.sizes.pop_back();
    } else if (name == "align") {
      if (!st.aligns.empty()) st.aligns.pop_back();
    } else
      return false;
    return true;
  }
  const std::size_t eq = tag.find('=');
  const std::string name = Lower(tag.substr(0, eq));
  if (eq == std::string_view::npos) {
    if (name == "b") {
      ++st.bold;
      return true;
    }
    if (name == "i") {
      ++st.italic;
      return true;
    }
    return false;
  }
  const std::string_view value = Unquote(tag.substr(eq + 1));
  if (name == "color") {
    const auto c = ParseColor(value);
    // A value that does not parse refuses the tag before st is touched, so the caller can print it
    // as text in the unchanged style.
    if (!c) return false;
    st.colors.push_back(*c);
    return true;
  }
  if (name == "size") {
    const auto s = ParseSize(value, st.Size(), st.baseSize);
    if (!s) return false;
    st.sizes.push_back(*s);
    return true;
  }
  if (name == "align") {
    const auto a = ParseAlign(value);
    if (!a) return false;
    st.aligns.push_back(*a);
    return true;
  }
  return false;
}

// Gathers characters into runs. A line break is not stored in the text but kept in pendingNewLine_
// until the next run takes it as newLine, so a run never spans two lines. The caller must flush
// before changing the style, since Emit stamps the whole buffer with the state it is given.
class RunBuilder {
 public:
  explicit RunBuilder(RichText& out) : out_(out) {}

  void Append(std::string_view chars, const StyleState& st) {
    for (const char c : chars) {
      if (c == '\r') continue;
      if (c != '\n') {
        buffer_.push_back(c);
        continue;
      }
      // For "a\n\nb" the second break finds the buffer empty and a break still pending, so an
      // empty run goes out first; the text ends as three runs and LineCount() 3.
      if (buffer_.empty() && pendingNewLine_) Emit(st);  // an empty line
      Flush(st);
      pendingNewLine_ = true;
    }
  }

  // Ends the current run; called before a style change and at the end.
  void Flush(const StyleState& st) {
    if (!buffer_.empty()) Emit(st);
  }

  // A text ending in a line break still owes the empty last line.
  void Finish(const StyleState& st) {
    Flush(st);
    if (pendingNewLine_) Emit(st);
  }

 private:
  void Emit(const StyleState& st) {
    TextRun run;
    run.text = std::move(buffer_);
    // A moved-from string has an unspecified value, so it is cleared before reuse.
    buffer_.clear();
    if (!st.colors.empty()) run.color = st.colors.back();
    run.size = st.Size();
    run.bold = st.bold > 0;
    run.italic = st.italic > 0;
    if (!st.aligns.empty()) run.align = st.aligns.back();
    run.newLine = pendingNewLine_;
    pendingNewLine_ = false;
    out_.runs.push_back(std::move(run));
  }

  RichText& out_;
  std::string buffer_;
  bool pendingNewLine_ = false;
};

}  // namespace

std::string RichText::PlainText() const {
  std::string out;
  for (const TextRun& run : runs) {
    if (run.newLine) out.push_back('\n');
    out += run.text;
  }
  return out;
}

int RichText::LineCount() const {
  if (runs.empty()) return 0;
  int lines = 1;
  for (const TextRun& run : runs) lines += run.newLine ? 1 : 0;
  return lines;
}

RichText ParseRichText(std::string_view text, float baseSize) {
  RichText out;
  StyleState st;
  st.baseSize = baseSize;
  RunBuilder builder(out);
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('<', pos);
    if (open == std::string_view::npos) {
      builder.Append(text.substr(pos), st);
      break;
    }
    builder.Append(text.substr(pos, open - pos), st);
    const std::size_t close = text.find('>', open + 1);
    const std::size_t nextOpen = text.find('<', open + 1);
    // No '>' before the next '<' (or at all): this '<' is a plain character.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
      // Only this '<' is consumed, so the next one still gets its chance to open a tag, as in "a <
      // b" followed by a real tag.
      builder.Append(text.substr(open, 1), st);
      pos = open + 1;
      continue;
    }
    const std::string_view tag = text.substr(open + 1, close - open - 1);
    if (Lower(tag) == "noparse") {
      // Everything up to the closing tag is plain text.
      const std::size_t end = text.find("</noparse>", close + 1);
      const std::size_t stop = end == std::string_view::npos ? text.size() : end;
      builder.Append(text.substr(close + 1, stop - close - 1), st);
      // 10 is the length of the closing tag; without one, the rest of the text is plain.
      pos = end == std::string_view::npos ? text.size() : end + 10;
      continue;
    }
    // ApplyTag changes st in place, while the buffered text belongs to the style before it, so the
    // old state is kept for Flush. A closer that matched nothing leaves both states equal and does
    // not split the run.
    StyleState before = st;
    if (ApplyTag(tag, st)) {
      if (!(st == before)) builder.Flush(before);
    } else {
      builder.Append(text.substr(open, close - open + 1), st);
    }
    pos = close + 1;
  }
  builder.Finish(st);
  return out;
}

// Each '<' gets its own noparse pair, so ParseRichText shows it as a character and finds no tag in
// the text. A '>' can stay, as the parser looks for it only after a '<'.
std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '<')
      out += "<noparse><</noparse>";
    else
      out += c;
  }
  return out;
}

}  // namespace vork::ui
