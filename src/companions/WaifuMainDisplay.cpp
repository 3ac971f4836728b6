// The slimes tab: the lists and panels, the skin, the bonus lines and what the window shows. Display work runs
// only while the tab is open; the rules live in the other WaifuMain files.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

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

// Below the first stage the party is shown as locked; from the second on the Frankenslime button
// appears.
constexpr double kAdventureStage = SlimeAdventures::kUnlockPetStage, kRecycleStage = 625;
// Entry k opens the display of training k + 1: a training level of 120 shows the first two.
constexpr std::array<double, 3> kTrainingGates = {50, 100, 200};
// The training level from which the loyal and aggressive switches are shown.
constexpr double kPersonalityGate = 15;
// The bonus lines' order.
constexpr std::array<int, 34> kLineOrder = {1,  2,  8,  3,  4,  5,  6,  7,  9,  10, 11, 12, 0,  13, 14, 15, 16,
                                            17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 29, 35, 36, 28, 42, 40, 41};

// Fixed decimals with grouped thousands: 1234.5 with two decimals reads 1,234.50.
std::string Grouped(double v, int decimals) { return FormatDouble(v, "N" + std::to_string(decimals)); }

// The meaning of index depends on the action: a training number, a row of the want shop, a
// companion, a packed pick box or a tooltip entry. Actions that need none ignore it.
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
      // The row comes from the screen, so one outside the list buys nothing.
      if (index >= 0 && static_cast<std::size_t>(index) < wm.WBList.size())
        wm.Buy(wm.WBList[static_cast<std::size_t>(index)].Wants);
      break;
    case Action::PitEquip:
      wm.EquipWaifu(index);
      // Equipping also closes the pit list, unlike the other pit actions.
      wm.ShowHarem(false);
      break;
    case Action::PitDismiss:
    case Action::MuseumDismiss: wm.DismissWaifu(index); break;
    case Action::PitAdventure: wm.ToAdventure(index); break;
    case Action::PickBase: wm.PickFrankenSlimeBase(index); break;
    // Three boxes per pick are packed into one number: index 7 is box 1 of pick 2, both counted
    // from 0.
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

// What both kinds of bonus line start from: the companion's rarity factor, a slot's increase, the level the next
// one reaches and how many of its slots hold the bonus.
struct SlotTerms {
  double rarity, inc, next;
  int j;
};
// Reads BonusIDs without a null check, so callers must have made one; BonusFigures does so before
// any line is worked out.
SlotTerms SlotTermsOf(const WaifuMain& wm, const WaifuData& wd, int modifier) {
  const double rarity = WaifuMain::RarityMod(wd.Rarity);
  // SlotGrowth already contains the rarity factor, so inc carries it as well.
  const double inc = WaifuMain::GetBonusRange(modifier, wm.TemplateOf(wd)).increase * wm.SlotGrowth(rarity);
  const double next = static_cast<double>(cs::WrapAdd(cs::WrapAdd(wd.Level, wd.AncestryLevels), 1));
  return {rarity, inc, next, static_cast<int>(std::count(wd.BonusIDs->begin(), wd.BonusIDs->end(), modifier))};
}

}  // namespace

// Without a screen binding_ is left as it was, and Update does nothing while it is empty. The
// handlers are wrapped in weak calls because the screen can still send events after this object
// has gone.
void WaifuMain::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ = std::make_shared<SlimesPanel::Binding>(s->TabBinder("SlimesFeature"));
  // The screen outlives the scene.
  binding_->SetHandlers(platform::WeakCall(this, [](WaifuMain& wm, Action a, int index) { OnAction(wm, a, index); }),
                        platform::WeakCall(this, [](WaifuMain& wm, int field, const std::string& text) {
                          // The range test must precede the cast, as an arbitrary number from the
                          // screen need not name a limit.
                          if (field >= 0 && field < AutoFeeder::kLimits)
                            wm.AutofeederGO->SetField(static_cast<AutoFeeder::Limit>(field), text);
                        }));
}

// wired_ is tested first because GM may only be followed once the game is wired.
bool WaifuMain::WindowShown() const { return wired_ && GM->OCF->Shown(TabObject::SlimesFeature); }

