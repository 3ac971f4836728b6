// The alchemy lab's frame step, its panel's handlers and display, and its tooltip.
#include <algorithm>
#include <cmath>

#include "companions/AlchemyLab.h"
#include "companions/AlchemyPanel.h"
#include "companions/AlchemyTexts.h"
#include "companions/WaifuMain.h"
#include "core/DebugWindowManager.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "panels/Tooltip.h"
#include "platform/WeakCall.h"
#include "shops/SoulShop.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"

namespace vork {
namespace {

using A = AlchemyPanel::Action;

// Translates the panel's (Action, index) pairs into calls on the lab. What index means depends on
// the action: a colour, slot, sort value, row or bonus id. For Hover it is the AlchemyLabTT value
// that the panel cast to int, so it is cast back here. Actions without an argument arrive with
// index 0, which is ignored.
void OnAction(AlchemyLab& lab, A a, int index) {
  switch (a) {
    case A::AddPotion: lab.AddPotion(index); break;
    case A::ClearMix: lab.ClearMix(index); break;
    case A::Cancel: lab.CancelMix(); break;
    case A::Experiment: lab.Experiment(); break;
    case A::AutoExperiment: lab.ToggleAutoExperiment(); break;
    case A::ColorChanges: lab.ToggleHideColorChange(); break;
    case A::ReverseWheel: lab.ToggleWheel(); break;
    case A::RecipeList: lab.OpenRecipesList(); break;
    case A::BonusList: lab.OpenBonusesList(); break;
    case A::Sort: lab.SelectSort(index); break;
    case A::Row: lab.ClickRow(index); break;
    case A::ConfirmYes: lab.PrestigeConfirmed(); break;
    case A::ConfirmNo: lab.CancelPrestige(); break;
    case A::Hover: lab.MouseOver(static_cast<AlchemyLabTT>(index)); break;
    case A::RowHover: lab.MouseOver(AlchemyLabTT::RECIPELIST, index); break;
    case A::BonusHover: lab.MouseOver(AlchemyLabTT::BONUSLIST, index); break;
    case A::Leave: lab.CloseAlchemyLabTT(); break;
    case A::ProgressClick: lab.ClickColorsVats(); break;
  }
}

}  // namespace

// Returns with binding_ still empty when the runtime has no screen. Update then goes on with the
// lab's timers but fills and writes no display.
void AlchemyLab::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ = std::make_shared<AlchemyPanel::Binding>(s->TabBinder("SlimesAlchemyFeature"));
  // The screen outlives the scene.
  binding_->SetHandler(platform::WeakCall(this, [](AlchemyLab& lab, A a, int index) { OnAction(lab, a, index); }));
  colorBlindButton_ = s->TabBinder("SettingsFeature").Bind<ui::Button>("ColorBlindButton").Ref();
  ui::OnClick(colorBlindButton_, platform::WeakCall(this, &AlchemyLab::ToggleColorBlindMode));
  WriteColorBlindButton();
}

// Does nothing when the reference doesn't yield a button. ColorBlindMode is an integer, and any
// value other than 0 counts as on. TryBind, the toggle and ApplyWheel call this because no frame
// step refreshes the caption.
void AlchemyLab::WriteColorBlindButton() {
  if (auto* b = ui::As<ui::Button>(colorBlindButton_)) {
    b->SetCaption(ColorBlindMode != 0 ? "Colour letters: On" : "Colour letters: Off");
    b->selected = ColorBlindMode != 0;  // a switch that is on: the settings' chosen edge
  }
}

int AlchemyLab::NumberFormat() const { return GM->NumberFormat; }

// wired_ is tested first so that GM isn't dereferenced before the lab is wired.
bool AlchemyLab::PanelShown() const { return wired_ && GM->OCF->Shown(TabObject::SlimesAlchemyFeature); }

