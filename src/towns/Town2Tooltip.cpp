/*
 * Turns clicks on the plaza tab into text: the handlers fill two structs, Display for the plaza
 * entry and Shop for the perk panel, and Write copies them to the bound screen parts. Clicks bound
 * in TryBind end with Write; the calls handed to OCF change only the fields, so their result
 * appears with a later Write, such as the one Update makes while the tab shows. CurrentPlaza and
 * CurrentShop hold the selection that the build and buy buttons act on. SetSceneReferences has to
 * run before Start, which binds nothing without the references.
 */
#include "towns/Town2Tooltip.h"

#include "adventure/MonsterPop.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "panels/Tooltip.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "towns/PerkTexts.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTexts.h"
#include "towns/PlazaTown.h"

namespace vork {
namespace {

constexpr double kPrestigeLevel = 2;  // Blazing Fields and Underworld Academy open the prestige and the shop

}  // namespace

void Town2Tooltip::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  PT = m.Get<PlazaTown>();
  PP = m.Get<PlazaPrestige>();
  OCF = m.Get<OpenCloseFeature>();
  MP = m.Get<MonsterPop>();
  // GM's own AC and TLT have to be set before this runs; otherwise wired_ stays false, Start
  // returns at once and the building and perk clicks do nothing.
  wired_ = GM && PT && PP && OCF && MP && GM->AC && GM->TLT;
}

void Town2Tooltip::Start() {
  if (!wired_) return;
  auto& calls = OCF->Calls.Town2Tooltip;
  calls.GatheringLog = platform::WeakCall(this, &Town2Tooltip::GatheringLog);
  calls.ClickPlazaInfo = platform::WeakCall(this, &Town2Tooltip::ClickPlazaInfo);
  // Drops the selection but leaves the text in Display: the old entry stays readable, no longer
  // follows levels and cannot be built.
  calls.ResetDescription = platform::WeakCall(this, [](Town2Tooltip& t) { t.CurrentPlaza = kNone; });
  TryBind();
}

void Town2Tooltip::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen both parts stay null. Write skips them, and the handlers still keep Display
  // and Shop up to date.
  if (s == nullptr) return;
  part_ = std::make_shared<PlazaPanel::EntryPart>(s->TabBinder(PlazaPanel::kFeature));
  part_->SetHandlers(platform::WeakCall(this,
                                        [](Town2Tooltip& t, PlazaPanel::Entry e) {
                                          using E = PlazaPanel::Entry;
                                          switch (e) {
                                            case E::Build: t.ClickPlazaBuild(); break;
                                            case E::Prestige: t.ClickPrestige(); break;
                                            case E::Shop: t.ClickPlazaShop(); break;
                                            case E::PlazaInfo: t.ClickPlazaInfo(); break;
                                            case E::ManaCapInfo: t.ClickManaCapUI(); break;
                                            case E::GatheringInfo: t.ClickGatheringResUI(); break;
                                            case E::PerksInfo: t.ClickPerksQtyUI(); break;
                                          }
                                          t.Write();
                                        }),
                     platform::WeakCall(this, [](Town2Tooltip& t, PlazaId id) {
                       t.ClickBuilding(id);
                       t.Write();
                     }));
  shopPart_ = std::make_shared<PerkShopPanel::PanelPart>(s->TabBinder(PlazaPanel::kFeature));
  shopPart_->SetHandlers(platform::WeakCall(this,
                                            [](Town2Tooltip& t, int k) {
                                              t.ClickPerk(k);
                                              t.Write();
                                            }),
                         platform::WeakCall(this,
                                            [](Town2Tooltip& t) {
                                              t.ClickBuyPerks();
                                              t.Write();
                                            }),
                         platform::WeakCall(this, [](Town2Tooltip& t) {
                           t.ClosePlazaShopTT();
                           t.Write();
                         }));
  part_->BindTabLock(
      s->FrameBinder("Town2Tooltip"), platform::WeakCall(this, [](Town2Tooltip& t, bool over) {
        // GM and MP are read without a test because TryBind is reached from Start after its wired_
        // check. Pointing at an open plaza takes the other branch, so a tip left over from the
        // locked state is hidden too.
        if (over && !PlazaTown::Unlocked(t.GM->PetStage, t.MP->DimensionalDead, t.GM->AC->CurrentChallenge)) {
          t.MouseOverPlazaLock();
        } else {
          t.CloseTown2TT();
        }
        t.Write();
      }));
  // Update writes only while the tab shows, so this puts the starting state on the screen before
  // the tab is first opened.
  Write();
}