// The order matters: UpdateView renews bonusText and the tooltip refreshes before FillDisplay
// copies both, so the window does not show the previous frame's text.
void WaifuMain::Update(float /*deltaTime*/) {
  if (!binding_ || !WindowShown()) return;
  UpdateView();
  Tooltip.Refresh(*this);
  // A new display each frame starts with empty row lists, which FillDisplay only appends to.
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

// The picks belong to the base chosen for this panel, so they go when it closes.
void WaifuMain::CloseFrankenslimeBonus() {
  frankenPicks.clear();
  bonusPanelShown = false;
}

// The other lists are closed and this one flipped, so at most one stays open and a second press
// closes it. The museum and Frankenslime toggles follow the same pattern.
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
  // This must run before the bonus panel is closed, since it reads bonusPanelShown. With either
  // step open, picker or bonus panel, a press closes the feature; only from fully closed does it
  // open the picker.
  ShowPickFrankenslime(!pickerShown && !bonusPanelShown);
  CloseFrankenslimeBonus();
}

// Unlike the three toggles, this closes the auto feeder's panel as well.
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
  // The bonus queries apply these same factors to a companion's slots or their sum, so a change to
  // one there belongs here too. Diminishing is not included; the ranges take it from the factor
  // returned with the full value.
  return (1 + GM->SYM->Layer20Bonus) * std::pow(1.0025, GM->TRM->AtomosSlimeBonusesLevel) * (1 + GM->CM->SRow5Buff) *
         (1 + GM->CM->SRow5Perma) * (1 + GM->POM->PowerV2SlimeBonusesPermanent / 100) * rarity *
         GM->AL->GetBonusValue(SLIMEBONUSBONUS, false) * (1 + GM->SL->SliSlimeBonus);
}

// A line's figures, in this order: the id, additive (1) or not, the times the id is held (j), the decimals of
// the values (n) and of the range (k), red (1: beaten by another source, or the companions are off), the
// companion's own value, the full value, the range's two ends (0 where the line shows no range).
void WaifuMain::MultiFigures(const WaifuData& wd, int modifier, bool big, bool museumLine,
                             std::vector<double>& out) const {
  // The figures are kept as numbers, apart from the text, so that UpdateBonusDisplay can compare
  // them before building any string.
  const auto [rarity, inc, next, j] = SlotTermsOf(*this, wd, modifier);
  const BonusPart full = GetBonusMulti(wd, modifier, false);
  double p = (full.value - 1) * 100;
  // Larger percentages get fewer decimals: 12.3 shows two, 250 one and 1234 none. From a million
  // on, three are used for the short form.
  const int n = p >= 1e6 ? 3 : p >= 1000 ? 0 : p >= 100 ? 1 : 2;
  p = cs::Round(p, n);
  const double q = rarity * inc * next * j * 30;
  const int k = q >= 100 ? 0 : q >= 10 ? 1 : 2;
  // The companion's own value scaled by mood, beside the full one: a full multiplier of 1.5 at a
  // mood of 0.475 has a mood factor of 0.5, so own is 1.25 and the line reads 25% of 50%.
  const double own = GetBonusMultiMood(wd, modifier, museumLine).value;
  const double m = cs::Round((own - 1) * 100, n);
  double lo = 0, hi = 0;
  if (big && !museumLine) {
    // The factor falls below 1 once a slot is above the id's limit, so the range shrinks along
    // with the bonus. A span of 0.06 gives 1.8% to 4%.
    const double span = inc * next * j * full.factor;
    lo = cs::Round(span * 30, k);
    hi = cs::Round(span * 66.66666666666667, k);
  }
  // The two-argument overload gives the best of the current companion and the museum. The
  // comparison is strict, so the current companion is not marked as beaten by itself.
  const bool beaten = big && own < GetBonusMultiMood(modifier, false);
  // While the companions are frozen the best source is the neutral 1, which would beat nothing, so
  // that state needs its own test.
  const bool red = beaten || Frozen();
  // Ten figures make one line, and BonusLinesText reads them by position. Adding or moving one
  // means changing both figure methods, the reader and kBonusLineFigures together.
  out.insert(out.end(), {static_cast<double>(modifier), 0, static_cast<double>(j), static_cast<double>(n),
                         static_cast<double>(k), red ? 1.0 : 0.0, m, p, lo, hi});
}

