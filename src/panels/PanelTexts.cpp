/*
 * Serves the panels' authored texts from two content files, one in sections and one keyed. Each
 * accessor parses its file on its first call and keeps the map in a function-local static, so
 * later calls only search it. An initializer that throws leaves the static unset, and the next
 * call tries the load again.
 */
#include "panels/PanelTexts.h"

#include "content/Content.h"
#include "core/base/ContentLines.h"
#include "core/base/KeyedTexts.h"

namespace vork::PanelTexts {
namespace {

constexpr std::string_view kInfos = "panels/infos.txt";
constexpr std::string_view kDescriptions = "panels/descriptions.txt";

// The result refers into `texts`, so the map must outlive it; both callers pass a static one.
const std::string& Find(const std::map<std::string, std::string, std::less<>>& texts, std::string_view file,
                        std::string_view key) {
  auto it = texts.find(key);
  if (it == texts.end()) throw content::ContentError(std::string(file) + ": no text " + std::string(key));
  return it->second;
}

}  // namespace

std::map<std::string, std::string, std::less<>> ParseSections(std::string_view name, std::string_view text) {
  std::map<std::string, std::string, std::less<>> out;
  content::Lines lines(name, text);
  std::string section, heading, prose;
  bool headed = false;
  int sectionLine = 0;
  // Stores the section gathered so far. It runs at each @section line and once after the loop,
  // since no later marker ends the last section.
  auto close = [&] {
    if (section.empty()) return;
    if (!headed) lines.FailAt(sectionLine, "the section " + section + " has no @heading line");
    while (!prose.empty() && prose.back() == '\n') prose.pop_back();
    out[section] = "<size=28>" + heading + "</size>\n\n" + prose;
  };
  std::string_view line;
  while (lines.Next(line)) {
    if (line.rfind("@section ", 0) == 0) {
      close();
      section = std::string(line.substr(9));
      // Tested after close() has stored the previous section, so a name repeated back to back is
      // caught too.
      if (section.empty() || out.count(section) > 0) lines.Fail("an empty or repeated section name");
      heading.clear();
      prose.clear();
      headed = false;
      sectionLine = lines.Number();
    } else if (line.rfind("@heading ", 0) == 0 && !section.empty() && !headed && prose.empty()) {
      heading = std::string(line.substr(9));
      headed = true;
    } else if (section.empty()) {
      // Before the first section: comments and empty lines only.
      if (!line.empty() && line.front() != '#') lines.Fail("text before the first @section");
    } else {
      if (!headed) lines.Fail("the section " + section + " must begin with its @heading line");
      // Empty lines ahead of the prose are dropped and inner ones kept: "", "A", "", "B", "" ends
      // as "A\n\nB" once close() trims the tail. Here a '#' line or a second @heading counts as
      // prose.
      if (!prose.empty() || !line.empty()) prose += std::string(line) + "\n";
    }
  }
  close();
  return out;
}

const std::string& Info(std::string_view operation) {
  static const auto texts = [] {
    const auto file = content::File(kInfos);
    if (!file) throw content::ContentError(std::string(kInfos) + ": no such content file");
    return ParseSections(kInfos, *file);
  }();
  return Find(texts, kInfos, operation);
}

const std::string& Description(std::string_view key) {
  static const auto texts = content::LoadKeyedTexts(kDescriptions);
  return Find(texts, kDescriptions, key);
}

}  // namespace vork::PanelTexts