void AlchemyLab::Update(float deltaTime) {
  if (!wired_) return;
  // Runs down even while the tab is hidden. A minor prestige sets it to 10, and as long as it is
  // above 0 the next one skips the confirmation box.
  AutoConfirmMinor -= deltaTime;
  colorConversionValue = GM->SS->SoulImprovedConversion != 0 ? 3 : 2;
  // The wheel turns 10 degrees a second, the other way round when reversed.
  wheelAngle = std::fmod(wheelAngle + (ReverseColor ? -10.0 : 10.0) * deltaTime, 360.0);
  // From here on the work is for a visible panel only. The order counts: the rebuild renews rows_,
  // the refresh renews TooltipText, and FillDisplay then copies both, so the same frame shows
  // them.
  if (!PanelShown()) return;
  if (shouldRebuildList) RebuildRecipeList(false);
  TooltipRefresh();
  if (!binding_) return;
  FillDisplay(display_);
  binding_->Write(display_);
}

// Copies the lab's state into a record that is reused from frame to frame. Whatever isn't assigned
// here keeps its earlier value, such as the text of a bonus that is no longer shown.
void AlchemyLab::FillDisplay(AlchemyDisplay& d) const {
  const int nf = GM->NumberFormat;
  // Amounts are rounded down first, so 99.9 is formatted as 99 and not as a full 100.
  for (int k = 0; k < kColors; ++k)
    d.juices[static_cast<std::size_t>(k)] =
        StringUtils::ToShortString(std::floor((*SlimeJuices)[static_cast<std::size_t>(k)]), 4, 1, nf);
  d.letters = ColorBlindMode != 0;
  for (int k = 0; k < 3; ++k) d.slots[static_cast<std::size_t>(k)] = Slot(k);
  d.mixing = WhatsMixingText;
  // A duration of 0 gives an empty bar instead of a division by zero. Otherwise 30 of 120 gives
  // 0.25, and progress past the end is held at 1.
  d.progress = mixComplete > 0 ? std::min(1.0, mixProgress / mixComplete) : 0;
  d.queue = StringUtils::ToShortString(MixQueueLength, 6, 3, nf);
  d.prestiges = alchemy::Fill("label.prestiges",
                              {{"count", StringUtils::ToShortString(PrestigeCount + MinorPrestige, 9, 3, nf)}});
  d.vats = alchemy::Fill("label.vats", {{"count", StringUtils::ToShortString(std::floor(vats()), 9, 3, nf)}});
  d.experiments = alchemy::Fill("label.experiments", {{"count", std::to_string(KnownRecipes->TestedCount)}});
  d.warp = alchemy::Fill("label.warp", {{"time", Tooltip::SecondsToTimeLeft(TimeWarp)}});
  d.autoExperiment = GM->SS->SoulAutoExperiment == 1;
  d.colorChanges = ShowColorChange;
  d.reverseWheel = ReverseColor;
  // The angle lies between -360 and 360, because fmod keeps the sign. Forward, 358 plus 5 wraps to
  // 3; reversed, 2 minus 5 stays at -3.
  d.wheelAngle = static_cast<float>(wheelAngle);
  d.recipeList = recipeListShown;
  d.sort = SortFilterDD;
  d.rows.resize(rows_.size());
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    const SlimeRecipe& r = rows_[k];
    AlchemyRowDisplay& row = d.rows[k];
    row.kind = r.recipeType == SlimeRecipe::RT_SPECIAL    ? AlchemyRowDisplay::Kind::Special
               : r.recipeType == SlimeRecipe::RT_PRESTIGE ? AlchemyRowDisplay::Kind::Prestige
                                                          : AlchemyRowDisplay::Kind::Mix;
    row.name = std::string(WaifuMain::GetBonusName(r.bonus));
    row.colors = {r.juices[0], r.juices[1], r.juices[2]};
  }
  // A row for every id with mixes (also once its recipe is unknown again, and after a load), and for every
  // discovered mix recipe.
  for (int id = 0; id < kBonusIds; ++id) {
    const bool mixed = (*completedMixes)[static_cast<std::size_t>(id)] != 0;
    // Assigned for each id, true or false, which clears the last frame's flags. The recipe loop
    // below only sets flags to true, so it has to come second.
    d.bonusShown[static_cast<std::size_t>(id)] = mixed;
    if (mixed) d.bonusTexts[static_cast<std::size_t>(id)] = FormatBonus(id, GetBonusValue(id, false), nf);
  }
  for (const SlimeRecipe& r : KnownRecipes->slimeRecipes) {
    // Tested before the bonus is used as an index. The list also holds special recipes, whose
    // bonus is an offer's code and may lie outside the bonus ids.
    if (r.bonus < 0 || r.bonus >= kBonusIds || !KnownRecipes->RecipeKnown(r.juices[0], r.juices[1], r.juices[2]))
      continue;
    d.bonusShown[static_cast<std::size_t>(r.bonus)] = true;
    d.bonusTexts[static_cast<std::size_t>(r.bonus)] = FormatBonus(r.bonus, GetBonusValue(r.bonus, false), nf);
  }
  d.confirmShown = confirmShown;
  d.confirm = ConfirmMessage;
  d.tooltip = TooltipText;
}