bool Town2Tooltip::TabShown() const { return wired_ && OCF->Shown(TabObject::PlazaFeature); }

void Town2Tooltip::Update(float /*deltaTime*/) {
  // The re-run goes through ClickBuilding's lock test as well: if the selected building's pair is
  // no longer open, its panel turns into the lock text and the selection is dropped.
  if (!TabShown()) return;
  // Only the ten buildings with a save level follow each frame; the other entries stay as they were written.
  if (CurrentPlaza >= EntryOf(PlazaId::HellWell) && CurrentPlaza <= EntryOf(PlazaId::UnderworldAcademy))
    ClickBuilding(static_cast<PlazaId>(CurrentPlaza - 1));
  Write();
}

void Town2Tooltip::Write() const {
  if (part_) part_->Write(Display);
  // Changes made to Shop while the shop is closed wait in the struct until the first Write after
  // it opens.
  if (shopPart_ && PP->PlazaShopShown) shopPart_->Write(Shop);
}

void Town2Tooltip::EmptyPlazaDescription() { Display.description.clear(); }

void Town2Tooltip::EmptyPlazaNameLevel() {
  Display.title.clear();
  Display.name.clear();
  Display.level.clear();
}

void Town2Tooltip::LockEntry(std::string text) {
  // With nothing selected, ClickPlazaBuild returns early and Update leaves the lock text in place.
  CurrentPlaza = kNone;
  EmptyPlazaNameLevel();
  Display.description = std::move(text);
  PT->ShowPlazaBuyButton(false);
}

void Town2Tooltip::ClickBuilding(PlazaId id) {
  if (!wired_) return;
  const PlazaInfo& info = InfoOf(id);
  if (!PT->PairOpen(id)) {
    // A negative pairFirst means the row has no pair to name, so its text is made from the
    // prestige count instead.
    LockEntry(info.pairFirst >= 0 ? PlazaTexts::PairLockText(id)
                                  : PlazaTexts::PrestigesLockText(id, PP->PlazaPrestigeCount));
    return;
  }
  CurrentPlaza = EntryOf(id);
  EmptyPlazaNameLevel();
  // Lock and help entries do not touch the resource box, so it keeps the last open building's
  // value under them.
  Display.resourceBox = info.stock;
  // AncientLibrary and the ids after it keep the short form whatever the save perk's level.
  const bool longForm = id < PlazaId::AncientLibrary && PP->PlazaSavePerk >= 1;
  Display.description = PlazaTexts::BuildingPanel(*PT, id, longForm, GM->NumberFormat);
  PT->ShowPlazaBuyButton(true);
}

void Town2Tooltip::ClickPlazaBuild() {
  if (!wired_ || CurrentPlaza < EntryOf(PlazaId::HellWell) || CurrentPlaza > EntryOf(PlazaId::DemonMarket)) return;
  // EntryOf adds 1 to leave 0 free for "nothing selected", so entry 1 goes back to id 0 here.
  const auto id = static_cast<PlazaId>(CurrentPlaza - 1);
  PT->Buy(id);
  // Needed above all for AncientLibrary and DemonMarket: Update does not follow them, so without
  // this call their panel would keep the old level and price.
  ClickBuilding(id);
}

void Town2Tooltip::ClickPrestige() {
  if (!wired_) return;
  // Both buildings must have reached the level: 5 and 1 still give the lock text, 2 and 2 open the
  // box.
  if (PT->Level(PlazaId::BlazingFields) < kPrestigeLevel || PT->Level(PlazaId::UnderworldAcademy) < kPrestigeLevel) {
    LockEntry(PlazaTexts::Text("PrestigeLock"));
    return;
  }
  PP->ClickPrestige();
}

