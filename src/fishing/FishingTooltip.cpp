/*
 * Fills one Display with the hover texts and the popup and writes it to the fishing and cooking
 * windows on each frame they are shown. The screen calls the handlers bound in TryBind; a live
 * hover also leaves its id in FishingTT, and Update runs that id's entry in live_ until
 * CloseFishingTT sets it back to 0. The popup works apart from this: Popup stores the choice in
 * CurrentBulk and ClickYes carries it out. SetSceneReferences has to run before Start, which binds
 * only when the managers were found.
 */
#include "fishing/FishingTooltip.h"

#include <limits>

#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "fishing/CookingMain.h"
#include "fishing/CookingPanel.h"
#include "fishing/FishingMain.h"
#include "fishing/FishingPanel.h"
#include "fishing/FishingTables.h"
#include "fishing/FishingTexts.h"
#include "fishing/MasterBaitQuest.h"
#include "game/registry/GameSceneManagers.h"
#include "panels/Tooltip.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "shops/DailyReward.h"
#include "shops/TrophyMain.h"

namespace vork {
namespace {

// The four groups of ten kinds: the id of the stock hover and of the eating hover, and which box they use.
struct Group {
  // FishingTT holds one of these ids while the hover is open, and the same id is the hover's
  // position in live_.
  std::int32_t stockId, eatingId;
  bool secondBox;
};
// A group's position is its number less 1. Groups 1 and 3 share the first box, groups 2 and 4 the
// second.
constexpr std::array<Group, 4> kGroups = {{{FishingTooltip::kTotalFishQty, FishingTooltip::kEatingTT, false},
                                           {FishingTooltip::kTotalFishQuantity2, FishingTooltip::kEating2TT, true},
                                           {FishingTooltip::kTotalFishQuantity3, FishingTooltip::kEating3TT, false},
                                           {FishingTooltip::kTotalFishQuantity4, FishingTooltip::kEating4TT, true}}};

// A group opens at its first kind's level (the first group always); each further kind is listed from its own.
double GroupOpensAt(int group) {
  // The first kind is 11, 21 or 31 for groups 2 to 4. Minus infinity lets group 1 open at the
  // lowest level too.
  return group == 1 ? -std::numeric_limits<double>::infinity() : fishing::OpenLevel(group * 10 - 9);
}

}  // namespace

// Each entry calls the same method that opens the hover, so the first text and the rebuilt one
// cannot differ in form. Position 0 stays empty because id 0 means no hover.
FishingTooltip::FishingTooltip() {
  live_[kTotalFishQty] = [this] { StockHover(1); };
  live_[kTotalFishQuantity2] = [this] { StockHover(2); };
  live_[kTotalFishQuantity3] = [this] { StockHover(3); };
  live_[kTotalFishQuantity4] = [this] { StockHover(4); };
  live_[kEatingTT] = [this] { EatingHover(1); };
  live_[kEating2TT] = [this] { EatingHover(2); };
  live_[kEating3TT] = [this] { EatingHover(3); };
  live_[kEating4TT] = [this] { EatingHover(4); };
  for (int line = 1; line <= CookingMain::kLines; ++line)
    live_[static_cast<std::size_t>(CookLineHoverId(line))] = [this, line] { MouseOverLine(line); };
  for (int s = 1; s <= CookingMain::kSpecialRows; ++s)
    live_[static_cast<std::size_t>(SpecialCookHoverId(s))] = [this, s] { MouseOverSCook(s); };
}

void FishingTooltip::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  FM = m.Get<FishingMain>();
  // The hover and popup code follows such pointers without testing them. If one is null, wired_
  // stays false and both Start and Update do nothing.
  wired_ = GM && FM && GM->OCF && GM->TM && GM->DR && GM->MBQ && GM->ESS && GM->PTF && GM->PP && GM->AC;
}

void FishingTooltip::Start() {
  if (wired_) TryBind();
}