// ---- handlers -------------------------------------------------------------------------------------------------

void AlchemyLab::ApplyWheel() {
  // The images follow ReverseColor on the next frame the panel shows; the settings' switch shows the loaded
  // colour letters at once.
  display_.reverseWheel = ReverseColor;
  WriteColorBlindButton();
}

void AlchemyLab::ToggleWheel() {
  ReverseColor = !ReverseColor;
  ApplyWheel();
}

void AlchemyLab::ToggleHideColorChange() {
  // Decides whether the first eight entries of the recipe list get rows. The rebuild is left to
  // the next Update that finds the panel shown.
  ShowColorChange = !ShowColorChange;
  shouldRebuildList = true;
}

// The setting lives in the soul shop, not in the lab. FillDisplay reads it back from there, so the
// check box follows the shop's value.
void AlchemyLab::ToggleAutoExperiment() { GM->SS->SwitchAutoExperiment(); }

void AlchemyLab::ToggleColorBlindMode() {
  // Normalises as well as flips: any non-zero value becomes 0, and 0 becomes 1.
  ColorBlindMode = ColorBlindMode != 0 ? 0 : 1;
  WriteColorBlindButton();
}

void AlchemyLab::OpenRecipesList() { recipeListShown = true; }
void AlchemyLab::OpenBonusesList() { recipeListShown = false; }

void AlchemyLab::SelectSort(int index) {
  // Stored before the rebuild, which sorts by this member. With the panel hidden, the rebuild is
  // only marked as due and uses the stored value later.
  SortFilterDD = index;
  SortRecipes();
}

void AlchemyLab::ClickRow(int row) {
  // The index comes from a row element, and elements outlive a shrinking list, so it is checked
  // against the current rows.
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return;
  // A copy, not a reference into rows_. A minor prestige inside its quick-confirm time runs
  // PrestigeConfirmed at once, which rebuilds the list and clears rows_, and a reference would
  // then dangle.
  const SlimeRecipe r = rows_[static_cast<std::size_t>(row)];
  if (r.recipeType == SlimeRecipe::RT_SPECIAL) return PrestigeWarningSpecial(r);
  if (r.recipeType == SlimeRecipe::RT_PRESTIGE) return PrestigeWarning(r);
  ClickRecipe(r.juices[0], r.juices[1], r.juices[2]);
}

// Puts loaded state in order before it is used. A slot holds -1 for empty or a colour from 0 to
// kColors - 1; anything else is logged and emptied. The slots come first because the check on the
// running mix depends on them, and the recipes are generated before the list is built from them.
void AlchemyLab::LoadRestored() {
  for (int k = 0; k < 3; ++k) {
    std::int32_t& c = (*potionMix)[static_cast<std::size_t>(k)];
    if (c >= -1 && c < kColors) continue;
    DebugWindowManager::i()->LogWarning("Alchemy mix slot " + std::to_string(k) + " held colour " + std::to_string(c) +
                                        "; read as empty");
    c = -1;
  }
  // A running mix needs three colours: one that lost a slot is stopped (its juice was spent when it began).
  if (Mixing && !SlotsFilled()) {
    Mixing = false;
    mixProgress = 0;
  }
  KnownRecipes->GenerateRecipes();
  RebuildRecipeList(false);
}