void WaifuMain::AddFigures(const WaifuData& wd, int modifier, bool big, bool museumLine,
                           std::vector<double>& out) const {
  // The same steps as MultiFigures, but the values are plain amounts: nothing is subtracted for a
  // neutral 1 and nothing is turned into a percentage.
  const auto [rarity, inc, next, j] = SlotTermsOf(*this, wd, modifier);
  const BonusPart full = GetBonusAdd(wd, modifier, false);
  double v = full.value;
  const int n = v >= 1e6 ? 3 : v >= 1000 ? 0 : v >= 100 ? 1 : 2;
  v = cs::Round(v, n);
  const double q = rarity * inc * next * j * 0.3;
  const int k = q >= 100 ? 0 : q >= 10 ? 1 : 2;
  const double own = GetBonusAddMood(wd, modifier, museumLine).value;
  const double m = cs::Round(own, n);
  double lo = 0, hi = 0;
  if (big && !museumLine) {
    const double span = inc * next * j * full.factor;
    // Both ends stay unrounded here; BonusLinesText rounds them when it writes the line.
    lo = span * 0.3;
    hi = inc / 1.5 * next * j * full.factor * rarity;
  }
  const bool beaten = big && own < GetBonusAddMood(modifier, false);
  const bool red = beaten || Frozen();
  out.insert(out.end(), {static_cast<double>(modifier), 1, static_cast<double>(j), static_cast<double>(n),
                         static_cast<double>(k), red ? 1.0 : 0.0, m, v, lo, hi});
}

// Appends the figures of each line worth showing to out. An id missing from kLineOrder gets no
// line, even if a companion holds it.
void WaifuMain::BonusFigures(const WaifuData& wd, bool big, bool museumLines, std::vector<double>& out) const {
  if (!wired_ || !wd.BonusIDs) return;
  for (int id : kLineOrder) {
    // Ids that add nothing are skipped, which means 0 for an additive bonus and 1 for a
    // multiplier. An id the companion does not hold gives exactly these values, so the same test
    // covers it.
    if (IsBonusAdditive(id)) {
      if (GetBonusAdd(wd, id, museumLines).value != 0) AddFigures(wd, id, big, museumLines, out);
    } else if (GetBonusMulti(wd, id, museumLines).value != 1) {
      MultiFigures(wd, id, big, museumLines, out);
    }
  }
}

// Apart from the number format, everything shown comes from the figures and the two flags. The
// kept text in UpdateBonusDisplay depends on this: any other live value read here could change
// without causing a rebuild.
std::string WaifuMain::BonusLinesText(const double* f, std::size_t lines, bool big, bool museumLine) const {
  const int nf = GM->NumberFormat;
  std::string out;
  for (std::size_t l = 0; l < lines; ++l, f += kBonusLineFigures) {
    const int modifier = static_cast<int>(f[0]);
    const bool additive = f[1] != 0;
    const int j = static_cast<int>(f[2]), n = static_cast<int>(f[3]), k = static_cast<int>(f[4]);
    const double m = f[6], full = f[7], lo = f[8], hi = f[9];
    // Decided once from the full value, so all amounts of a line share one notation: with a full
    // value of two million, an own value of 500 also takes the short form.
    const bool huge = full >= 1e6;
    // An id held in two slots is marked + and one held in three ++.
    std::string line = "<size=22>" + std::string(GetBonusName(modifier)) +
                       (j == 2   ? "+"
                        : j == 3 ? "++"
                                 : "") +
                       "</size>" + (big ? "\n" : " - ");
    if (additive) {
      auto show = [&](double x) { return huge ? StringUtils::ToShortString(x, 6, n, nf) : Grouped(x, n); };
      line += show(m) + " / " + show(full) + " ";
    } else {
      auto show = [&](double v, int decimals) {
        return huge ? StringUtils::ToShortString(v, 6, decimals, nf) : Grouped(v, n);
      };
      line += show(m, n) + "% / " + show(full, n) + "% ";
    }
    // Museum lines end after the two values, as their figures hold no range.
    if (museumLine) {
      line += "\n";
    } else {
      if (big) {
        if (additive) {
          auto part = [&](double x) {
            return huge ? StringUtils::ToShortString(x, 3, k, nf) : Grouped(cs::Round(x, n), n);
          };
          line += "\n<i>" + part(lo) + " - " + part(hi) + "</i>";
        } else {
          auto show = [&](double v, int decimals) {
            return huge ? StringUtils::ToShortString(v, 6, decimals, nf) : Grouped(v, n);
          };
          line += "\n<i>" + show(lo, k) + "% - " + show(hi, k) + "%</i>";
        }
      }
      line += std::string(big ? "" : " ") + "\n";
    }
    // The whole line is wrapped, its range and line break included, so this must come after the
    // text is complete.
    if (f[5] != 0) line = "<color=red>" + line + "</color>";
    out += line;
  }
  return out;
}

