// The help window: the help file's reader, the general, cup and mana-cap texts, and the links.
#include "core/InfosPanel.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "achievements/AchievementBattle.h"
#include "content/Content.h"
#include "core/GameManager.h"
#include "core/InfoPanel.h"
#include "core/base/ContentLines.h"
#include "core/base/KeyedTexts.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/NumberFormat.h"
#include "platform/Services.h"

namespace vork {
namespace {

// These are the rows of InfoPanel's button table after its first three, in the same order; a
// change to one list needs the same change in the other. SlimeInfos is not listed because
// FeatureInfos swaps it in for WaifuInfos.
constexpr std::array<std::string_view, 21> kFeatureHandlers{
    "TrainingInfos",    "QuestInfos",     "ConjuringInfos",  "SlavesworkInfos",     "TownInfos",      "MinionInfos",
    "MinionLabInfos",   "AdventureInfos", "GatheringInfos",  "CraftingInfos",       "GeneratorInfos", "DungeonInfos",
    "BattlefieldInfos", "ClassesInfos",   "AlchemyLabInfos", "SlimeAdventureInfos", "WaifuInfos",     "SynergyInfos",
    "ReincarnateInfos", "ShopInfos",      "TipsInfos"};

struct Section {
  std::string title;
  std::string body;
};

// help/infos.txt: a section starts with "@section Name", may give "@title ..." on its next line, and runs
// to the next section; its lines are the body, trailing empty lines dropped. The Silly section holds the
// twelve joke phrases, one per line.
std::map<std::string, Section, std::less<>> ReadHelp() {
  constexpr std::string_view kName = "help/infos.txt";
  const std::optional<std::string_view> file = content::File(kName);
  if (!file) throw content::ContentError("help/infos.txt: no such content file");
  std::map<std::string, Section, std::less<>> out;
  // Points into the map. That holds while more sections are added, as std::map does not move its
  // elements.
  Section* current = nullptr;
  content::Lines lines("help/infos.txt", *file);
  std::string_view line;
  while (lines.Next(line)) {
    if (line.rfind("@section ", 0) == 0) {
      const std::string name(line.substr(9));
      // emplace leaves an existing entry alone and reports false, which is how a repeated name is
      // noticed.
      if (!out.emplace(name, Section{}).second) lines.Fail("the section " + name + " is given twice");
      current = &out[name];
      continue;
    }
    if (current == nullptr) continue;  // the file's own notes before the first section
    // Counts as a title only while the body is empty. A blank line before it already adds a
    // newline to the body, so the "@title" line would then be shown as text.
    if (line.rfind("@title ", 0) == 0 && current->body.empty()) {
      current->title = std::string(line.substr(7));
      continue;
    }
    current->body.append(line).push_back('\n');
  }
  // Each line was stored with a newline, so even a body without blank lines at its end has one to
  // drop: "a\n\n" becomes "a".
  for (auto& [name, section] : out)
    while (!section.body.empty() && section.body.back() == '\n') section.body.pop_back();
  return out;
}

// The file is read at the first call and kept for the whole run, so references into it stay good.
// If the reading throws, nothing is kept and the next call reads again.
const std::map<std::string, Section, std::less<>>& Help() {
  static const auto help = ReadHelp();
  return help;
}

// An unknown name throws instead of showing an empty page, so each handler needs its section in
// the file.
const Section& SectionNamed(std::string_view name) {
  const auto& help = Help();
  const auto it = help.find(name);
  if (it == help.end()) throw content::ContentError("help/infos.txt: no section " + std::string(name));
  return it->second;
}

std::vector<std::string> SillyPhrases() {
  std::vector<std::string> phrases;
  std::string_view body = SectionNamed("Silly").body;
  while (!body.empty()) {
    const std::size_t end = body.find('\n');
    if (std::string_view line = body.substr(0, end); !line.empty()) phrases.emplace_back(line);
    // The last line has no newline after it, so the rest is removed whole; end + 1 would wrap to 0
    // there and the loop would not end. "a\n\nb" gives "a" and "b".
    body.remove_prefix(end == std::string_view::npos ? body.size() : end + 1);
  }
  return phrases;
}

std::string N2(double v) { return FormatDouble(v, "N2"); }

}  // namespace

const Links& Links::Get() {
  // Read once, at the first link that is opened; later edits to the file are not seen in the same
  // run.
  static const Links links = [] {
    const auto settings = content::LoadKeyedTexts("settings/links.txt");
    Links l;
    l.chatInvite = settings.at("chat");
    l.wiki = settings.at("wiki");
    return l;
  }();
  return links;
}

std::span<const std::string_view> InfosPanel::FeatureHandlers() { return kFeatureHandlers; }

// The methods that use AB or GM test them for null first, and so does the patch-notes click with
// PN.
void InfosPanel::SetSceneReferences(const GameSceneManagers& m) {
  AB = m.Get<AchievementBattle>();
  GM = m.Get<GameManager>();
  PN = m.Get<PatchNote>();
}

void InfosPanel::Start() {
  // Has to come before GeneralInfos: Show writes through screen_, and with the order turned round
  // the opening text would reach Display but not the screen.
  screen_ = InfoPanel::TryBind(*this);
  GeneralInfos();
}

void InfosPanel::Show(std::string title, std::string body) {
  Display.TitleText = std::move(title);
  Display.DisplayText = std::move(body);
  // Display is filled even when screen_ is null, so a headless run can still read the text there.
  InfoPanel::Write(screen_, Display);
}

std::string InfosPanel::Silly() {
  static const std::vector<std::string> phrases = SillyPhrases();
  if (phrases.empty()) return {};
  const int last = static_cast<int>(phrases.size()) - 1;
  platform::IRandom* random = services().random;
  // With twelve phrases last is 11 and the call is Range(0, 12), giving 0 to 11. Without a random
  // service the first phrase is used.
  const int i = random != nullptr ? random->Range(0, last + 1) : 0;  // the upper bound is excluded
  return phrases[static_cast<std::size_t>(std::clamp(i, 0, last))];
}

void InfosPanel::GeneralInfos() {
  const Section& general = SectionNamed("GeneralInfos");
  // A copy, because the section is shared by every later call and must keep its marker for the
  // next phrase.
  std::string body = general.body;
  // The 7 is the length of "{silly}". Only the first marker is replaced, and without one no phrase
  // is drawn.
  if (const std::size_t at = body.find("{silly}"); at != std::string::npos) body.replace(at, 7, Silly());
  Show(Calls.TestBuild() ? general.title + " (Test Build)" : general.title, std::move(body));
}

void InfosPanel::DiscordLink() {
  if (platform::IUrlOpener* urls = services().urls) urls->OpenUrl(Links::Get().chatInvite);
}

void InfosPanel::WikiLink() {
  if (platform::IUrlOpener* urls = services().urls) urls->OpenUrl(Links::Get().wiki);
}

// Works from the cup count alone. 200 cups give 200 * 0.05 = 10.00% mana, a divider of 200 / 2500
// + 1 = 1.080 and 200 * 0.1 = 20.00% offense.
std::string InfosPanel::AchievementText(std::int32_t cups) {
  const double T = static_cast<double>(cups);
  std::string s =
      "Achievements earn you Cups. Each Cup applies a permanent boost to your stats:\n\nFor each Cup earned, you "
      "get:\n";
  s += "0.05 % Boost to Mana Refill & Mana Power (Bonus: " + N2(T * 0.05) + "%)\n";
  // The divider the mana and spirit ticks really use: T / 2,500 + 1.
  s += "0.025% Boost to Mana Speed & Spirit Speed (Divider: " + FormatDouble(T / 2500 + 1, "N3") + ")\n";
  s += "0.1  % Boost to Offense & Defense (Bonus: " + N2(T * 0.1) + "%)\n";
  s += "0.05 % Boost to Gold & Exp Gain (Bonus: " + N2(T * 0.05) + "%)\n";
  s += "0.05 % Boost to Essence & Meditation (Bonus: " + N2(T * 0.05) + "%)\n";
  s += "0.025% Boost to Dungeon Damage (Bonus: " + N2(T * 0.025) + "%)\n";
  s += "0.05 % Boost to Reincarnation Bonus (Bonus: " + N2(T * 0.05) + "%)\n";
  // The one bonus with a ceiling here: it reaches 100% at 10,000 cups and stays there.
  s += "0.01 % Boost to Souls Generated (Bonus: " + N2(std::min(T * 0.01, 100.0)) + "%)";
  s += "\n\nThere is no limit to how many cups you can have in each achievement, but the requirements grow very "
       "quickly!";
  return s;
}

void InfosPanel::AchievementInfos() {
  // Without AB the text is still shown, worked out for 0 cups.
  Show("Achievements Info", AchievementText(AB != nullptr ? AB->AchievementTrophy : 0));
}

void InfosPanel::ManaCapLimit() {
  std::string body =
      "Next Life Cap increases by 1 per [ (NextLifeCap – BaseManaCap) / Rate ] Mana Created.\n\n"
      "BaseManaCap is your Base Mana Limit shown in the Exp Shop (1M + what you purchase with Exp)\n\n"
      "The Rate changes depending on your NextLifeCap and has a limit set at 7500. You will find your Current Rate "
      "in the tier list below:\n\n";
  // GM supplies the tier list; without it the explanation stands alone.
  if (GM != nullptr) body += GM->ManaCapLimit1;
  Show("Mana Cap Rate", std::move(body));
}

std::string InfosPanel::AppendIfCurTier(const std::string& baseString, double min, double max, double current) {
  // The lower bound belongs to the tier and the upper does not, so tiers that meet are never both
  // bold: at 100, a tier of 0 to 100 stays plain and one of 100 to 200 is marked.
  if (min <= current && current < max) return "<b>" + baseString + "</b>";
  return baseString;
}

void InfosPanel::FeatureInfos(std::string_view handler) {
  // The companions' text follows their look at the moment of the click.
  if (handler == "WaifuInfos" && !Calls.WaifuMode()) handler = "SlimeInfos";
  const Section& section = SectionNamed(handler);
  Show(section.title, section.body);
}

}  // namespace vork