// ---- the tooltip ----------------------------------------------------------------------------------------------

void AlchemyLab::MouseOver(AlchemyLabTT kind, int row) {
  // Set before the early return. None therefore leaves the last text standing but stops
  // TooltipRefresh from rewriting it.
  AlchemyLabTTKind = kind;
  if (kind == AlchemyLabTT::None) return;
  if (kind == AlchemyLabTT::RECIPELIST) {
    // The recipe's values are copied at this moment, so the tooltip keeps describing the same
    // recipe when the list is sorted again under the pointer. A row out of range gives bonus -1
    // with cost and type 0.
    tooltipRow = row;
    const bool valid = row >= 0 && static_cast<std::size_t>(row) < rows_.size();
    tooltipBonus = valid ? rows_[static_cast<std::size_t>(row)].bonus : -1;
    tooltipCost = valid ? rows_[static_cast<std::size_t>(row)].costall : 0;
    tooltipType = valid ? rows_[static_cast<std::size_t>(row)].recipeType : 0;
  } else if (kind == AlchemyLabTT::BONUSLIST) {
    // For the bonus list the second argument is a bonus id, not a position.
    tooltipBonus = row;
  }
  WriteTooltip();
}

// Leaving a control changes nothing. The kind stays as well, so TooltipRefresh keeps the last
// text's numbers current until another control is entered.
void AlchemyLab::CloseAlchemyLabTT() {}

void AlchemyLab::ClickColorsVats() {
  // Borrowing the resources' kind keeps the refresh from replacing this text. The speed is
  // therefore the one at the moment of the click and doesn't follow later changes.
  AlchemyLabTTKind = AlchemyLabTT::RESOURCES;
  TooltipText = alchemy::Fill("tt.progress", {{"speed", alchemy::SpeedText(mixComplete)}});
}

// Every kind but the resources' (whose kind the progress click shares) is written again each frame.
void AlchemyLab::TooltipRefresh() {
  if (AlchemyLabTTKind != AlchemyLabTT::None && AlchemyLabTTKind != AlchemyLabTT::RESOURCES) WriteTooltip();
}

// Writes the text for the current kind. Numbers are read anew at each call, except the recipe's
// and the bonus id, which MouseOver stored.
void AlchemyLab::WriteTooltip() {
  using T = AlchemyLabTT;
  switch (AlchemyLabTTKind) {
    case T::None: return;
    case T::RESOURCES: TooltipText = alchemy::Text("tt.resources"); return;
    case T::QUEUESIZE: TooltipText = alchemy::Text("tt.queue"); return;
    case T::PROGRESSBAR: TooltipText = alchemy::SpeedText(mixComplete); return;
    case T::AUTOEXPERIMENT: TooltipText = alchemy::AutoExperimentText(GM->SS->SoulAutoExperiment); return;
    case T::VATS: TooltipText = alchemy::Text("tt.vats"); return;
    case T::PRESTIGECOUNT: TooltipText = alchemy::PrestigeCountText(*this); return;
    case T::EXPERIMENT: TooltipText = alchemy::Text("tt.experiment"); return;
    case T::CANCEL: TooltipText = alchemy::Text("tt.cancel"); return;
    case T::BONUSLIST: TooltipText = alchemy::BonusText(*this, tooltipBonus); return;
    case T::RECIPELIST: TooltipText = alchemy::RecipeText(*this, tooltipBonus, tooltipCost, tooltipType); return;
    case T::EXPERIMENTCOUNT: TooltipText = alchemy::Text("tt.count"); return;
    case T::OFFLINETIME: TooltipText = alchemy::Text("tt.offline"); return;
    case T::REVERSEWHEEL: TooltipText = alchemy::Text("tt.wheel"); return;
  }
}

}  // namespace vork