std::string WaifuMain::GetBonusDisplay(const WaifuData& wd, bool big, bool museumLines) const {
  std::vector<double> figures;
  BonusFigures(wd, big, museumLines, figures);
  return BonusLinesText(figures.data(), figures.size() / kBonusLineFigures, big, museumLines);
}

// The window's lines are built again only when a figure of one of them, the skin's heading, the museum or the
// number format moved. The figures run: the format, the skin, the current companion's line count and lines
// (-1 without one), the museum's size, then each museum companion's line count and lines (-1 for an empty slot).
void WaifuMain::UpdateBonusDisplay() {
  if (!wired_) return;
  // A kept buffer is filled again on each call to reuse its memory. After the swap below it holds
  // the older figures, which the next call clears.
  std::vector<double>& f = kept_.bonusFiguresNow;
  f.clear();
  auto section = [&](const WaifuData& wd, bool museumLines) {
    // The place of the count is remembered as an index, because adding figures can move the
    // vector's storage and would leave a pointer dangling.
    const std::size_t at = f.size();
    f.push_back(0);
    BonusFigures(wd, true, museumLines, f);
    // The count is known only once the lines are in: with at = 2 and two lines the size is 23, and
    // (23 - 2 - 1) / 10 gives 2.
    f[at] = static_cast<double>((f.size() - at - 1) / kBonusLineFigures);
  };
  f.push_back(GM->NumberFormat);
  f.push_back(waifuMode ? 1 : 0);
  if (currentWaifu)
    section(*currentWaifu, false);
  else
    f.push_back(-1);
  f.push_back(static_cast<double>(museum.size()));
  for (const auto& m : museum) {
    if (m)
      section(*m, true);
    else
      f.push_back(-1);
  }
  // The sizes must match before the bytes are compared, or the comparison would read past the
  // shorter vector. A byte comparison also treats an unchanged NaN as equal, where == would force
  // a rebuild every time.
  if (kept_.bonusBuilt && f.size() == kept_.bonusFigures.size() &&
      std::memcmp(f.data(), kept_.bonusFigures.data(), f.size() * sizeof(double)) == 0)
    return;
  kept_.bonusFigures.swap(f);
  kept_.bonusBuilt = true;
  // Read the figures back in the order they were written.
  const double* at = kept_.bonusFigures.data() + 2;
  // Each call moves at past the count and its lines to the next section, so the sections have to
  // be read in exactly the order they were written.
  auto lines = [&](bool museumLines) {
    const auto count = static_cast<std::size_t>(*at++);
    std::string text = BonusLinesText(at, count, true, museumLines);
    at += count * kBonusLineFigures;
    return text;
  };
  // A count of 0 still means a companion, one with no lines to show; only -1 stands for an empty
  // slot, and that single figure is then skipped by hand.
  if (*at >= 0) {
    bonusText = lines(false) + "\n";
  } else {
    ++at;
    bonusText = waifuMode ? "No Active Waifu\n\n" : "No Active Slime\n\n";
  }
  ++at;  // the museum's size
  if (!museum.empty()) {
    bonusText += "<size=28>Museum</size>\n\n";
    for (std::size_t k = 0; k < museum.size(); ++k) {
      if (*at < 0) {
        ++at;
        continue;
      }
      bonusText += lines(true) + "\n";
    }
  }
}

