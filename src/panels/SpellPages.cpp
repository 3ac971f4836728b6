// The spells tab's detail pages: one per spell (the mage tower's 22 weapon modules), the mana information
// page and the level lists of the two tiers.
#include <array>

#include "core/GameManager.h"
#include "economy/TrainingModules.h"
#include "panels/Tooltip.h"
#include "platform/NumberFormat.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/ExpShop.h"
#include "shops/ExpShopSpecial.h"

namespace vork {
namespace {

// What opens a spell: always, its experience-shop purchase, one completion of a challenge, or a number of
// completions of the OPM challenge (challenge 10).
enum class Opens { Always, ExpShop, Inferno, BladeStorm, AirElemental, Opm };

// The spells' titles are the module list's (content/data/training/modules.txt): the rows, the tooltips and
// these pages show the same words.
struct SpellRow {
  std::string_view module;
  Opens opens;
  int completions;  // of the OPM challenge
  std::string_view hint;
};
constexpr std::string_view kOpm = "Complete OPM Challenge";
constexpr std::array<SpellRow, 22> kSpells{{
    {"Sword", Opens::Always, 0, ""},
    {"Axe", Opens::Always, 0, ""},
    {"Bow", Opens::Always, 0, ""},
    {"Spear", Opens::Always, 0, ""},
    {"Claymore", Opens::Always, 0, ""},
    {"Mace", Opens::Always, 0, ""},
    {"Partisan", Opens::Always, 0, ""},
    {"Crossbow", Opens::ExpShop, 0, "Buy this Spell in the Exp Shop"},
    {"Katana", Opens::Inferno, 0, "Complete Inferno Challenge"},
    {"Guisarme", Opens::BladeStorm, 0, "Complete Blade Storm Challenge"},
    {"Hammer", Opens::AirElemental, 0, "Complete Air Elemental Challenge"},
    {"Sword2", Opens::Opm, 1, kOpm},
    {"Axe2", Opens::Opm, 1, kOpm},
    {"Bow2", Opens::Opm, 1, kOpm},
    {"Spear2", Opens::Opm, 1, kOpm},
    {"Claymore2", Opens::Opm, 2, kOpm},
    {"Mace2", Opens::Opm, 2, kOpm},
    {"Partisan2", Opens::Opm, 2, kOpm},
    {"Crossbow2", Opens::Opm, 3, kOpm},
    {"Katana2", Opens::Opm, 3, kOpm},
    {"Guisarme2", Opens::Opm, 4, kOpm},
    {"Hammer2", Opens::Opm, 4, kOpm},
}};
constexpr int kTier1 = 11;  // pages 1 to 11; 12 to 22 are tier 2

constexpr std::string_view kElevenLocked =
    "Locked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked";
constexpr std::string_view kElevenZeros = "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0";

std::string Heading(std::string_view title) { return "<size=28>" + std::string(title) + "</size>\n\n"; }
std::string_view TitleOf(const SpellRow& r) { return TrainingModules::TitleOf(r.module); }

}  // namespace

std::string_view Tooltip::SpellModule(int page) {
  return page >= 1 && page <= 22 ? kSpells[static_cast<std::size_t>(page - 1)].module : std::string_view{};
}

bool Tooltip::SpellUnlocked(int page) const {
  if (page < 1 || page > 22 || GM == nullptr) return false;
  const SpellRow& r = kSpells[static_cast<std::size_t>(page - 1)];
  const AcceptChallenge& ac = *GM->AC;
  switch (r.opens) {
    case Opens::Always: return true;
    case Opens::ExpShop: return GM->ESS->ExpSpecialTraining1 >= 1;
    case Opens::Inferno: return ac.SecondChallengeCompletion >= 1;
    case Opens::BladeStorm: return ac.Challenge5Completion >= 1;
    case Opens::AirElemental: return ac.Challenge9Completion >= 1;
    case Opens::Opm: return ac.Challenge10Completion >= r.completions;
  }
  return false;
}

std::string_view Tooltip::SpellLockReason(int page) const {
  if (page < 1 || page > 22 || GM == nullptr) return {};
  if (!SpellUnlocked(page)) return kSpells[static_cast<std::size_t>(page - 1)].hint;
  return kBarredHere;
}

void Tooltip::ClickTraining(int page) {
  if (page < 1 || page > 22 || GM == nullptr) return;
  const SpellRow& r = kSpells[static_cast<std::size_t>(page - 1)];
  const bool tier2 = page > kTier1;
  const int ch = GM->AC->CurrentChallenge;
  const bool barred = ch == challenges::kOPM ||
                      (tier2 && (ch == challenges::kLearnToWalkAgain || ch == challenges::kHardestChallengeEver));
  // A hint or the challenge bar stops the page's refresh: the text stays until the next pick.
  auto stop = [&](std::string text) {
    CurrentSpell = 0;
    EmptySpellNameLevel();
    Display.SpellDescriptionText = std::move(text);
  };
  // Tier 2 tests its completions before the challenge bar, tier 1 the bar first.
  if (tier2 && !SpellUnlocked(page)) return stop(std::string(r.hint));
  if (barred) return stop(Heading(TitleOf(r)).append(kBarredHere));
  if (!SpellUnlocked(page)) return stop(std::string(r.hint));
  CurrentSpell = page;
  EmptySpellNameLevel();
  Display.SpellDescriptionText = Heading(TitleOf(r)) + FormatTrainingTT(r.module);
}

std::string Tooltip::ManaInfoText() const {
  const GameManager& g = *GM;
  const BigValue cap = g.ManaCapBD();
  // Small numbers read in full with two decimals; from a cap of 100,000,000 or a refill of 1,000,000,000 on,
  // and always in challenge 14, every big value takes the short form.
  const bool full = cap < BigValue(1e8) && g.ManaPerTickBD < BigValue(1e9) &&
                    g.AC->CurrentChallenge != challenges::kHardestChallengeEver;
  auto big = [&](const BigValue& v) { return full ? v.ToString("N2") : Short(v); };
  return "Current Mana / Mana Cap\n" + big(g.TotalManaBD) + " / " + big(cap) + "\n\nMana per refill / Refill time:\n" +
         big(g.ManaPerTickBD) + " / " + FormatDouble(g.ManaTickTime / 100, "N2") +
         "s (Max 0.10s)\n\nTime to reach cap:\n" + ManaToCapText + "\n\nMana Power:\n" + big(g.ManaPowerBD) +
         "\n\nNext life's mana cap increases by 1 per " + big(g.NextLifeManaNeedBD) +
         " Mana created.\n\nNext life's cap:\n" + big(g.NextLifeManaLimitBD() + g.ES->ExpManaLimitBD);
}

void Tooltip::ClickManaInfo() {
  if (GM == nullptr) return;
  CurrentSpell = 23;
  EmptySpellNameLevel();
  Display.SpellDescriptionText = ManaInfoText();
}

void Tooltip::ClickSpellLevel() { WriteSpellLevelList(false); }
void Tooltip::ClickSpellLevel2() { WriteSpellLevelList(true); }

// Both lists always have eleven lines: a spell that is not open reads "Locked" with level 0.
void Tooltip::WriteSpellLevelList(bool tier2) {
  if (GM == nullptr) return;
  CurrentSpell = tier2 ? 25 : 24;
  EmptySpellDescription();
  Display.SpellTitleText = tier2 ? "Spell Level T2" : "Spell Level";
  const int ch = GM->AC->CurrentChallenge;
  if (ch == challenges::kOPM) {
    Display.SpellNameText = kElevenLocked;
    Display.SpellLevelText = kElevenZeros;
    return;
  }
  std::string names, levels;
  auto line = [&](int page, bool open) {
    const SpellRow& r = kSpells[static_cast<std::size_t>(page - 1)];
    const std::string sep = page == (tier2 ? kTier1 + 1 : 1) ? "" : "\n";
    // The level list names the seventh spell apart from its page's title.
    names += sep + (open ? std::string(page == 7 ? "Fire Wall" : TitleOf(r)) : "Locked");
    levels += sep + (open ? FormatTrainingLevel(r.module) : "0");
  };
  if (!tier2) {
    for (int page = 1; page <= kTier1; ++page) line(page, SpellUnlocked(page));
  } else {
    // Four groups open with one to four OPM completions, never in challenges 13 and 14.
    for (int page = kTier1 + 1; page <= 22; ++page)
      line(page, SpellUnlocked(page) && ch != challenges::kLearnToWalkAgain && ch != challenges::kHardestChallengeEver);
  }
  Display.SpellNameText = names;
  Display.SpellLevelText = levels;
}

}  // namespace vork
