// The slimes tab: the lists and panels, the skin, the bonus lines and what the window shows. Display work runs
// only while the tab is open; the rules live in the other WaifuMain files.
#include <algorithm>
#include <cmath>

#include "companions/AlchemyLab.h"
#include "companions/AutoFeeder.h"
#include "companions/SlimeAdventures.h"
#include "companions/SlimeLab.h"
#include "companions/SlimesPanel.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/PowerMana.h"
#include "fishing/CookingMain.h"
#include "fishing/FishingMain.h"
#include "panels/Tooltip.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "shops/SoulShop.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"

namespace vork {
namespace {

using Action = SlimesPanel::Action;

constexpr double kAdventureStage = 275, kRecycleStage = 625;
constexpr std::array<double, 3> kTrainingGates = {50, 100, 200};
constexpr double kPersonalityGate = 15;
// The bonus lines' order.
constexpr std::array<int, 34> kLineOrder = {1,  2,  8,  3,  4,  5,  6,  7,  9,  10, 11, 12, 0,  13, 14, 15, 16,
                                            17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 29, 35, 36, 28, 42, 40, 41};

std::string Grouped(double v, int decimals) { return FormatDouble(v, "N" + std::to_string(decimals)); }

void OnAction(WaifuMain& wm, Action a, int index) {
  switch (a) {
    case Action::ToHarem: wm.ToHarem(false); break;
    case Action::ToMuseum: wm.ToMuseum(); break;
    case Action::ToAdventure: wm.ToAdventure(); break;
    case Action::Dismiss: wm.DismissWaifu(); break;
    case Action::Training: wm.SetTraining(index); break;
    case Action::Loyal: wm.ToggleAngel(); break;
    case Action::Aggressive: wm.ToggleDevil(); break;
    case Action::Inject: wm.ExpInjection(); break;
    case Action::Want: wm.ClickedWant(); break;
    case Action::TogglePit: wm.ToggleHarem(); break;
    case Action::ToggleMuseum: wm.ToggleMuseum(); break;
    case Action::ToggleFranken: wm.ToggleFrankenSlime(); break;
    case Action::FeederPanel: wm.ToggleAutoFeederVisible(); break;
    case Action::FeederSwitch: wm.ToggleAutoFeeder(); break;
    case Action::BuyGift:
      if (index >= 0 && static_cast<std::size_t>(index) < wm.WBList.size())
        wm.Buy(wm.WBList[static_cast<std::size_t>(index)].Wants);
      break;
    case Action::PitEquip:
      wm.EquipWaifu(index);
      wm.ShowHarem(false);
      break;
    case Action::PitDismiss:
    case Action::MuseumDismiss: wm.DismissWaifu(index); break;
    case Action::PitAdventure: wm.ToAdventure(index); break;
    case Action::PickBase: wm.PickFrankenSlimeBase(index); break;
    case Action::FrankenBox: wm.ToggleFrankenPick(index / 3, index % 3); break;
    case Action::FrankenCreate: wm.CreateButtonClicked(); break;
    case Action::FrankenConfirm: wm.CreateSlimeConfirmed(); break;
    case Action::FrankenClose: wm.CloseFrankenslimeBonus(); break;
    case Action::ConfirmYes: wm.DismissWaifuConfirmed(); break;
    case Action::ConfirmNo: wm.CancelDismiss(); break;
    case Action::RecycleYes: wm.RecycleV2Confirmed(); break;
    case Action::RecycleNo: wm.CancelRecycle(); break;
    case Action::RecycleChoice: wm.NewSelection(index); break;
    case Action::Hover: wm.Tooltip.MouseOver(index, wm); break;
    case Action::HelpClick: wm.Tooltip.OnClick(static_cast<WaifuTooltip::Click>(index), wm); break;
  }
}

}  // namespace

void WaifuMain::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ = std::make_shared<SlimesPanel::Binding>(s->TabBinder("SlimesFeature"));
  // The screen outlives the scene.
  binding_->SetHandlers(platform::WeakCall(this, [](WaifuMain& wm, Action a, int index) { OnAction(wm, a, index); }),
                        platform::WeakCall(this, [](WaifuMain& wm, int field, const std::string& text) {
                          if (field >= 0 && field < AutoFeeder::kLimits)
                            wm.AutofeederGO->SetField(static_cast<AutoFeeder::Limit>(field), text);
                        }));
}