void FishingTooltip::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Both bindings then stay null, which Update tests before each write.
  if (s == nullptr) return;
  binding_ = std::make_shared<FishingPanel::TooltipBinding>(s->TabBinder("FishingFeature"));
  // The screen outlives the scene.
  FishingPanel::TooltipHandlers h;
  h.rod = platform::WeakCall(this, &FishingTooltip::RodHover);
  h.bait = platform::WeakCall(this, &FishingTooltip::BaitHover);
  h.stock = platform::WeakCall(this, &FishingTooltip::StockHover);
  h.eating = platform::WeakCall(this, &FishingTooltip::EatingHover);
  h.close = platform::WeakCall(this, &FishingTooltip::CloseFishingTT);
  h.mode = platform::WeakCall(this, [](FishingTooltip& t, int mode) {
    if (mode == 1) t.BulkFishingOneTT();
    if (mode == 2) t.BulkFishingTwoTT();
    if (mode == 3) t.BulkFishingThreeTT();
  });
  h.nuke = platform::WeakCall(this, &FishingTooltip::NukeFishingTT);
  h.nukeLocked = platform::WeakCall(this, &FishingTooltip::NukeFishingLockedTT);
  h.yes = platform::WeakCall(this, &FishingTooltip::ClickYes);
  h.no = platform::WeakCall(this, &FishingTooltip::ClickNo);
  h.closePopup = platform::WeakCall(this, &FishingTooltip::CloseBulkPopup);
  binding_->SetHandlers(h);
  cookingBinding_ = std::make_shared<CookingPanel::HoverBinding>(s->TabBinder("CookingFeature"));
  CookingPanel::HoverHandlers c;
  c.line = platform::WeakCall(this, &FishingTooltip::MouseOverLine);
  c.special = platform::WeakCall(this, &FishingTooltip::MouseOverSCook);
  c.close = platform::WeakCall(this, &FishingTooltip::CloseFishingTT);
  cookingBinding_->SetHandlers(c);
}

void FishingTooltip::SetLiveHover(std::int32_t id, std::function<void()> rebuild) {
  // An id outside 1 to 52 is ignored. An empty function turns the rebuild off, since Update tests
  // the entry before calling it.
  if (id >= 1 && id <= kLiveHovers) live_[static_cast<std::size_t>(id)] = std::move(rebuild);
}

void FishingTooltip::Update(float /*deltaTime*/) {
  if (!wired_) return;
  const bool shown = GM->OCF->Shown(TabObject::FishingFeature) || GM->OCF->Shown(TabObject::CookingFeature);
  // A hover left open by a tab that closed under the pointer ends with it.
  if (!shown) {
    if (FishingTT != 0) CloseFishingTT();
    return;
  }
  // The rebuild comes before the writes so that this frame already shows the new figures.
  if (FishingTT >= 1 && FishingTT <= kLiveHovers && live_[static_cast<std::size_t>(FishingTT)])
    live_[static_cast<std::size_t>(FishingTT)]();
  if (binding_ && GM->OCF->Shown(TabObject::FishingFeature)) binding_->Write(Display);
  if (cookingBinding_ && GM->OCF->Shown(TabObject::CookingFeature)) cookingBinding_->Write(Display);
}

// ---- poles and baits ----------------------------------------------------------------------------------------------

std::string FishingTooltip::RodText(int pole) const {
  // The pole must be 1 to 10, which RodHover checks, because pole - 1 indexes the rod table below.
  // Pole 1 has one text and no lock.
  if (pole == 1) return FishingTexts::Hover("Rod1");
  const std::string n = std::to_string(pole);
  const std::string& effect = FishingTexts::Hover("Rod" + n + "Effect");
  // A locked rod shows what it needs, a blank line and then its effect; an owned one shows the
  // numbered heading and the effect.
  if (!fishing::Rods()[static_cast<std::size_t>(pole - 1)].flag.Owned(*GM))
    return FishingTexts::Hover("Rod" + n + "Need") + "\n\n" + effect;
  return FishingTexts::Fill(FishingTexts::Hover("RodHeading"), {{"n", n}}) + effect;
}

std::string FishingTooltip::BaitText(int bait) const {
  if (bait == 1) return FishingTexts::Hover("Bait1");
  // The flag is not asked for the master bait: BaitHover stops showing this text once the first
  // quest is done.
  if (bait == fishing::kBaits) return FishingTexts::Hover("Bait24Locked");
  const std::string n = std::to_string(bait);
  const std::string& target = FishingTexts::Hover("Bait" + n + "Target");
  if (!fishing::Baits()[static_cast<std::size_t>(bait - 1)].flag.Owned(*GM)) {
    // A Locked text replaces the whole hover, target included; a bait without one shows its Need
    // text with the target below.
    if (FishingTexts::HasHover("Bait" + n + "Locked")) return FishingTexts::Hover("Bait" + n + "Locked");
    return FishingTexts::Hover("Bait" + n + "Need") + "\n\n" + target;
  }
  return FishingTexts::Fill(FishingTexts::Hover("BaitHeading"), {{"n", n}}) + target;
}

