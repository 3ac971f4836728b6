// The detail-panel object's fixed texts: the "?" info box with one help text per feature, the fixed
// descriptions of the panel icons and counters, the stage auto modes' help and the plaza automation help.
#include <array>
#include <utility>

#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "panels/PanelTexts.h"
#include "panels/Tooltip.h"
#include "shops/SoulShop.h"

namespace vork {

// Puts ready-made help texts on screen in two ways: in one info box that opens and closes, and in
// the description labels of the detail panels. ClickInfo looks up a feature's text and hands it to
// ToggleInfoBox, whose open state is shared by every feature. ClickFixedText finds its key in a
// table that names the panel, resets that panel's current page where it has one, then writes the
// label. The named click methods only pass on their key. ClickStageAuto goes its own way because
// its text has a number to fill in.
void Tooltip::ClickInfo(std::string_view operation) { ToggleInfoBox(PanelTexts::Info(operation)); }

void Tooltip::ToggleInfoBox(std::string text) {
  // A second press closes the box; the text is written either way.
  const bool open = InfoBoxOnOff == 0;
  // InfoBoxOnOff is what the next press reads and Display.InfoBox is what is shown, so both change
  // together here and in CloseInfoBox.
  InfoBoxOnOff = open ? 1 : 0;
  Display.InfoBox = open;
  Display.InfoText = std::move(text);
}

void Tooltip::ClickReincarnationInfo() {
  ClickInfo("ClickReincarnationInfo");
  // Runs on every press, the closing one included, and is skipped without a tutorial object; the
  // info box works either way.
  if (GM != nullptr && GM->TT != nullptr) GM->TT->MoveOn(38, 39, -1);
}

// Can be called on a closed box. Without the reset of InfoBoxOnOff the next "?" press would count
// as a second press and leave the box shut.
void Tooltip::CloseInfoBox() {
  InfoBoxOnOff = 0;
  Display.InfoBox = false;
}

// ---- fixed descriptions: each stops its panel's refresh, clears what a page of it would show and writes ----

namespace {

enum class Panel { Spell, Demons, Dungeon, Baby, MinionLab, Generator, PlazaAuto };
// The key serves twice: to find the row and to fetch the text from PanelTexts.
struct FixedText {
  std::string_view key;
  Panel panel;
};
// The size is written out, so a new row needs a higher count, and a count above the rows would
// leave blank entries that fall to Panel::Spell.
constexpr std::array<FixedText, 19> kFixedTexts{{
    {"ClickPlayerIcon", Panel::Spell},
    {"ClickMonsterIcon", Panel::Spell},
    {"ClickDemonsMonk", Panel::Demons},
    {"ClickDemonsMonk2", Panel::Demons},
    {"ClickDemonsMonk3", Panel::Demons},
    {"ClickShadowIcon", Panel::Dungeon},
    {"ClickBabyInfo", Panel::Baby},
    {"ClickBabyMonk", Panel::Baby},
    {"ClickBabyIcon", Panel::Baby},
    {"ClickMinionLabInfo", Panel::MinionLab},
    {"ClickMinionLabAutoLocked", Panel::MinionLab},
    {"ClickMinionLabPetFood", Panel::MinionLab},
    {"ClickMinionLabPetPoint", Panel::MinionLab},
    {"ClickingSpiritInvest", Panel::Generator},
    {"ClickingEssenceGenerated", Panel::Generator},
    {"ClickOpenAutoPlaza", Panel::PlazaAuto},
    {"ClickAutoBuildPlaza", Panel::PlazaAuto},
    {"ClickAutoPrestigePlaza", Panel::PlazaAuto},
    {"ClickPlazaAutoReincStop", Panel::PlazaAuto},
}};

}  // namespace

void Tooltip::ClickFixedText(std::string_view key) {
  const FixedText* fixed = nullptr;
  for (const FixedText& f : kFixedTexts)
    if (f.key == key) fixed = &f;
  // An unknown key leaves the panels as they were, since nothing has been reset yet.
  if (fixed == nullptr) return;
  const std::string& text = PanelTexts::Description(key);
  switch (fixed->panel) {
    case Panel::Spell:
      CurrentSpell = 0;
      EmptySpellNameLevel();
      Display.SpellDescriptionText = text;
      break;
    case Panel::Demons:
      CurrentDemons = 0;
      EmptyDemonsNameLevel();
      Display.DemonsDescriptionText = text;
      break;
    case Panel::Dungeon:
      CurrentDungeon = 0;
      EmptyDungeonNameLevel();
      Display.DungeonDescriptionText = text;
      break;
    case Panel::Baby:
      // This panel and the minion lab get no list labels cleared, only their page number and body
      // text.
      CurrentBaby = 0;
      Display.BabyDescriptionText = text;
      break;
    case Panel::MinionLab:
      CurrentMinionLab = 0;
      Display.MinionLabDescriptionText = text;
      break;
    case Panel::Generator:
      // With row 0 ClickGeneratorV1SpendCharge returns early, so no charge can be released while a
      // fixed text is showing.
      CurrentGeneratorV1 = 0;
      Display.GenV1SpendCharge = false;
      Display.GeneratorDescriptionText = text;
      break;
    case Panel::PlazaAuto: Display.PlazaAutoDescriptionText = text; break;
  }
}

void Tooltip::ClickPlayerIcon() { ClickFixedText("ClickPlayerIcon"); }
void Tooltip::ClickMonsterIcon() { ClickFixedText("ClickMonsterIcon"); }
void Tooltip::ClickDemonsMonk() { ClickFixedText("ClickDemonsMonk"); }
void Tooltip::ClickDemonsMonk2() { ClickFixedText("ClickDemonsMonk2"); }
void Tooltip::ClickDemonsMonk3() { ClickFixedText("ClickDemonsMonk3"); }
void Tooltip::ClickShadowIcon() { ClickFixedText("ClickShadowIcon"); }
void Tooltip::ClickBabyInfo() { ClickFixedText("ClickBabyInfo"); }
void Tooltip::ClickBabyMonk() { ClickFixedText("ClickBabyMonk"); }
void Tooltip::ClickBabyIcon() { ClickFixedText("ClickBabyIcon"); }
void Tooltip::ClickMinionLabInfo() { ClickFixedText("ClickMinionLabInfo"); }
void Tooltip::ClickMinionLabAutoLocked() { ClickFixedText("ClickMinionLabAutoLocked"); }
void Tooltip::ClickMinionLabPetFood() { ClickFixedText("ClickMinionLabPetFood"); }
void Tooltip::ClickMinionLabPetPoint() { ClickFixedText("ClickMinionLabPetPoint"); }
void Tooltip::ClickingSpiritInvest() { ClickFixedText("ClickingSpiritInvest"); }
void Tooltip::ClickingEssenceGenerated() { ClickFixedText("ClickingEssenceGenerated"); }
void Tooltip::ClickOpenAutoPlaza() { ClickFixedText("ClickOpenAutoPlaza"); }
void Tooltip::ClickAutoBuildPlaza() { ClickFixedText("ClickAutoBuildPlaza"); }
void Tooltip::ClickAutoPrestigePlaza() { ClickFixedText("ClickAutoPrestigePlaza"); }
void Tooltip::ClickPlazaAutoReincStop() { ClickFixedText("ClickPlazaAutoReincStop"); }

void Tooltip::ClickStageAuto() {
  CurrentSpell = 0;
  EmptySpellNameLevel();
  // The soul shop's kill count, in plain digits, where the text says {kills}.
  std::string text = PanelTexts::Description("ClickStageAuto");
  const std::string kills = GM != nullptr ? std::to_string(GM->SS->StageAutoKill) : "0";
  // The search resumes behind the inserted digits: with 250 kills and a placeholder at position
  // 10, the 7 characters of {kills} become 3 and the next search starts at 13.
  for (std::size_t at = text.find("{kills}"); at != std::string::npos; at = text.find("{kills}", at + kills.size()))
    text.replace(at, 7, kills);
  Display.SpellDescriptionText = text;
}

}  // namespace vork