void WaifuMain::UpdateView() {
  if (!wired_) return;
  const double mod = MuseumMod();
  // With a current companion the figures are compared every frame, as its mood or level may have
  // moved. Without one, only a change of the museum's share starts the work from here.
  if (currentWaifu || mod != lastMuseum) UpdateBonusDisplay();
  lastMuseum = mod;
}

// ---- what the tab shows ----------------------------------------------------------------------------------------

void WaifuMain::FillDisplay(WaifuDisplay& d) const {
  // When the game is not wired the display keeps its defaults.
  if (!wired_) return;
  const int nf = GM->NumberFormat;
  auto plain = [](double v) { return FormatDouble(v); };
  // Builds one row for the pit, the museum or the Frankenslime picker; the two flags change only
  // the bonus lines and the level text.
  auto row = [&](const WaifuData& w, bool museumRow, bool picker) {
    WaifuRowDisplay r;
    r.id = w.WaifuID;
    r.icon = IconOf(w);
    const WaifuSO* so = TemplateOf(w);
    r.tint = so != nullptr ? so->SlimeColor : ui::Color{};
    r.name = std::string(NameOf(w)) + "\n" + std::string(RarityWordOf(w));
    r.bonus = GetBonusDisplay(w, false, museumRow);
    const std::string mood = FormatDouble(w.Mood * 100, "0");
    // The picker shows the base level alone, while the other lists show it together with the
    // levels gained.
    if (picker)
      r.levelMood = "Level: " + std::to_string(w.AncestryLevels) + " Mood: " + mood + "%";
    else
      r.levelMood =
          "Lv " + std::to_string(cs::WrapAdd(w.Level, w.AncestryLevels)) + (museumRow ? "" : " Mood " + mood + "%");
    r.adventureOpen = AdventureTakes(w.WaifuID);
    return r;
  };

  const WaifuData* w = currentWaifu.get();
  d.hasWaifu = w != nullptr;
  d.adventureOpen = w != nullptr && AdventureTakes(w->WaifuID);
  // Any value above 0 shows the auto feeder, but only 1 shows it as switched on.
  d.autoFeederShown = GM->SS->AutoSlimeFeeder > 0;
  d.autoFeederChecked = GM->SS->AutoSlimeFeeder == 1;
  d.frankenButtonShown = GM->PetStage >= kRecycleStage;
  // The number texts are kept: each is built again only when a figure it shows moved.
  WaifuKeptTexts& kept = kept_;
  const double beds = MaxBeds();
  // The list handed to Stale must name every figure the text contains; one left out would let an
  // old text stay on screen. The same goes for the kept texts below.
  if (kept.bedsIn.Stale({static_cast<double>(harem.size()), beds}))
    kept.beds = std::to_string(harem.size()) + " of " + plain(beds);
  d.bedsText = kept.beds;
  d.partyLocked = GM->PetStage < kAdventureStage;
  const double partyLimit = GM->SA->SlimePartyLimit();
  if (kept.partyIn.Stale({static_cast<double>(GM->SA->SlimeParty.size()), partyLimit}))
    kept.party = std::to_string(GM->SA->SlimeParty.size()) + " of " + plain(partyLimit);
  d.partyText = kept.party;
  if (kept.injectorIn.Stale({OfflineTime})) kept.injector = "Exp Injector: " + Tooltip::SecondsToTimeLeft(OfflineTime);
  d.injectorText = kept.injector;
  d.trainingLevelText = "Training Level " + std::to_string(AncestryLevel);
  // The bar is capped at full, since the experience may exceed the cost of the next level.
  d.trainingBar = static_cast<float>(std::min(1.0, AncestryExp / AncestryLevelCost(AncestryLevel)));
  // The share is a fraction: 0.25 with no upgrades, shown as 25.
  const double museumPercent = MuseumMod() * 100;
  if (kept.museumPercentIn.Stale({museumPercent})) kept.museumPercent = "Museum %: " + plain(museumPercent);
  d.museumPercentText = kept.museumPercent;
  const double museumRoom = MaxMuseum();
  if (kept.museumSpaceIn.Stale({static_cast<double>(museum.size()), museumRoom}))
    kept.museumSpace = "Space: " + std::to_string(museum.size()) + " / " + plain(museumRoom);
  d.museumSpaceText = kept.museumSpace;
  d.bonusText = bonusText;
  d.tooltipText = Tooltip.WaifuToolTipText;
  // Zero alpha hides the picture, and both it and the tint are replaced below when there is a
  // companion.
  d.pictureTint = ui::Color{1, 1, 1, 0};
  d.picture = std::string(WaifuSO::spic[0]);
  if (w != nullptr) {
    const WaifuSO* so = TemplateOf(*w);
    for (int k = 0; k < 3; ++k) {
      d.trainingShown[k] = AncestryLevel >= kTrainingGates[k];
      // Shown and open are separate: the training level alone decides whether a choice appears,
      // and TrainingOpen, which counts from 1, whether it can be used.
      d.trainingOpen[k] = TrainingOpen(k + 1);
    }
    d.injectorShown = true;
    d.injectorActs = InjectionActs();
    // Without a level already earned the press needs both banked time and some mood to spend it on.
    if (!d.injectorActs)
      d.injectorWhyNot =
          OfflineTime > 0 ? "No mood left to train with: a gift brings it back" : "No time away is banked to inject";
    const WantsData want = w->Wants ? *w->Wants : WantsData{Wants::NONE, Wants::NONE};
    d.wantText = "Wants\n<size=-8>" + std::string(Wants::Description(want, waifuMode)) + "</size>";
    // A mood above 0.5 gives look 0, one below 0.25 gives look 2, and both limits themselves fall
    // to look 1.
    const int look = w->Mood > 0.5 ? 0 : w->Mood < 0.25 ? 2 : 1;
    d.picture = so != nullptr ? so->Picture(waifuMode, look)
                              : std::string(waifuMode ? WaifuSO::pic[look] : WaifuSO::spic[look]);
    d.pictureTint = so != nullptr ? so->SlimeColor : ui::Color{};
    d.nameText = (so != nullptr ? so->sWaifuName : std::string("Slime")) + "\n" + std::string(sRareToName(w->Rarity));
    d.levelText = std::to_string(cs::WrapAdd(w->Level, w->AncestryLevels));
    // Experience past the level's cost still shows a full bar, not an overflowing one.
    d.expBar = static_cast<float>(std::clamp(w->Exp / WaifuLevelCost(w->Level), 0.0, 1.0));
    d.moodBar = static_cast<float>(std::clamp(w->Mood, 0.0, 1.0));
    if (kept.moodIn.Stale({w->Mood})) kept.mood = FormatDouble(w->Mood * 100, "0.00") + "%";
    d.moodText = kept.mood;
    d.personalityShown = AncestryLevel >= kPersonalityGate;
    // One signed field drives both switches, so they cannot both be on; any value other than 1 or
    // -1 leaves both off.
    d.loyalOn = w->PersonalityGoal == 1;
    d.aggressiveOn = w->PersonalityGoal == -1;
  }

  // The want shop's rows.
  for (std::size_t k = 0; k < WBList.size() && k < d.wants.size(); ++k) {
    // Row k of the display and kept text k both belong to button k. The loop stops at the shorter
    // of the button list and the display's rows, so further buttons are not shown.
    const WantsButton& b = WBList[k];
    WaifuWantRowDisplay& out = d.wants[k];
    out.shown = RowVisible(b);
    if (!out.shown) continue;
    const WantsData& gift = b.Wants;
    out.title = std::string(Wants::Description(gift, waifuMode));
    out.icon = gift.WantType == Wants::FISH ? FishingMain::FishIcon(gift.WantSpecific) : std::string();
    WaifuKeptTexts::Want& keptRow = kept.wants[k];
    auto sh = [nf](double v) { return StringUtils::ToShortString(v, 6, 2, nf); };
    const double price = PriceOf(gift), stock = StockOf(gift);
    // Gold shows its price and stock as big values; the other kinds as the doubles read above.
    const bool gold = gift.WantType == Wants::GOLD;
    const BigValue goldCost = gold ? GoldCost() : BigValue(0);
    // The want's type and detail are included because they choose the wording, not just the
    // amounts. A gold exponent goes in bit for bit, since converting a large 64-bit integer to
    // double could round two different exponents to the same figure.
    const std::array<double, 7> costFigures =
        gold ? std::array<double, 7>{static_cast<double>(gift.WantType),
                                     static_cast<double>(gift.WantSpecific),
                                     goldCost.mantissa,
                                     std::bit_cast<double>(goldCost.exponent),
                                     GM->GoldCurrentBD.mantissa,
                                     std::bit_cast<double>(GM->GoldCurrentBD.exponent),
                                     static_cast<double>(nf)}
             : std::array<double, 7>{static_cast<double>(gift.WantType),
                                     static_cast<double>(gift.WantSpecific),
                                     price,
                                     0,
                                     stock,
                                     0,
                                     static_cast<double>(nf)};
    if (keptRow.costIn.Stale(costFigures)) {
      std::string& cost = keptRow.cost;
      // Cleared first so that a want type without a case ends with an empty text, not the previous
      // one.
      cost.clear();
      switch (gift.WantType) {
        case Wants::GOLD:
          cost = StringUtils::ToShortString(goldCost, 6, 2, nf) + " Gold\n" +
                 StringUtils::ToShortString(GM->GoldCurrentBD, 6, 2, nf);
          break;
        case Wants::LOGS: cost = sh(price) + " Logs\n" + sh(stock); break;
        case Wants::ORE: cost = sh(price) + " Ores\n" + sh(stock); break;
        // The singular is used for any price below 2.
        case Wants::GEMS: cost = sh(price) + (price >= 2 ? " Gems\n" : " Gem\n") + sh(stock); break;
        case Wants::FISH:
          cost = sh(price) + (gift.WantSpecific == Wants::SARDINE ? " Sardines\n" : " Greedie\n") + sh(stock);
          break;
        case Wants::SLIMEJUICE: cost = sh(price) + " Juice\n" + sh(stock); break;
        // Souls are shown as whole units, rounded down: 12.9 in stock reads 12.
        case Wants::SOULS: cost = sh(price) + " Souls\n" + FormatDouble(std::floor(stock), "N0"); break;
        default: break;
      }
    }
    out.cost = keptRow.cost;
    const bool souls = gift.WantType == Wants::SOULS;
    // Souls always promise the full 100%, so no gain is worked out for them, nor without a
    // companion to receive the gift. For other wants a gain of 2 shows as 2 * 0.25 * 100 = 50%.
    const double gain = w != nullptr && !souls ? GetWantsBenefit(*w, gift) : 0;
    if (keptRow.benefitIn.Stale({souls ? 1.0 : 0.0, w != nullptr ? 1.0 : 0.0, gain})) {
      if (souls)
        keptRow.benefit = w != nullptr ? "Mood Gain\n100%" : "Mood Gain\n0%";
      else
        keptRow.benefit = w != nullptr ? "Mood Gain\n" + plain(gain * 0.25 * 100) + "%" : "Mood Gain\n0%";
    }
    out.benefit = keptRow.benefit;
  }

  d.haremShown = haremShown;
  // Rows are built only for a list that is open, because each one runs the bonus queries for its
  // companion. Empty entries are skipped.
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
    // The base is found through dismissingId, the same field the recycle panel uses below. If no
    // companion has that id, the base row keeps its defaults.
    if (const WaifuData* base = GetWaifu(dismissingId)) d.frankenBase = row(*base, false, true);
    for (const PickFrankenBonus& p : frankenPicks) {
      WaifuPickRowDisplay pick;
      const std::int32_t points = (*frankenSlimeBonuses)[static_cast<std::size_t>(p.bonusid)];
      pick.label = std::to_string(points) + " " + std::string(GetBonusName(p.bonusid));
      // The first box is there for every pick; the second and third appear only when they are
      // available.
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
    // The companion may be gone or hold fewer slots than when the choices were made, so it is
    // looked up again each frame and choices that no longer fit are left out.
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