bool WaifuMain::WindowShown() const { return wired_ && GM->OCF->Shown(TabObject::SlimesFeature); }

void WaifuMain::Update(float /*deltaTime*/) {
  if (!binding_ || !WindowShown()) return;
  UpdateView();
  Tooltip.Refresh(*this);
  WaifuDisplay display;
  FillDisplay(display);
  binding_->Write(display);
}

// ---- skin and lists --------------------------------------------------------------------------------------------

void WaifuMain::SetWaifuMode(bool on) {
  waifuMode = on;  // the lists are drawn from the companions every frame, in the skin of that frame
}

void WaifuMain::ShowHarem(bool show) { haremShown = show; }
void WaifuMain::ShowMuseum(bool show) { museumShown = show; }
void WaifuMain::ShowPickFrankenslime(bool show) { pickerShown = show; }

void WaifuMain::CloseFrankenslimeBonus() {
  frankenPicks.clear();
  bonusPanelShown = false;
}

void WaifuMain::ToggleHarem() {
  ShowMuseum(false);
  ShowPickFrankenslime(false);
  CloseFrankenslimeBonus();
  ShowHarem(!haremShown);
}

void WaifuMain::ToggleMuseum() {
  ShowHarem(false);
  ShowPickFrankenslime(false);
  CloseFrankenslimeBonus();
  ShowMuseum(!museumShown);
}

void WaifuMain::ToggleFrankenSlime() {
  ShowMuseum(false);
  ShowHarem(false);
  ShowPickFrankenslime(!pickerShown && !bonusPanelShown);
  CloseFrankenslimeBonus();
}

void WaifuMain::CloseSubPanels() {
  CloseFrankenslimeBonus();
  ShowAutoFeeder(false);
  ShowHarem(false);
  ShowMuseum(false);
  ShowPickFrankenslime(false);
}

// ---- bonus lines -----------------------------------------------------------------------------------------------

// The factor a slot's per-level increase grows by in the bonus lines' ranges, for a companion of this rarity.
double WaifuMain::SlotGrowth(double rarity) const {
  return (1 + GM->SYM->Layer20Bonus) * std::pow(1.0025, GM->TRM->AtomosSlimeBonusesLevel) * (1 + GM->CM->SRow5Buff) *
         (1 + GM->CM->SRow5Perma) * (1 + GM->POM->PowerV2SlimeBonusesPermanent / 100) * rarity *
         GM->AL->GetBonusValue(SLIMEBONUSBONUS, false) * (1 + GM->SL->SliSlimeBonus);
}

std::string WaifuMain::FormatMulti(const WaifuData& wd, int modifier, bool big, bool museumLine) const {
  const int nf = GM->NumberFormat;
  const double rarity = RarityMod(wd.Rarity);
  const double g = SlotGrowth(rarity);
  const double inc = GetBonusRange(modifier, TemplateOf(wd)).increase * g;
  const int j = static_cast<int>(std::count(wd.BonusIDs->begin(), wd.BonusIDs->end(), modifier));
  const double next = static_cast<double>(cs::WrapAdd(cs::WrapAdd(wd.Level, wd.AncestryLevels), 1));
  const BonusPart full = GetBonusMulti(wd, modifier, false);
  double p = (full.value - 1) * 100;
  const int n = p >= 1e6 ? 3 : p >= 1000 ? 0 : p >= 100 ? 1 : 2;
  p = cs::Round(p, n);
  const double q = rarity * inc * next * j * 30;
  const int k = q >= 100 ? 0 : q >= 10 ? 1 : 2;
  const bool huge = p >= 1e6;
  const double own = GetBonusMultiMood(wd, modifier, museumLine).value;
  const double m = cs::Round((own - 1) * 100, n);
  auto show = [&](double v, int decimals) {
    return huge ? StringUtils::ToShortString(v, 6, decimals, nf) : Grouped(v, n);
  };
  std::string line = "<size=22>" + std::string(GetBonusName(modifier)) +
                     (j == 2   ? "+"
                      : j == 3 ? "++"
                               : "") +
                     "</size>" + (big ? "\n" : " - ") + show(m, n) + "% / " + show(p, n) + "% ";
  if (museumLine) {
    line += "\n";
  } else {
    if (big) {
      const double span = inc * next * j * full.factor;
      line += "\n<i>" + show(cs::Round(span * 30, k), k) + "% - " + show(cs::Round(span * 66.66666666666667, k), k) +
              "%</i>";
    }
    line += std::string(big ? "" : " ") + "\n";
  }
  const bool beaten = big && own < GetBonusMultiMood(modifier, false);
  if (beaten || Frozen()) line = "<color=red>" + line + "</color>";
  return line;
}

