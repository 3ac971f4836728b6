// The fishing window: the covers that open with the mastery level, eating fish and the endurance recovery,
// the display refresh and the title, the log's drawing, the window and box switches, and the load's fix-ups.
#include <cmath>

#include "achievements/GathCraftAchievement.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "fishing/FishingMain.h"
#include "fishing/FishingTexts.h"
#include "fishing/MasterBaitQuest.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"

namespace vork {
namespace {

// The six stock columns: the first and last kind of each.
constexpr std::array<std::array<int, 2>, 6> kStockColumns = {{{1, 7}, {8, 14}, {15, 20}, {21, 27}, {28, 34}, {35, 40}}};
constexpr int kFatiguePointTicks = 750;  // refresh ticks (15 s) per endurance point regained

// The fish box that shows stock column `c` (0 to 5): the first box the first three.
FishingBox BoxOfColumn(std::size_t c) { return c < 3 ? FishingBox::FishInventory : FishingBox::FishInventory2; }

std::uint64_t NextTextsVersion() {
  static std::uint64_t versions = 0;  // the interface runs on the main thread only
  return ++versions;
}

}  // namespace

// ---- covers ---------------------------------------------------------------------------------------------------

void FishingMain::FishingUnlock() {
  for (const fishing::CoverRow& row : fishing::CoverRows()) {
    const bool locked = !(row.rounded ? cs::Round(FishingSkill) >= row.level : FishingSkill >= row.level);
    Display.FishLock[static_cast<std::size_t>(row.fish)] = locked;
    for (std::int32_t line : row.lines)
      if (line != 0) Display.LineLock[static_cast<std::size_t>(line)] = locked;
    if (row.row != 0) Display.CookRowLock[static_cast<std::size_t>(row.row)] = locked;
    if (row.specialLine != 0) Display.SLineLock[static_cast<std::size_t>(row.specialLine)] = locked;
  }
}

// ---- eating and endurance -------------------------------------------------------------------------------------

void FishingMain::SelectFish(int kind) {
  if (kind < 1 || kind > MaxFishType) return;
  FishSelect = kind;
  Display.InfoSprite = FishIcon(kind);
  Display.InfoText = FishingTexts::Fill(FishingTexts::Window("EatInfo"), {{"name", FishingTexts::WindowFishName(kind)},
                                                                          {"gain", std::to_string(5 * kind)}});
}

void FishingMain::SelectSpecialFish() {
  FishSelect = 0;
  Display.InfoSprite.clear();
  Display.InfoText = FishingTexts::Window("Legendary");
}

void FishingMain::ClickEatButton() {
  if (FishSelect >= 1 && FishSelect <= MaxFishType) EatFish(FishSelect);
}

void FishingMain::EatFish(int kind) {
  if (kind < 1 || kind > MaxFishType) return;
  const double gain = 5.0 * kind;
  double& stock = *Stock(kind);
  if (!(FatigueMax > FatigueCurrent + gain && FishEatCurrent > 0.1 && stock > 0.1)) return;
  FatigueCurrent += gain;
  FishEatCurrent -= 1;
  stock -= 1;
  GCA->FishingFishEatCurrent += 1;
}

void FishingMain::EnduranceRecovery() {
  FatigueRecoveryTimer = cs::WrapAdd(FatigueRecoveryTimer, 1);
  if (FatigueRecoveryTimer < kFatiguePointTicks) return;
  FatigueCurrent = FatigueCurrent < FatigueMax ? FatigueCurrent + 1 : FatigueMax;
  FatigueRecoveryTimer -= kFatiguePointTicks;
}

void FishingMain::ResetDailyEating() { FishEatCurrent = 100; }

// ---- the display refresh, the title and the log ---------------------------------------------------------------

void FishingMain::FishingDisplayRefresh() {
  if (!Unlocked(GM->PetStage)) return;
  if (FishingWindowShown()) RefreshStatusTexts();
  EnduranceRecovery();
}

void FishingMain::RefreshStatusTexts() {
  RefreshKeptTexts();
  if (updatedLog) DrawLog();
}

void FishingMain::RefreshKeptTexts() {
  static const std::string& kMastery = FishingTexts::Window("Mastery");
  static const std::string& kEndurance = FishingTexts::Window("Endurance");
  static const std::string& kWeight = FishingTexts::Window("Weight");
  static const std::string& kEatToday = FishingTexts::Window("EatToday");
  FishingDisplay& d = Display;
  // Each text is built as before, but only when a figure it shows moved.
  bool moved = false;
  const double needed = XpRequiredFor(cs::ToInt32Truncate(FishingSkill));
  if (d.MasteryIn.Stale({MasteryCurrent, needed})) {
    d.MasteryText = FishingTexts::Fill(kMastery, {{"current", StringUtils::ToShortestString(MasteryCurrent)},
                                                  {"needed", StringUtils::ToShortestString(needed)}});
    moved = true;
  }
  if (d.FatigueIn.Stale({FatigueCurrent, FatigueMax})) {
    d.FatigueText = FishingTexts::Fill(
        kEndurance, {{"current", FormatDouble(FatigueCurrent, "N0")}, {"max", FormatDouble(FatigueMax, "N0")}});
    moved = true;
  }
  if (d.WeightIn.Stale({WeightTotal})) {
    d.WeightText = FishingTexts::Fill(kWeight, {{"weight", StringUtils::ToShortestString(WeightTotal)}});
    moved = true;
  }
  if (d.SkillIn.Stale({FishingSkill})) {
    d.SkillText = FormatDouble(FishingSkill, "N0");
    moved = true;
  }
  if (d.EatTodayIn.Stale({FishEatCurrent})) {
    d.EatFishToday = FishingTexts::Fill(kEatToday, {{"count", FormatDouble(FishEatCurrent, "N0")}});
    moved = true;
  }
  if (RefreshStockTexts()) moved = true;
  if (moved) d.textsVersion = NextTextsVersion();
}

bool FishingMain::RefreshStockTexts() {
  FishingDisplay& d = Display;
  bool moved = false;
  for (std::size_t c = 0; c < kStockColumns.size(); ++c) {
    if (d.Box != BoxOfColumn(c)) continue;  // its box is closed: nothing shows it
    const int first = kStockColumns[c][0], last = kStockColumns[c][1];
    std::array<double, 8> figures{};
    for (int kind = first; kind <= last; ++kind) figures[static_cast<std::size_t>(kind - first)] = *Stock(kind);
    figures[7] = GM->NumberFormat;
    if (!d.QuantityIn[c].Stale(figures)) continue;
    std::string& text = d.FishQuantityText[c];
    text.clear();
    for (int k = 0; k <= last - first; ++k) {
      if (k != 0) text += '\n';
      text += StringUtils::ToShortString(figures[static_cast<std::size_t>(k)], 9, 3, GM->NumberFormat);
    }
    moved = true;
  }
  return moved;
}

void FishingMain::DrawLog() {
  updatedLog = false;
  fishlog_.clear();
  for (const std::string& line : LogList) fishlog_ += line;
  Display.FishingLog = fishlog_;
  ++Display.logVersion;
}

const std::string& FishingMain::TitleFor(double weightTotal) {
  static const std::string kNone;
  for (const FishingTexts::Title& t : FishingTexts::Titles())
    if (weightTotal >= t.atLeast) return t.text;
  return kNone;
}

void FishingMain::FishingTitleRefresh() {
  if (!FishingWindowShown()) return;
  const std::string& title = TitleFor(WeightTotal);
  if (!title.empty()) Display.TitleText = title;
}

// ---- the window and box switches --------------------------------------------------------------------------------

void FishingMain::OpenFishInventory() {
  FishingRodBaitStates();
  FishingRodBaitText();
  FishingUnlock();
  BulkStates();
  GM->OCF->FishingOpening();
}

void FishingMain::OpenCookInventory() {
  FishingRodBaitStates();
  FishingRodBaitText();
  FishingUnlock();
  BulkStates();
  Calls.FirstCookingPage();
  GM->OCF->CookingOpening();
}

void FishingMain::OpenFishInventoryBox() { OpenBox(FishingBox::FishInventory); }
void FishingMain::OpenFishInventoryBox2() { OpenBox(FishingBox::FishInventory2); }
void FishingMain::OpenRodInventoryBox() { OpenBox(FishingBox::RodInventory); }
void FishingMain::OpenRodInventory2Box() { OpenBox(FishingBox::RodInventory2); }
void FishingMain::OpenBaitInventoryBox() { OpenBox(FishingBox::BaitInventory); }
void FishingMain::OpenBaitInventoryBox2() { OpenBox(FishingBox::BaitInventory2); }
void FishingMain::OpenBaitInventoryBox3() { OpenBox(FishingBox::BaitInventory3); }
void FishingMain::OpenBaitInventoryBox4() { OpenBox(FishingBox::BaitInventory4); }
void FishingMain::OpenMasterBaitInventory() { OpenBox(FishingBox::MasterBaitInventory); }

void FishingMain::OpenBox(FishingBox box) {
  if (static_cast<int>(box) >= kFishingBoxCount) return;
  if (box == FishingBox::MasterBaitInventory) GM->MBQ->MasterBaitQuestStates();
  FishingRodBaitStates();
  FishingRodBaitText();
  FishingUnlock();
  Display.Box = box;
  Display.FishInventoryItem = box == FishingBox::FishInventory || box == FishingBox::FishInventory2;
  // The columns of a fish box just opened show its stock at once, not from the next refresh.
  if (KeptTextsLive() && RefreshStockTexts()) Display.textsVersion = NextTextsVersion();
}

// ---- loading ------------------------------------------------------------------------------------------------------

void FishingMain::ResetFishingTimers() {
  IdleFishingTimer = 0;
  FatigueRecoveryTimer = 0;
  LogList.clear();
  updatedLog = true;  // the window shows the emptied log at its next refresh
}

void FishingMain::ClampLoadedSkill() {
  // A level outside 1..1000 has no place in the curve: below it the table is never asked, above it every
  // level would need nothing.
  const double loaded = FishingSkill;
  if (!(loaded >= 1))
    FishingSkill = 1;
  else if (loaded > MaxFishingLevel)
    FishingSkill = MaxFishingLevel;
  if (!(FishingSkill == loaded)) FishingOffDefBonuses = OffDefBonusAt(FishingSkill);
}

}  // namespace vork
