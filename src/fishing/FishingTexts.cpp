/*
 * Loads five text files into maps on first use and hands out references into them, so a returned
 * string stays valid while the program runs. Log, Window, Hover and Quest go through Find, which
 * throws for a missing key instead of giving an empty text. Fish names and titles are derived once
 * from these maps and kept, while Fill builds a new string at each call.
 */
#include "fishing/FishingTexts.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "core/base/KeyedTexts.h"
#include "fishing/FishingTables.h"

namespace vork::FishingTexts {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

const std::string& Find(const Texts& texts, std::string_view file, std::string_view key) {
  auto it = texts.find(key);
  if (it == texts.end()) throw content::ContentError(std::string(file) + ": no text " + std::string(key));
  return it->second;
}

// The first call loads all five files, whichever one is asked for. If a load throws, its static
// stays unset and the next call tries again.
const Texts& File(std::string_view name) {
  static const Texts fish = content::LoadKeyedTexts("fishing/fish.txt");
  static const Texts log = content::LoadKeyedTexts("fishing/log.txt");
  static const Texts window = content::LoadKeyedTexts("fishing/window.txt");
  static const Texts hovers = content::LoadKeyedTexts("fishing/hovers.txt");
  static const Texts quests = content::LoadKeyedTexts("fishing/quests.txt");
  if (name == "fish") return fish;
  if (name == "log") return log;
  if (name == "window") return window;
  if (name == "hovers") return hovers;
  return quests;
}

// Names by kind, looked up once: the casts ask for them at every catch.
struct Names {
  // Kind numbers index the arrays directly; position 0 stays empty.
  std::array<std::string, fishing::kKinds + 1> plain, window;
  std::string unknown;
};
const Names& FishNames() {
  static const Names names = [] {
    Names n;
    const Texts& fish = File("fish");
    n.unknown = Find(fish, "fishing/fish.txt", "Unknown");
    for (int k = 1; k <= fishing::kKinds; ++k) {
      const auto i = static_cast<std::size_t>(k);
      n.plain[i] = Find(fish, "fishing/fish.txt", "Name" + std::to_string(k));
      // A window spelling is optional: without one the kind takes its plain name, so plain must be
      // filled first.
      auto w = fish.find("WindowName" + std::to_string(k));
      n.window[i] = w != fish.end() ? w->second : n.plain[i];
    }
    return n;
  }();
  return names;
}

}  // namespace

const std::string& Log(std::string_view key) { return Find(File("log"), "fishing/log.txt", key); }
const std::string& Window(std::string_view key) { return Find(File("window"), "fishing/window.txt", key); }
const std::string& Hover(std::string_view key) { return Find(File("hovers"), "fishing/hovers.txt", key); }
bool HasHover(std::string_view key) { return File("hovers").count(key) > 0; }
const std::string& Quest(std::string_view key) { return Find(File("quests"), "fishing/quests.txt", key); }

const std::string& FishName(int kind) {
  const Names& n = FishNames();
  // The range test comes before the cast, so 0, 41 or a negative kind never becomes an index.
  return kind >= 1 && kind <= fishing::kKinds ? n.plain[static_cast<std::size_t>(kind)] : n.unknown;
}

const std::string& WindowFishName(int kind) {
  const Names& n = FishNames();
  return kind >= 1 && kind <= fishing::kKinds ? n.window[static_cast<std::size_t>(kind)] : n.unknown;
}

std::span<const Title> Titles() {
  static const std::vector<Title> titles = [] {
    std::vector<Title> out;
    constexpr std::string_view kPrefix = "AtLeast ";
    for (const auto& [key, text] : File("window")) {
      if (key.rfind(kPrefix, 0) != 0) continue;
      const std::string number = key.substr(kPrefix.size());
      std::size_t used = 0;
      const double at = std::stod(number, &used);
      // stod stops at the first character it cannot read, so a key like "AtLeast 50kg" is refused
      // rather than taken as 50.
      if (used != number.size()) throw content::ContentError("fishing/window.txt: a title's weight " + number);
      out.push_back({at, text});
    }
    // The map orders its keys as text, where 1000 comes before 50, hence the sort by number.
    std::sort(out.begin(), out.end(), [](const Title& a, const Title& b) { return a.atLeast > b.atLeast; });
    return out;
  }();
  return titles;
}

// One pass from left to right: with n = 5, "Rod {n} {x}" gives "Rod 5 {x}", as an unknown key
// keeps its braces. Inserted values are not searched again.
std::string Fill(std::string_view text, std::initializer_list<Value> values) {
  std::string out;
  out.reserve(text.size() + 16);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('}', open);
    // An opening brace that is never closed ends the search, and the rest is copied as it stands.
    if (close == std::string_view::npos) break;
    const std::string_view key = text.substr(open + 1, close - open - 1);
    const auto* v = std::find_if(values.begin(), values.end(), [&](const Value& p) { return p.first == key; });
    out.append(text.substr(at, open - at));
    if (v != values.end())
      out.append(v->second);
    else
      out.append(text.substr(open, close - open + 1));
    at = close + 1;
  }
  out.append(text.substr(at));
  return out;
}

}  // namespace vork::FishingTexts