std::string WaifuMain::FormatAdd(const WaifuData& wd, int modifier, bool big, bool museumLine) const {
  const int nf = GM->NumberFormat;
  const double rarity = RarityMod(wd.Rarity);
  const double g = SlotGrowth(rarity);
  const double inc = GetBonusRange(modifier, TemplateOf(wd)).increase * g;
  const int j = static_cast<int>(std::count(wd.BonusIDs->begin(), wd.BonusIDs->end(), modifier));
  const double next = static_cast<double>(cs::WrapAdd(cs::WrapAdd(wd.Level, wd.AncestryLevels), 1));
  const BonusPart full = GetBonusAdd(wd, modifier, false);
  double v = full.value;
  const int n = v >= 1e6 ? 3 : v >= 1000 ? 0 : v >= 100 ? 1 : 2;
  v = cs::Round(v, n);
  const double q = rarity * inc * next * j * 0.3;
  const int k = q >= 100 ? 0 : q >= 10 ? 1 : 2;
  const bool huge = v >= 1e6;
  const double own = GetBonusAddMood(wd, modifier, museumLine).value;
  const double m = cs::Round(own, n);
  auto show = [&](double x) { return huge ? StringUtils::ToShortString(x, 6, n, nf) : Grouped(x, n); };
  std::string line = "<size=22>" + std::string(GetBonusName(modifier)) +
                     (j == 2   ? "+"
                      : j == 3 ? "++"
                               : "") +
                     "</size>" + (big ? "\n" : " - ") + show(m) + " / " + show(v) + " ";
  if (museumLine) {
    line += "\n";
  } else {
    if (big) {
      const double span = inc * next * j * full.factor;
      auto part = [&](double x) {
        return huge ? StringUtils::ToShortString(x, 3, k, nf) : Grouped(cs::Round(x, n), n);
      };
      line += "\n<i>" + part(span * 0.3) + " - " + part(inc / 1.5 * next * j * full.factor * rarity) + "</i>";
    }
    line += std::string(big ? "" : " ") + "\n";
  }
  const bool beaten = big && own < GetBonusAddMood(modifier, false);
  if (beaten || Frozen()) line = "<color=red>" + line + "</color>";
  return line;
}

std::string WaifuMain::GetBonusDisplay(const WaifuData& wd, bool big, bool museumLines) const {
  std::string out;
  if (!wired_ || !wd.BonusIDs) return out;
  for (int id : kLineOrder) {
    if (IsBonusAdditive(id)) {
      if (GetBonusAdd(wd, id, museumLines).value != 0) out += FormatAdd(wd, id, big, museumLines);
    } else if (GetBonusMulti(wd, id, museumLines).value != 1) {
      out += FormatMulti(wd, id, big, museumLines);
    }
  }
  return out;
}

void WaifuMain::UpdateBonusDisplay() {
  if (!wired_) return;
  bonusText = currentWaifu ? GetBonusDisplay(*currentWaifu, true, false) + "\n"
                           : (waifuMode ? "No Active Waifu\n\n" : "No Active Slime\n\n");
  if (!museum.empty()) {
    bonusText += "<size=28>Museum</size>\n\n";
    for (const auto& m : museum)
      if (m) bonusText += GetBonusDisplay(*m, true, true) + "\n";
  }
}

void WaifuMain::UpdateView() {
  if (!wired_) return;
  const double mod = MuseumMod();
  if (currentWaifu || mod != lastMuseum) UpdateBonusDisplay();
  lastMuseum = mod;
}

// ---- what the tab shows ----------------------------------------------------------------------------------------

