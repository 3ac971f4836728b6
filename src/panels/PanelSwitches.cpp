// The small operations the detail pages, the gates and the tabs' controls share: the clearers, the tier
// switches, the auto-spell, auto-conjuring setup and demon hover toggles, the dungeon-bonus display factor,
// the adventure monster info switch and the hover-box closers. (The spend-charge buttons sit with the
// generator pages.)
#include "battle/Dungeon.h"
#include "core/GameManager.h"
#include "panels/PanelTexts.h"
#include "panels/Tooltip.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {
namespace {

// One shape for the four tier switches: 0 shows page 1, 1 page 2; the first press shows page 2.
void Switch(std::int32_t& tier, bool& page2Shown) {
  // Any nonzero value goes back to 0, so a stored 5 acts like 1. The flag is taken from the new
  // number, which brings the two back in step even if they differed before the press.
  tier = tier != 0 ? 0 : 1;
  page2Shown = tier == 1;
}

}  // namespace

// Leaves the description alone: callers that show a page without a list clear these three labels
// and then overwrite the description themselves.
void Tooltip::EmptySpellNameLevel() {
  Display.SpellTitleText.clear();
  Display.SpellNameText.clear();
  Display.SpellLevelText.clear();
}
void Tooltip::EmptySpellDescription() { Display.SpellDescriptionText.clear(); }
void Tooltip::EmptyConjuringNameLevel() {
  Display.ConjuringTitleText.clear();
  Display.ConjuringNameText.clear();
  Display.ConjuringLevelText.clear();
}
void Tooltip::EmptyConjuringDescription() { Display.ConjuringDescriptionText.clear(); }
void Tooltip::EmptyDemonsNameLevel() {
  Display.DemonsTitleText.clear();
  Display.DemonsNameText.clear();
  Display.DemonsLevelText.clear();
}
void Tooltip::EmptyDemonsDescription() { Display.DemonsDescriptionText.clear(); }
void Tooltip::EmptyDungeonNameLevel() {
  Display.DungeonTitleText.clear();
  Display.DungeonNameText.clear();
  Display.DungeonLevelText.clear();
}
// The counterpart for the bonus overview, which fills title, names and levels itself and needs
// only the old description gone.
void Tooltip::EmptyDungeonDescription() { Display.DungeonDescriptionText.clear(); }

// The four switches change the tier and its display flag only; the page picked in the card stays
// as it is.
void Tooltip::SwitchSpellTier() { Switch(SpellTier, Display.SpellTier2); }
void Tooltip::SwitchConjuringTier() { Switch(ConjuringTier, Display.ConjuringTier2); }
void Tooltip::ClickDungeonTierSwitch() { Switch(DungeonTier, Display.DungeonTier2); }
void Tooltip::ClickGeneratorV1TierSwitch() { Switch(GeneratorV1Tier, Display.GenV1Tier2); }

void Tooltip::AutoSpellFunc() {
  if (GM == nullptr) return;
  // AutoSpellOn counts the other way round from its name: 0 is on, anything else is off. A stored
  // 1 therefore becomes 0 here and the label turns to "On".
  const bool wasOff = GM->AutoSpellOn != 0;
  CurrentSpell = 0;
  EmptySpellDescription();
  EmptySpellNameLevel();
  GM->AutoSpellOn = wasOff ? 0 : 1;
  Display.AutoSpellOn = wasOff;
  Display.AutoSpellText = wasOff ? "Auto Spell\nOn" : "Auto Spell\nOff";
  Display.SpellDescriptionText = PanelTexts::Description("AutoSpellFunc");
}

void Tooltip::AutoConjSettingFunc() {
  // Here nonzero means on, the reverse of AutoSpellOn above.
  const bool wasOn = AutoConjSetting != 0;
  // Page 0 drops the pick shown before, so that the setup message takes its place.
  CurrentConjuring = 0;
  EmptyConjuringDescription();
  EmptyConjuringNameLevel();
  AutoConjSetting = wasOn ? 0 : 1;
  Display.AutoConjOn = !wasOn;
  if (wasOn) {
    Display.ConjuringTitleText = "Conjuring Setup OFF";
    Display.ConjuringDescriptionText = "You desactivated the auto conjuring setup\n\nClick again to turn it on";
  } else {
    Display.ConjuringTitleText = "Conjuring Setup ON";
    Display.ConjuringDescriptionText =
        "You activated the auto conjuring setup\n\nThis allow you to click any conjuring to turn on/off the "
        "auto\n\nClick again to turn it off";
  }
}

void Tooltip::DemonTTOnOff() {
  // Only the two values the switch knows flip; any other value (an edited save) stays.
  if (DemonToolTipOnOff == 0)
    DemonToolTipOnOff = 1;
  else if (DemonToolTipOnOff == 1)
    DemonToolTipOnOff = 0;
}

// Borrows the SlavesWork hover box for this hint, so HideToolTipSlavesWork is what closes it.
void Tooltip::TTDemonOnOff() {
  Display.SlavesWorkTooltip = true;
  Display.BoostDefenseText = "Turn on/off Boost Offense & Boost Defense tooltip";
}

// Sets the factor the dungeon pages multiply their bonuses by, so they call it before formatting.
// With a bonus of 150 and a factor of 2, a page shows (150 - 100) * 2 = 100%. In the challenge
// tested here the factor is 1, and without a game manager the last one stays.
void Tooltip::TTDungeonBonusBonus() {
  if (GM == nullptr) return;
  DungeonBonusTT = GM->AC->CurrentChallenge == challenges::kHardestChallengeEver ? 1 : GM->DG->BonusMultiplier();
}

void Tooltip::ClickOpenMonsterInfo() {
  Display.AdventureMonsterInfo = !Display.AdventureMonsterInfo;
  // Reads the flag just flipped, so the order matters: page 1 while the box is open, 0 once it is
  // closed.
  CurrentAdventure = Display.AdventureMonsterInfo ? 1 : 0;
}

// One closer for two boxes, as with HideToolTipDungeon below; the others each hide a single one.
void Tooltip::HideToolTipBuilding() { Display.BuildingTooltip = Display.GeneratorTooltip = false; }
void Tooltip::HideToolTipSlavesWork() { Display.SlavesWorkTooltip = false; }
void Tooltip::HideToolTipSlavesMeditation() { Display.SlavesMeditationTooltip = false; }
void Tooltip::HideToolTipSlavesBoost() { Display.SlavesBoostTooltip = false; }
void Tooltip::HideToolTipAdventure() { Display.AdventureTooltip = false; }
void Tooltip::HideToolTipCurrency() { Display.CurrencyTooltip = false; }
void Tooltip::HideToolTipDungeon() { Display.AdvSkillTooltip = Display.DungeonTooltip = false; }
void Tooltip::HideToolTipMinionLab() { Display.MinionLabTooltip = false; }

}  // namespace vork
