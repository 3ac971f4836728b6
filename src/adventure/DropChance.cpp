/*
 * Turns the current map's row of a fixed table, the monster's tier thresholds and the minion's
 * drop chance into display texts. AdvInfo, run by a repeating timer, picks the row by map number
 * and branches on its kind; normal zones and opened portals go on to NormalZone, while the other
 * kinds show white zero labels and a single item chance. The results stay in the component's
 * string fields, and a branch that does not set a field leaves its earlier text there.
 */
#include "adventure/DropChance.h"

#include <array>
#include <string_view>

#include "adventure/MinionMain.h"
#include "adventure/MonsterMain.h"
#include "adventure/MonsterPop.h"
#include "adventure/PetFighting.h"
#include "adventure/StageMap.h"
#include "core/OpenCloseFeature.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/NumberFormat.h"
#include "shops/TrophyMain.h"

namespace vork {
namespace {

enum class Kind : std::uint8_t { Normal, Special, Portal, Final };

// One fishing find of a map: the PetFighting flag that hides it and its line.
struct Find {
  // A pointer to a member, read through the live PetFighting on each refresh; null means the map
  // has no such find. The line shows while the field is 0.
  std::int32_t PetFighting::*flag;
  std::string_view line;
};

// x is used only where tiers are rolled, so Special and Final rows leave it 0. Their band is 0
// too, which WordOf cannot take: these rows must not reach NormalZone.
struct Row {
  Kind kind;
  int band;             // 1..5 for normal zones and portal maps
  double x;             // the spawn-roll range
  double y;             // the item-loot range
  std::uint8_t grades;  // bit g-1 set: the map has item grade g
  Find rod, bait;
  int portal;
};

// Bit 0 is grade 1, so 0b1001 means grades 1 and 4, and 0b1011 means grades 1, 2 and 4.
constexpr std::uint8_t kG14 = 0b1001, kG124 = 0b1011, kAll = 0b1111;
constexpr Find kNone{nullptr, {}};
constexpr Row N(int band, double x, double y, std::uint8_t grades = kAll, Find rod = kNone, Find bait = kNone) {
  return {Kind::Normal, band, x, y, grades, rod, bait, 0};
}
constexpr Row S(double y, Find bait = kNone) { return {Kind::Special, 0, 0, y, 0, kNone, bait, 0}; }
constexpr Row P(int portal, int band, double x, double y) {
  return {Kind::Portal, band, x, y, kAll, kNone, kNone, portal};
}

// The index is the map number, so the order matters and a row put in the middle shifts every map
// after it. The portal rows stand at 9, 18, 29 and 39, the maps FightAction's PortalRule tests,
// and the final row at 49.
constexpr std::array<Row, 50> kRows = {{
    N(1, 100, 1000, kG14),
    N(1, 150, 1500, kG124),
    N(1, 200, 2000, kG124),
    N(1, 300, 3000),
    N(1, 400, 8000),
    N(1, 600, 12000),
    S(10000),
    S(75000),
    S(150000),
    P(1, 1, 1500, 60000),
    N(2, 2500, 120000, kAll, kNone, {&PetFighting::UnlockAdvBait3, "\nFishing Bait: 0.02%"}),
    N(2, 5000, 240000, kAll, {&PetFighting::UnlockAdvRod1, "\nFishing Rod: 0.005%"},
      {&PetFighting::UnlockAdvBait4, "\nFishing Bait: 0.01%"}),
    S(600000),
    N(2, 8500, 500000),
    N(2, 13000, 750000, kAll, {&PetFighting::UnlockAdvRod7, "\nFishing Rod: 0.005%"}),
    S(1.5e6),
    N(2, 20000, 1.25e6, kAll, kNone, {&PetFighting::UnlockAdvBait9, "\nFishing Bait: 0.005%"}),
    N(2, 30000, 2e6, kAll, {&PetFighting::UnlockAdvRod10, "\nFishing Rod: 0.0025%"},
      {&PetFighting::UnlockAdvBait11, "\nFishing Bait: 0.005%"}),
    P(2, 2, 55000, 4.5e6),
    S(5e6),
    N(3, 250000, 2.5e7, kAll, kNone, {&PetFighting::UnlockAdvBait13, "\nFishing Bait: 0.0025%"}),
    N(3, 1e6, 1e8, kAll, kNone, {&PetFighting::UnlockAdvBait14, "\nFishing Bait: 0.0025%"}),
    S(5e8),
    N(3, 3e6, 4.5e8, kAll, kNone, {&PetFighting::UnlockAdvBait19, "\nFishing Bait: 0.0025%"}),
    N(3, 9e6, 2.5e9),
    S(1.75e10),
    N(3, 4.5e7, 5e9, kAll, kNone, {&PetFighting::UnlockAdvBait21, "\nFishing Bait: 0.0025%"}),
    N(3, 1.2e8, 1.25e10),
    S(1e11, {&PetFighting::UnlockAdvBait23, "\nFishing Bait: 0.01%"}),
    P(3, 3, 3e8, 2e11),
    N(4, 1.5e9, 1e12),
    N(4, 1e10, 3e12),
    S(5e12),
    N(4, 3e10, 1e13),
    N(4, 1e11, 2.5e13),
    S(1.25e14),
    N(4, 2.5e11, 1e14),
    N(4, 7e11, 2.5e14),
    S(7.5e14),
    P(4, 4, 4e12, 2e15),
    N(5, 3e13, 1e16),
    N(5, 1e14, 2.5e16),
    S(5e16),
    N(5, 3e14, 1e17),
    N(5, 1e15, 5e17),
    S(2e18),
    N(5, 2.5e15, 2.5e18),
    N(5, 5e15, 5e18),
    S(1e19),
    {Kind::Final, 0, 0, 0, 0, kNone, kNone, 0},
}};

struct Word {
  std::string_view name, tag;
};
// Neighbouring bands share three of their four words. Band 1 runs from Common to Legendary, band 2
// from Rare to Heroic, and band 5, tier 4 gives index 5 + 4 - 2 = 7, the last word.
constexpr std::array<Word, 8> kWords = {{{"Common", "<color=#FFFFFF>"},
                                         {"Rare", "<color=#00F7FF>"},
                                         {"Epic", "<color=#FF0000>"},
                                         {"Legendary", "<color=#FAFF00>"},
                                         {"Heroic", "<color=#06D200>"},
                                         {"Mythic", "<color=#BF5AFF>"},
                                         {"Chaos", "<color=#6980f9>"},
                                         {"Exotic", "<color=#FF00C8>"}}};
// Band b's tier (or grade) n is word b - 1 + n - 1.
const Word& WordOf(int band, int n) { return kWords[static_cast<std::size_t>(band + n - 2)]; }

constexpr std::string_view kEnd = "%</color>";
constexpr std::string_view kZero = "0 %</color>";
constexpr std::string_view kWhite = "<color=#FFFFFF>";

// The body must bring the closing tag itself, as kEnd and kZero do.
std::string Label(std::string_view tag, std::string_view body) {
  std::string s(tag);
  s += body;
  return s;
}
std::string F2(double v) { return FormatDouble(v, "F2"); }

}  // namespace

void DropRarity::SetSceneReferences(const GameSceneManagers& m) {
  SM = m.Get<StageMap>();
  MM = m.Get<MonsterMain>();
  MP = m.Get<MonsterPop>();
  PM = m.Get<MinionMain>();
  PTF = m.Get<PetFighting>();
  TM = m.Get<TrophyMain>();
  OCF = m.Get<OpenCloseFeature>();
}

void DropRarity::Start() {
  InvokeRepeating("AdvInfo", 1.0f, 0.2f, [this] { AdvInfo(); });
}

// An override of 0 or more wins. Without one and without OCF the result is 0, which stops AdvInfo.
float DropRarity::AdventureWindow() const {
  if (AdventureWindowAlpha >= 0) return AdventureWindowAlpha;
  return OCF != nullptr ? OCF->Opacity(TabObject::AdventureFeature) : 0.0f;
}

void DropRarity::WhiteZeroLabels() { LegendaryText = EpicText = RareText = CommonText = Label(kWhite, kZero); }

void DropRarity::AdvInfo() {
  // The negated form also stops on an opacity that is not a number.
  if (!(AdventureWindow() > 0.2f)) return;
  // TM is not tested here because only the final map reads it, and that case counts a missing one
  // as no bonus.
  if (SM == nullptr || MM == nullptr || MP == nullptr || PM == nullptr || PTF == nullptr) return;
  const int map = SM->CurrentMap;
  if (map < 0 || map >= static_cast<int>(kRows.size())) return;
  const Row& row = kRows[static_cast<std::size_t>(map)];
  const double p = PM->PetDropChance;
  switch (row.kind) {
    case Kind::Normal: NormalZone(map); return;
    case Kind::Portal:
      // Until the portal has fallen no tier is rolled, so the labels show zero and the item chance
      // is 0%.
      if (MP->PortalDead(row.portal) == 1) {
        NormalZone(map);
      } else {
        WhiteZeroLabels();
        DropList = "\n\nItem Chance: 0%";
      }
      return;
    case Kind::Special: {
      WhiteZeroLabels();
      // A chance that reaches the range is written as a plain 100. Below that it is a percentage
      // of y: on map 6, where y is 10000, a drop chance of 250 gives 2.50. Maps up to 19 divide in
      // float and later ones in double, which can differ in the last digit shown.
      if (p >= row.y) {
        Common = "100";
      } else if (map <= 19) {
        Common = FormatFloat(static_cast<float>(p) * 100.0f / static_cast<float>(row.y), "F2");
      } else {
        Common = F2(static_cast<double>(static_cast<float>(p) * 100.0f) / row.y);
      }
      DropList = "\n\nItem Chance: " + Common + "%";
      if (row.bait.flag != nullptr) {
        FishingBait = PTF->*row.bait.flag == 0 ? std::string(row.bait.line) : std::string();
        DropList += FishingBait;
      }
      return;
    }
    case Kind::Final: {
      WhiteZeroLabels();
      // The base is 1%, and each bonus adds its weighted share: with both bonuses at 1 the text is
      // 1 + 0.3 + 0.7 = 2.00. The weights keep their float values when widened.
      const double b15 = TM != nullptr ? TM->EndaversDrop15Bonus : 0;
      const double b35 = TM != nullptr ? TM->EndaversDrop35Bonus : 0;
      Common = F2(1 + static_cast<double>(0.3f) * b15 + static_cast<double>(0.7f) * b35);
      DropList = "\n\nItem Chance: " + Common + "%";
      return;
    }
  }
}

// Relies on AdvInfo having checked the map number and the pointers. The tier labels are slots, not
// words: in band 5 CommonText carries Heroic's colour and LegendaryText Exotic's.
void DropRarity::NormalZone(int map) {
  const Row& row = kRows[static_cast<std::size_t>(map)];
  // l, e and r are widths on a roll range of x, taken rarest first, so a rarer tier squeezes out
  // the commoner ones. With x = 100, widths of 5, 15 and 30 show 5.00, 15.00 and 30.00 and leave
  // 50.00 for the lowest tier; 60 and 70 show 60.00 and 40.00, then zeros.
  const double x = row.x, l = MM->LegendaryMob, e = MM->EpicMob, r = MM->RareMob;
  const double a = l * 100 / x;
  const auto tag = [&row](int tier) { return WordOf(row.band, tier).tag; };

  // The tier labels, rarest first.
  if (a >= 100) {
    LegendaryText = Label(tag(4), "100" + std::string(kEnd));
    EpicText = Label(tag(3), map == 0 ? std::string(kZero) : "0" + std::string(kEnd));
    RareText = Label(tag(2), kZero);
    CommonText = Label(tag(1), kZero);
  } else if ((l + e) * 100 / x >= 100) {
    LegendaryText = Label(tag(4), F2(a) + std::string(kEnd));
    EpicText = Label(tag(3), F2(100 - a) + std::string(kEnd));
    RareText = Label(tag(2), kZero);
    CommonText = Label(tag(1), kZero);
  } else {
    LegendaryText = Label(tag(4), F2(a) + std::string(kEnd));
    EpicText = Label(tag(3), F2(e * 100 / x) + std::string(kEnd));
    if ((l + e + r) * 100 / x >= 100) {
      RareText = Label(tag(2), F2(100 - (l + e) * 100 / x) + std::string(kEnd));
      CommonText = Label(tag(1), kZero);
    } else {
      RareText = Label(tag(2), F2(r * 100 / x) + std::string(kEnd));
      CommonText = Label(tag(1), F2(100 - (r + e + l) * 100 / x) + std::string(kEnd));
    }
  }

  // The item-grade chances: every grade the map has, whatever the tier lists.
  const double p = PM->PetDropChance, y = row.y;
  const std::int32_t t = PTF->DropRarity;
  const double td = static_cast<double>(t);
  const float pf = static_cast<float>(p), tf = static_cast<float>(t);
  // Weights per grade for a foe of tier t. With p = 10 and t = 3 they are 30, 10, 2 and 1, so a y
  // of 1000 gives 3.00, 1.00, 0.20 and 0.10 percent. Grades above the tier are computed too, and
  // the list below leaves them out.
  const std::array<double, 4> v = {p * td, p * (td - 1) * 0.5, p * (td - 2) / 5, p / 10};
  const std::array<float, 4> vf = {pf * tf, pf * (tf - 1) * 0.5f, pf * (tf - 2) / 5.0f, pf / 10.0f};
  std::array<std::string*, 4> out = {&Common, &Rare, &Epic, &Legendary};
  for (int g = 0; g < 4; ++g) {
    if ((row.grades & (1u << g)) == 0) continue;
    const auto k = static_cast<std::size_t>(g);
    std::string& text = *out[k];
    // The cap is tested in double on every map, even where the shown number comes from the float
    // copy.
    if (v[k] >= y) {
      text = "100";
    } else if (map == 0 && g == 0) {
      text = F2(v[k] * 100 / y);
    } else if (map <= 19) {
      text = FormatFloat(vf[k] * 100.0f / static_cast<float>(y), "F2");
    } else {
      text = F2(static_cast<double>(vf[k] * 100.0f) / y);
    }
  }

  // The fishing lines are set on every refresh of their map.
  if (row.rod.flag != nullptr) FishingRod = PTF->*row.rod.flag == 0 ? std::string(row.rod.line) : std::string();
  if (row.bait.flag != nullptr) FishingBait = PTF->*row.bait.flag == 0 ? std::string(row.bait.line) : std::string();

  // DropList: the grades of the map from 1 up to the tier.
  int tier = t;
  if (map == 0 && tier < 1) tier = 1;
  // Any other tier ends here, and DropList keeps its earlier text.
  if (tier < 1 || tier > 4) return;
  std::string list = "\n\n";
  bool first = true;
  for (int g = 1; g <= tier; ++g) {
    // Map 0 at tier 4 therefore lists grades 1 and 4 only, and the first flag keeps the line
    // breaks between entries.
    if ((row.grades & (1u << (g - 1))) == 0) continue;
    if (!first) list += "\n";
    first = false;
    list += WordOf(row.band, g).name;
    list += " Drop Chance: ";
    list += *out[static_cast<std::size_t>(g - 1)];
    list += "%";
  }
  // The find lines begin with their own line break. The flag test matters because FishingRod and
  // FishingBait may still hold another map's text.
  if (row.rod.flag != nullptr) list += FishingRod;
  if (row.bait.flag != nullptr) list += FishingBait;
  DropList = std::move(list);
}

}  // namespace vork