void Town2Tooltip::ClickPlazaShop() {
  if (!wired_) return;
  // One prestige is enough, even with both buildings back at level 0; before it, levels 2 and 1
  // leave the shop locked.
  if (PP->PlazaPrestigeCount > 0 || (PT->Level(PlazaId::BlazingFields) >= kPrestigeLevel &&
                                     PT->Level(PlazaId::UnderworldAcademy) >= kPrestigeLevel)) {
    PP->OpenPlazaShop();
    return;
  }
  LockEntry(PlazaTexts::Text("ShopLock"));
}

// Help entries leave the build button as it was: it stays but buys nothing, since nothing is selected.
void Town2Tooltip::HelpEntry(const char* key) {
  CurrentPlaza = kNone;
  EmptyPlazaNameLevel();
  Display.description = PlazaTexts::Text(key);
}

void Town2Tooltip::ClickPlazaInfo() { HelpEntry("PlazaInfo"); }
void Town2Tooltip::ClickManaCapUI() { HelpEntry("ManaCapInfo"); }
void Town2Tooltip::ClickGatheringResUI() { HelpEntry("GatheringInfo"); }
void Town2Tooltip::ClickPerksQtyUI() { HelpEntry("PerksInfo"); }

void Town2Tooltip::MouseOverPlazaLock() {
  if (!wired_) return;
  const std::int32_t ch = GM->AC->CurrentChallenge;
  Display.lockTipShown = true;
  // The two challenges are tested before the stage, so while one of them runs its text is shown
  // whatever stage has been reached. Other challenges fall through to the stage text.
  Display.lockTip = PlazaTexts::Text(ch == challenges::kLearnToWalkAgain       ? "LockLearnToWalk"
                                     : ch == challenges::kHardestChallengeEver ? "LockHardest"
                                                                               : "LockStage");
}

void Town2Tooltip::CloseTown2TT() { Display.lockTipShown = false; }

// ---- the perk shop's panel ----------------------------------------------------------------------------------

void Town2Tooltip::EmptyShopDescription() {
  Shop.description.clear();
  Shop.title.clear();
  Shop.pictureShown = false;
  // PT may still be null before the references are set, while the fields above can be cleared at
  // any time.
  if (wired_) PT->ShowPlazaBuyButton(false);
}

// The counterpart of EmptyShopDescription: this one clears the info text and leaves title and
// description, which ClickPerk overwrites right after.
void Town2Tooltip::EmptyShopDescription2() {
  Shop.info.clear();
  Shop.pictureShown = false;
  if (wired_) PT->ShowPlazaBuyButton(false);
}

void Town2Tooltip::ClickShopInfo() {
  CurrentShop = kNone;
  EmptyShopDescription();
  Shop.info = PerkTexts::Text("ShopInfo");
}

void Town2Tooltip::ClickPerk(int k) {
  if (!wired_ || !IsPerk(k)) return;
  const PerkRow& row = PerkOf(k);
  CurrentShop = k;
  // Has to come before the picture is set, since it also turns pictureShown off.
  EmptyShopDescription2();
  Shop.pictureShown = true;
  Shop.picture = PerkTexts::Picture(row);
  Shop.title = PerkTexts::Title(row);
  Shop.description = PerkTexts::Panel(*PP, k, GM->NumberFormat);
}

void Town2Tooltip::ClickBuyPerks() {
  if (!wired_ || !IsPerk(CurrentShop)) return;
  // The local copy keeps the rewritten panel on the perk that was bought, even if the buy should
  // change CurrentShop.
  const int k = CurrentShop;
  PP->BuyPerk(k);
  ClickPerk(k);  // rewritten whether the buy happened or not
}

void Town2Tooltip::PerkBoughtTip(int k) {
  if (!wired_) return;
  // ClickPerk leaves tip and tipShown alone, so the box survives the rewrite of the panel that
  // follows a buy.
  Shop.tip = PerkTexts::BoughtTip(*PP, k, GM->NumberFormat);
  Shop.tipShown = true;
}

void Town2Tooltip::ClosePlazaShopTT() { Shop.tipShown = false; }

}  // namespace vork