void WaifuMain::FillDisplay(WaifuDisplay& d) const {
  if (!wired_) return;
  const int nf = GM->NumberFormat;
  auto plain = [](double v) { return FormatDouble(v); };
  auto row = [&](const WaifuData& w, bool museumRow, bool picker) {
    WaifuRowDisplay r;
    r.id = w.WaifuID;
    r.icon = std::string(IconOf(w));
    const WaifuSO* so = TemplateOf(w);
    r.tint = so != nullptr ? so->SlimeColor : ui::Color{};
    r.name = std::string(NameOf(w)) + "\n" + std::string(RarityWordOf(w));
    r.bonus = GetBonusDisplay(w, false, museumRow);
    const std::string mood = FormatDouble(w.Mood * 100, "0");
    if (picker)
      r.levelMood = "Level: " + std::to_string(w.AncestryLevels) + " Mood: " + mood + "%";
    else
      r.levelMood =
          "Lv " + std::to_string(cs::WrapAdd(w.Level, w.AncestryLevels)) + (museumRow ? "" : " Mood " + mood + "%");
    r.adventureOpen = GM->PetStage >= kAdventureStage;
    return r;
  };

  const WaifuData* w = currentWaifu.get();
  d.hasWaifu = w != nullptr;
  d.autoFeederShown = GM->SS->AutoSlimeFeeder > 0;
  d.autoFeederChecked = GM->SS->AutoSlimeFeeder == 1;
  d.frankenButtonShown = GM->PetStage >= kRecycleStage;
  d.bedsText = std::to_string(harem.size()) + " of " + plain(MaxBeds());
  d.partyLocked = GM->PetStage < kAdventureStage;
  d.partyText = std::to_string(GM->SA->SlimeParty.size()) + " of " + plain(GM->SA->SlimePartyLimit());
  d.injectorText = "Exp Injector: " + Tooltip::SecondsToTimeLeft(OfflineTime);
  d.trainingLevelText = "Training Level " + std::to_string(AncestryLevel);
  d.trainingBar = static_cast<float>(std::min(1.0, AncestryExp / AncestryLevelCost(AncestryLevel)));
  d.museumPercentText = "Museum %: " + plain(MuseumMod() * 100);
  d.museumSpaceText = "Space: " + std::to_string(museum.size()) + " / " + plain(MaxMuseum());
  d.bonusText = bonusText;
  d.tooltipText = Tooltip.WaifuToolTipText;
  d.pictureTint = ui::Color{1, 1, 1, 0};
  d.picture = std::string(WaifuSO::spic[0]);
  if (w != nullptr) {
    const WaifuSO* so = TemplateOf(*w);
    for (int k = 0; k < 3; ++k) {
      d.trainingShown[k] = AncestryLevel >= kTrainingGates[k];
      d.trainingOwned[k] = w->AggressiveTrainingLevel >= k + 1;
    }
    d.injectorShown = true;
    d.injectorGreyed = !(OfflineTime > 0);
    const WantsData want = w->Wants ? *w->Wants : WantsData{Wants::NONE, Wants::NONE};
    d.wantText = "Wants\n<size=-8>" + std::string(Wants::Description(want, waifuMode)) + "</size>";
    const int look = w->Mood > 0.5 ? 0 : w->Mood < 0.25 ? 2 : 1;
    d.picture = std::string(waifuMode ? WaifuSO::pic[look] : WaifuSO::spic[look]);
    d.pictureTint = so != nullptr ? so->SlimeColor : ui::Color{};
    d.nameText = (so != nullptr ? so->sWaifuName : std::string("Slime")) + "\n" + std::string(sRareToName(w->Rarity));
    d.levelText = std::to_string(cs::WrapAdd(w->Level, w->AncestryLevels));
    d.expBar = static_cast<float>(std::clamp(w->Exp / WaifuLevelCost(w->Level), 0.0, 1.0));
    d.moodBar = static_cast<float>(std::clamp(w->Mood, 0.0, 1.0));
    d.moodText = FormatDouble(w->Mood * 100, "0.00") + "%";
    d.personalityShown = AncestryLevel >= kPersonalityGate;
    d.loyalOn = w->PersonalityGoal == 1;
    d.aggressiveOn = w->PersonalityGoal == -1;
  }

  // The want shop's rows.
  for (std::size_t k = 0; k < WBList.size() && k < d.wants.size(); ++k) {
    const WantsButton& b = WBList[k];
    WaifuWantRowDisplay& out = d.wants[k];
    out.shown = RowVisible(b);
    if (!out.shown) continue;
    const WantsData& gift = b.Wants;
    out.title = std::string(Wants::Description(gift, waifuMode));
    auto sh = [nf](double v) { return StringUtils::ToShortString(v, 6, 2, nf); };
    const double price = PriceOf(gift), stock = StockOf(gift);
    switch (gift.WantType) {
      case Wants::GOLD:
        out.cost = StringUtils::ToShortString(GoldCost(), 6, 2, nf) + " Gold\n" +
                   StringUtils::ToShortString(GM->GoldCurrentBD, 6, 2, nf);
        break;
      case Wants::LOGS: out.cost = sh(price) + " Logs\n" + sh(stock); break;
      case Wants::ORE: out.cost = sh(price) + " Ores\n" + sh(stock); break;
      case Wants::GEMS: out.cost = sh(price) + (price >= 2 ? " Gems\n" : " Gem\n") + sh(stock); break;
      case Wants::FISH:
        out.cost = sh(price) + (gift.WantSpecific == Wants::SARDINE ? " Sardines\n" : " Greedie\n") + sh(stock);
        break;
      case Wants::SLIMEJUICE: out.cost = sh(price) + " Juice\n" + sh(stock); break;
      case Wants::SOULS: out.cost = sh(price) + " Souls\n" + FormatDouble(std::floor(stock), "N0"); break;
      default: break;
    }
    if (gift.WantType == Wants::SOULS)
      out.benefit = w != nullptr ? "Mood Gain\n100%" : "Mood Gain\n0%";
    else
      out.benefit =
          w != nullptr ? "Mood Gain\n" + plain(GetWantsBenefit(*w, gift) * 0.25 * 100) + "%" : "Mood Gain\n0%";
  }

  d.haremShown = haremShown;
  if (haremShown)
    for (const auto& h : harem)
      if (h) d.harem.push_back(row(*h, false, false));
  d.museumShown = museumShown;
  if (museumShown)
    for (const auto& m : museum)
      if (m) d.museum.push_back(row(*m, true, false));
  d.pickerShown = pickerShown;
  if (pickerShown)
    for (const auto& h : harem)
      if (h) d.picker.push_back(row(*h, false, true));
  d.bonusPanelShown = bonusPanelShown;
  if (bonusPanelShown) {
    if (const WaifuData* base = GetWaifu(dismissingId)) d.frankenBase = row(*base, false, true);
    for (const PickFrankenBonus& p : frankenPicks) {
      WaifuPickRowDisplay pick;
      const std::int32_t points = (*frankenSlimeBonuses)[static_cast<std::size_t>(p.bonusid)];
      pick.label = std::to_string(points) + " " + std::string(GetBonusName(p.bonusid));
      pick.boxShown = {true, p.twoAvailable, p.threeAvailable};
      pick.checked = p.checks;
      d.picks.push_back(pick);
    }
    d.pointsText = frankenPointsText;
    d.juiceText = frankenJuiceText;
    d.essenceText = frankenEssenceText;
    d.createShown = createShown;
    d.confirmCreateShown = confirmCreateShown;
  }
  d.confirmShown = confirmShown;
  d.confirmText = ConfirmMessage;
  d.recycleShown = recycleShown;
  if (recycleShown) {
    d.recycleText = RecycleMessage;
    d.recycleEssenceText = "Essence: " + StringUtils::ToShortString(DismissEssence(), 9, 3, nf);
    const WaifuData* r = GetWaifu(dismissingId);
    for (int slot : recycleChoices)
      if (r != nullptr && r->BonusIDs && static_cast<std::size_t>(slot) < r->BonusIDs->size())
        d.recycleChoices.push_back(std::string(GetBonusName((*r->BonusIDs)[static_cast<std::size_t>(slot)])));
    d.recycleSelection = recycleSelection;
  }
  d.autoFeederPanelShown = autoFeederShown;
  d.autoFeederInstructions = feederInstructions;
  for (int k = 0; k < AutoFeeder::kLimits; ++k)
    d.feederFields[static_cast<std::size_t>(k)] = AutofeederGO->FieldText[k];
}

}  // namespace vork