// FishingTT is left alone, so Update does not rebuild this text: an unlock gained under the
// pointer shows at the next hover. BaitHover writes to the same box.
void FishingTooltip::RodHover(int pole) {
  if (pole < 1 || pole > fishing::kRods) return;
  Display.FishingRodToolTipBox = true;
  Display.FishingRodToolTipText = RodText(pole);
}

void FishingTooltip::BaitHover(int bait) {
  if (bait < 1 || bait > fishing::kBaits) return;
  if (bait == fishing::kBaits && GM->MBQ->Quest1Done != 0) return;  // the master bait explains itself no more
  Display.FishingRodToolTipBox = true;
  Display.FishingRodToolTipText = BaitText(bait);
}

// ---- the live stock and eating hovers ---------------------------------------------------------------------------

void FishingTooltip::TotalFishQty() { StockHover(1); }
void FishingTooltip::TotalFishQuantity2() { StockHover(2); }
void FishingTooltip::TotalFishQuantity3() { StockHover(3); }
void FishingTooltip::TotalFishQuantity4() { StockHover(4); }
void FishingTooltip::EatingTT() { EatingHover(1); }
void FishingTooltip::Eating2TT() { EatingHover(2); }
void FishingTooltip::Eating3TT() { EatingHover(3); }
void FishingTooltip::Eating4TT() { EatingHover(4); }

// Builds two columns, names and quantities, that must have the same number of lines. It runs when
// the pointer enters and again on each frame, so a kind that opens meanwhile is added at once.
void FishingTooltip::StockHover(int group) {
  if (group < 1 || group > 4) return;
  const double skill = FM->FishingSkill;
  // The negated comparison also turns away a level that is not a number.
  if (!(skill >= GroupOpensAt(group))) return;
  const Group& g = kGroups[static_cast<std::size_t>(group - 1)];
  const int first = group * 10 - 9;
  // The first kind is counted already, as the group is open. At mastery 30 group 2 shows three
  // kinds: 11, 12 and 13 open at 22, 25 and 28, while 14 waits for 31. Counting is enough only
  // because the opening levels rise with the kind.
  int shownKinds = 1;
  for (int kind = first + 1; kind <= first + 9; ++kind) shownKinds += skill >= fishing::OpenLevel(kind) ? 1 : 0;
  // The names: the group's text cut after its last shown label.
  const std::string& all = FishingTexts::Hover("StockGroup" + std::to_string(group));
  // The labels start after the first blank line, one to a line, so the text has to keep that
  // layout.
  std::size_t cut = all.find("\n\n") + 2;
  for (int k = 0; k < shownKinds; ++k) {
    const std::size_t next = all.find('\n', cut);
    // The line break is kept between labels but left out after the last one shown. The last label
    // of the text may end without a break, in which case the cut is the text's end.
    cut = next == std::string::npos ? all.size() : next + (k + 1 < shownKinds ? 1 : 0);
  }
  // The two breaks stand for the heading and the blank line, so the first number lines up with the
  // first label under a one-line heading.
  std::string quantities = "\n\n";
  for (int k = 0; k < shownKinds; ++k) {
    if (k > 0) quantities += '\n';
    quantities += FormatDouble(*FM->Stock(first + k), "N0");
  }
  (g.secondBox ? Display.FishingToolTipBox2 : Display.FishingToolTipBox) = true;
  (g.secondBox ? Display.FishingToolTipText2 : Display.FishingToolTipText) = all.substr(0, cut);
  (g.secondBox ? Display.FishingToolTip2Text2 : Display.FishingToolTip2Text) = std::move(quantities);
  // Set only after the checks have passed; from here on Update keeps the box current.
  FishingTT = g.stockId;
}

// The text is the same for the four groups, which differ only in their box and id. The second
// column is cleared because the stock hover of the same box leaves its quantities there.
void FishingTooltip::EatingHover(int group) {
  if (group < 1 || group > 4) return;
  if (!(FM->FishingSkill >= GroupOpensAt(group))) return;
  const Group& g = kGroups[static_cast<std::size_t>(group - 1)];
  (g.secondBox ? Display.FishingToolTipBox2 : Display.FishingToolTipBox) = true;
  (g.secondBox ? Display.FishingToolTipText2 : Display.FishingToolTipText) = FishingTexts::Fill(
      FishingTexts::Hover("Eating"), {{"count", FormatDouble(FM->FishEatCurrent)},
                                      {"reset", Tooltip::SecondsToTimeLeft(static_cast<double>(GM->DR->DailyTimer))}});
  (g.secondBox ? Display.FishingToolTip2Text2 : Display.FishingToolTip2Text).clear();
  FishingTT = g.eatingId;
}

// ---- the popup ------------------------------------------------------------------------------------------------------

void FishingTooltip::Popup(std::int32_t bulk, const std::string& text, bool confirm) {
  Display.BulkPopup = true;
  Display.BulkDescriptionText = text;
  // ClickYes reads this number later: 1 to 3 for the modes, 4 for the nuke, 0 for nothing to
  // confirm.
  CurrentBulk = bulk;
  Display.BulkYesButton = Display.BulkNoButton = confirm;
  // Either Yes and No are shown or the close button alone.
  Display.BulkCloseButton = !confirm;
}

void FishingTooltip::PopupLocked(const std::string& text) { Popup(0, text, false); }

void FishingTooltip::BulkFishingOneTT() {
  const double b = GM->TM->FishCaught1Bonus + 1;
  // FishBulk counts the modes from 0 and the popup from 1. The mode already in use gets only the
  // close button.
  Popup(1, FishingTexts::Fill(FishingTexts::Hover("PopupNormal"), {{"fish", FormatDouble(b)}}), FM->FishBulk != 0);
}

void FishingTooltip::BulkFishingTwoTT() {
  if (FM->FishingBulkTier < 1) return PopupLocked(FishingTexts::Hover("PopupLocked"));
  const double b = GM->TM->FishCaught1Bonus + 1;
  // With a bonus of 2, b is 3: this popup names 12 fish, the normal one 3 and the dynamite one 60.
  Popup(2, FishingTexts::Fill(FishingTexts::Hover("PopupNet"), {{"fish", FormatDouble(b * 4)}}), FM->FishBulk != 1);
}

void FishingTooltip::BulkFishingThreeTT() {
  if (FM->FishingBulkTier < 2) return PopupLocked(FishingTexts::Hover("PopupLocked"));
  const double b = GM->TM->FishCaught1Bonus + 1;
  Popup(3, FishingTexts::Fill(FishingTexts::Hover("PopupDynamite"), {{"fish", FormatDouble(b * 20)}}),
        FM->FishBulk != 2);
}

void FishingTooltip::NukeFishingLockedTT() { PopupLocked(FishingTexts::Hover("PopupNukeLocked")); }

void FishingTooltip::NukeFishingTT() {
  // The level is tested here as well, so the nuke's confirmation cannot open below kNukeLevel
  // whichever handler is called.
  if (!(FM->FishingSkill >= FishingMain::kNukeLevel)) return NukeFishingLockedTT();
  Popup(4, FishingTexts::Fill(FishingTexts::Hover("PopupNuke"), {{"fish", FormatInt(FM->NukeCatchCount())}}), true);
}

// The popup closes whatever the choice did. A locked popup has stored 0, which falls to the
// default and does nothing.
void FishingTooltip::ClickYes() {
  switch (CurrentBulk) {
    case 1: FM->ChooseBulk0(); break;
    case 2: FM->ChooseBulk1(); break;
    case 3: FM->ChooseBulk2(); break;
    case 4: FM->NukeFishing(); break;
    default: break;
  }
  Display.BulkPopup = false;
}

void FishingTooltip::ClickNo() {
  CurrentBulk = 0;
  Display.BulkPopup = false;
}

// CurrentBulk may keep its old number, since Popup overwrites it before the buttons show again.
void FishingTooltip::CloseBulkPopup() { Display.BulkPopup = false; }

void FishingTooltip::CloseFishingTT() {
  Display.CookingToolTipBox = false;
  Display.FishingToolTipBox = false;
  Display.FishingToolTipBox2 = false;
  Display.FishingRodToolTipBox = false;
  // Without this reset Update would rebuild the live hover on the next frame and open its box
  // again. The texts can stay, as each hover writes its own before it shows.
  FishingTT = 0;
}

}  // namespace vork
