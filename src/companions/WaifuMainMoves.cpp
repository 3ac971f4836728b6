// Where companions go: the pit and the museum, the slime adventure, letting go for slime essence or a
// franken-slime point, and the franken-slime rebuilt from a pit companion. Every move that loses a companion
// asks through the one confirmation box; its pending action (ToAcademy) decides what yes does.
#include <algorithm>
#include <cmath>

#include "companions/AlchemyLab.h"
#include "companions/AutoFeeder.h"
#include "companions/SlimeAdventures.h"
#include "companions/WaifuMain.h"
#include "core/DebugWindowManager.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/base/StringUtils.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "prestige/AcceptChallenge.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {
namespace {

// The slime adventure's stage, and essence for letting go; recycling with a choice, and the franken-slime.
constexpr double kAdventureStage = SlimeAdventures::kUnlockPetStage;
// From this stage on, DismissWaifu hands a current or pit companion to RecycleV2, where the player
// picks essence or one bonus point. Museum companions keep the plain box at every stage.
constexpr double kRecycleStage = 625;
constexpr int kFrankenTemplate = 29;

// The last companion of `id` in `list`, or nullptr.
WaifuData* LastWith(const std::vector<std::shared_ptr<WaifuData>>& list, int id) {
  // Counting down with k-- > 0 keeps the unsigned index from wrapping on an empty list. Where an
  // id occurs twice, the entry nearest the end wins.
  for (std::size_t k = list.size(); k-- > 0;)
    if (list[k] && list[k]->WaifuID == id) return list[k].get();
  return nullptr;
}

std::string Mood100(double mood) { return FormatDouble(mood * 100, "0.00"); }

}  // namespace

// ---- capacities and essence ------------------------------------------------------------------------------------

double WaifuMain::MaxBeds() const {
  // Challenge5Completion gives one bed at 2 and a second at 3: a count of 1 adds nothing, 2 adds
  // one, and 3 or more adds two.
  const std::int32_t c5 = GM->AC->Challenge5Completion;
  return GM->SS->WaifuSlot + GM->PP->SlimesBedsPerk + GM->ESS->SlimesBedsSlot + (c5 > 1 ? 1 : 0) + (c5 > 2 ? 1 : 0) +
         GM->TM->SlimeBed1Bonus + GM->TM->SlimeBed2Bonus;
}

double WaifuMain::MaxMuseum() const {
  return GM->PP->SlimesMuseumSlotPerk + GM->ESS->ExpMuseumSlot + GM->SS->SoulMuseumSlot + 1;
}

double WaifuMain::DismissEssence() const {
  const SlimeAdventures& sa = *GM->SA;
  // Five percent of the best prestige points for each daily prestige, rounded up and held at zero
  // or above. With 130 best points and 1 daily prestige, 6.5 becomes 7.
  return std::max(0.0, std::ceil(sa.BestPrestigePoints() * 0.05 * SlimeAdventures::DailyPrestiges()));
}

double WaifuMain::LostDropEssence() const {
  const SlimeAdventures& sa = *GM->SA;
  const TrophyMain& tm = *GM->TM;
  // The same base as DismissEssence, scaled by a share that starts at one half. With each trophy
  // bonus at 0 or 1 the share is 0.5, 0.65, 0.85 or 1, so both together match a dismissal by hand.
  return std::max(0.0, std::ceil(sa.BestPrestigePoints() * 0.05 * SlimeAdventures::DailyPrestiges() *
                                 (0.5 + 0.15 * tm.SlimeAutoRecycle15Bonus + 0.35 * tm.SlimeAutoRecycle35Bonus)));
}

void WaifuMain::PayDismissEssence() {
  // Below the adventure stage nothing is paid, so DismissWaifuConfirmed can call this for each
  // companion it lets go without testing the stage itself.
  if (!(GM->PetStage >= kAdventureStage)) return;
  SlimeAdventures& sa = *GM->SA;
  const double e = DismissEssence();
  sa.SetPrestigePoints(sa.PrestigePoints() + e);
  sa.TotalSlimeEssense += e;
}

bool WaifuMain::PartyFull() const {
  return GM->SA->SlimePartyLimit() <= static_cast<double>(GM->SA->SlimeParty.size());
}

void WaifuMain::PartyFullNotice() {
  NM->AddNotification(WaifuSO::sHaremIcon, "Party Full",
                      "Slime party has no room. Complete challenges or visit the soul shop.", 2, 6, -1, true);
}

void WaifuMain::MuseumFullNotice() {
  NM->AddNotification(waifuMode ? WaifuSO::HaremIcon : WaifuSO::sHaremIcon, "Museum Full",
                      waifuMode ? "Museum is full, remove a waifu or earn more slots."
                                : "Museum is full, remove a slime or earn more slots.",
                      5, 2, 0, false);
}

// This leaves the companion where it is. The caller has to take it out of the current place or the
// pit afterwards, or it would be both there and on the adventure.
void WaifuMain::ConvertToAdventure(const std::shared_ptr<WaifuData>& wd) { GM->SA->ConvertWaifuToAdventure(*wd); }

// "Name: ...\nRarity: ...\nLevel: ...\nMood: ..." of the boxes; the level as "L +A" or as the shown sum.
std::string WaifuMain::HeadLines(const WaifuData& wd, bool levelSplit) const {
  // For level 12 with 3 ancestry levels, the split form reads "12 +3" and the other form reads
  // "15".
  const std::string level = levelSplit ? std::to_string(wd.Level) + " +" + std::to_string(wd.AncestryLevels)
                                       : std::to_string(cs::WrapAdd(wd.Level, wd.AncestryLevels));
  return "Name: " + std::string(NameOf(wd)) + "\nRarity: " + std::string(RarityWordOf(wd)) + "\nLevel: " + level +
         "\nMood: " + Mood100(wd.Mood);
}

// ---- finding and removing --------------------------------------------------------------------------------------

WaifuData* WaifuMain::GetWaifu(int id) const {
  // The search order is current, pit, museum. The result is a raw pointer into a shared_ptr held
  // by one of these places, so it must not be used after that companion has been removed.
  if (currentWaifu && currentWaifu->WaifuID == id) return currentWaifu.get();
  if (WaifuData* w = LastWith(harem, id)) return w;
  return LastWith(museum, id);
}

void WaifuMain::DeleteWaifu(int id) {
  // Unlike the lookups, this clears the id from all three places and removes every match, not just
  // the last one.
  if (currentWaifu && currentWaifu->WaifuID == id) SetCurrentWaifu(nullptr);
  auto has = [id](const std::shared_ptr<WaifuData>& w) { return w && w->WaifuID == id; };
  harem.erase(std::remove_if(harem.begin(), harem.end(), has), harem.end());
  museum.erase(std::remove_if(museum.begin(), museum.end(), has), museum.end());
}

// ---- pit and museum --------------------------------------------------------------------------------------------

void WaifuMain::ToHarem(bool swap) {
  if (!HasCurrent()) return;
  // The pit needs at least one free bed unless swap is set. EquipWaifu sets it because the pit
  // gives one companion back right after.
  if (swap || MaxBeds() > static_cast<double>(harem.size())) {
    // The pit takes its share of the pointer before the current place is cleared, so the companion
    // keeps an owner throughout.
    harem.push_back(currentWaifu);
    SetCurrentWaifu(nullptr);
    return;
  }
  NM->AddNotification(waifuMode ? WaifuSO::HaremIcon : WaifuSO::sHaremIcon, waifuMode ? "Harem Full" : "Slime Pit Full",
                      waifuMode ? "There are no more beds sir. Buy me a big bed in the soul shop."
                                : "Blpht splutter sir (no room left). Buy a slime bed in the soul shop.",
                      5, 6, 0, false);
}

void WaifuMain::EquipWaifu(int id) {
  if (!wired_) return;
  ToHarem(true);  // into the pit even when it is full: the chosen one leaves it
  // Asking for the companion that is already current works too: ToHarem has just put it at the end
  // of the pit, and the loop finds it there. If no entry has the id, the method ends with nobody
  // current.
  for (auto it = harem.begin(); it != harem.end(); ++it) {
    if (*it && (*it)->WaifuID == id) {
      // The copy has to be made before the erase, which destroys the list's own pointer and makes
      // the iterator invalid.
      std::shared_ptr<WaifuData> chosen = *it;
      harem.erase(it);
      SetCurrentWaifu(std::move(chosen));
      return;
    }
  }
}

void WaifuMain::ToMuseum() {
  if (!HasCurrent()) return;
  if (!(MaxMuseum() > static_cast<double>(museum.size()))) {
    MuseumFullNotice();
    return;
  }
  // Nothing moves yet. dismissingId and ToAcademy together describe the pending move, and
  // DismissWaifuConfirmed reads both when the player agrees.
  dismissingId = currentWaifu->WaifuID;
  ToAcademy = TOMUSEUM;
  ConfirmMessage = "<size=25><color=red>Send to the Museum?</size>\nOne way trip</color>\n\n" +
                   HeadLines(*currentWaifu, true) + "\n";
  confirmShown = true;
}

bool WaifuMain::AdventureTakes(int id) const {
  if (!wired_ || !(GM->PetStage >= kAdventureStage)) return false;
  // Only the current companion and those in the pit qualify; an id found only in the museum gives
  // false.
  return (currentWaifu && currentWaifu->WaifuID == id) || LastWith(harem, id) != nullptr;
}

void WaifuMain::ToAdventure(int id) {
  // This check also guarantees that the lookup below finds a companion, which is why w is used
  // without a null test.
  if (!AdventureTakes(id)) return;
  const WaifuData* w = currentWaifu && currentWaifu->WaifuID == id ? currentWaifu.get() : LastWith(harem, id);
  dismissingId = id;
  // The conversion is run on a scratch SlimeData so that the box can show the resulting stats. The
  // party is not touched until the player confirms.
  SlimeData preview;
  SlimeAdventures::ConvertFrom(preview, *w);
  ToAcademy = TOACADEMY;
  ConfirmMessage = std::string(waifuMode ? "<size=25><color=red>Send to the Academy?</size>\nOne way trip</color>\n\n"
                                         : "<size=25><color=red>Send on Adventure?</size>\nOne way trip</color>\n\n") +
                   HeadLines(*w, true) + (waifuMode ? "\n\nAcademy Stats:\nStr: " : "\n\nAdventure Stats:\nStr: ") +
                   FormatDouble(preview.AttackBonus, "0.00") + "x\nSpeed: " + FormatDouble(preview.SpeedBonus, "0.00") +
                   "x\nResource: +" + FormatDouble(preview.ResourceBonus * 100, "0.00") + "%\n";
  confirmShown = true;
}

void WaifuMain::ToAdventure() {
  if (currentWaifu) ToAdventure(currentWaifu->WaifuID);
}

// ---- letting go ------------------------------------------------------------------------------------------------

void WaifuMain::DismissWaifu(int id) {
  if (!wired_) return;
  dismissingId = id;
  const WaifuData* w = currentWaifu && currentWaifu->WaifuID == id ? currentWaifu.get() : LastWith(harem, id);
  // An id that is neither current nor in the pit is taken for a museum one, and the null test
  // after the museum lookup catches an id that is nowhere.
  const bool inMuseum = w == nullptr;
  if (inMuseum) w = LastWith(museum, id);
  if (w == nullptr) return;
  if (GM->PetStage >= kRecycleStage && !inMuseum) {
    RecycleV2(id);
    return;
  }
  std::string tail;
  if (inMuseum) {
    // A museum companion pays no essence when it is let go, so its box shows the bonus display
    // where the others may show the essence gained.
    tail = "\n\n" + GetBonusDisplay(*w, false, false);
  } else if (GM->PetStage >= kAdventureStage) {
    tail = std::string(waifuMode ? "\n\nGain Slime Essence?!?: " : "\n\nGain Slime Essence: ") +
           StringUtils::ToShortString(DismissEssence(), 9, 3, GM->NumberFormat) + "\n";
  }
  ConfirmMessage = std::string(waifuMode ? "<size=25><color=red>Dismiss Waifu?</size></color>\n\n"
                                         : "<size=25><color=red>Recycle Slime?</size></color>\n\n") +
                   HeadLines(*w, false) + tail;
  ToAcademy = DISMISS;
  confirmShown = true;
}

void WaifuMain::DismissWaifu() {
  if (currentWaifu) DismissWaifu(currentWaifu->WaifuID);
}

void WaifuMain::IsSoulshopOK(int id) {
  if (!wired_) return;
  const WaifuData* w = currentWaifu && currentWaifu->WaifuID == id ? currentWaifu.get() : LastWith(harem, id);
  if (w == nullptr) return;
  dismissingId = id;
  ToAcademy = CONFIRMSOULS;
  ConfirmMessage = "<size=25><color=red>Spend Souls?</size></color>\n\n" + HeadLines(*w, false) +
                   "\n\nDo you really want to spend " + AutoFeeder::PlainNumber(SoulsCost()) + " souls\nto make " +
                   std::string(NameOf(*w)) + (waifuMode ? " love you again? " : " happy again? ");
  confirmShown = true;
}

void WaifuMain::DismissWaifuConfirmed() {
  if (!wired_) return;
  const int action = ToAcademy;
  if (currentWaifu && currentWaifu->WaifuID == dismissingId) {
    // This local pointer keeps the companion alive while the cases below clear the current place.
    const std::shared_ptr<WaifuData> w = currentWaifu;
    switch (action) {
      case DISMISS:
        PayDismissEssence();
        SetCurrentWaifu(nullptr);
        break;
      case TOACADEMY:
        if (PartyFull()) {
          PartyFullNotice();
          return;  // the box stays open
        }
        ConvertToAdventure(w);
        SetCurrentWaifu(nullptr);
        break;
      case CONFIRMSOULS: {
        // The cost is read once, so the test and the payment use the same amount. The balance must
        // be above the cost: with a cost of 100, exactly 100 souls is refused.
        const double cost = SoulsCost();
        if (cost < GM->CurrentSoul()) {
          GM->SetCurrentSoul(GM->CurrentSoul() - cost);
          w->SoulCostMulti += 1;
          w->Mood = 1;
        } else {
          NM->AddNotification(NM->SettingsSprite, "Need Souls",
                              "You do not have enough souls. Click to go to soul shop.", 2, 6, -1, true);
        }
        break;
      }
      case TOMUSEUM:
        // Room is tested again here because the museum may have filled since ToMuseum opened the
        // box. On failure the companion stays current and the box still closes.
        if (MaxMuseum() > static_cast<double>(museum.size())) {
          w->Mood = 1;
          museum.push_back(w);
          SetCurrentWaifu(nullptr);
        } else {
          MuseumFullNotice();
        }
        break;
      default: break;  // the feeder's limit and the training level are handled below
    }
  }
  // Walking from the end means an erase shifts only entries already visited. Every pit entry with
  // the id is handled, and each one dismissed pays its own essence.
  for (std::size_t k = harem.size(); k-- > 0;) {
    if (!harem[k] || harem[k]->WaifuID != dismissingId) continue;
    if (action == DISMISS) {
      PayDismissEssence();
      harem.erase(harem.begin() + static_cast<std::ptrdiff_t>(k));
    } else if (action == TOACADEMY) {
      if (PartyFull()) {
        PartyFullNotice();
        return;
      }
      ConvertToAdventure(harem[k]);
      harem.erase(harem.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
  // Museum entries are matched only for a plain dismissal, and they go without payment.
  if (action == DISMISS) {
    for (std::size_t k = museum.size(); k-- > 0;)
      if (museum[k] && museum[k]->WaifuID == dismissingId)
        museum.erase(museum.begin() + static_cast<std::ptrdiff_t>(k));
  }
  // For this action dismissingId carries the chosen training level, not a companion id. Taking the
  // maximum means a confirmation can raise the level but never lower it: 3 held and 2 chosen stays
  // 3.
  if (action == CONFIRMAGGRESSIVETRAINING && currentWaifu)
    currentWaifu->AggressiveTrainingLevel = std::max(currentWaifu->AggressiveTrainingLevel, dismissingId);
  if (action == CONFIRMAUTOFEEDER) AutofeederGO->ConfirmSoulLimit();
  confirmShown = false;
}

void WaifuMain::CancelDismiss() {
  // Only the feeder's question needs undoing on a refusal; the other pending actions have changed
  // nothing yet. Testing confirmShown keeps a second cancel from reaching the feeder again.
  if (confirmShown && ToAcademy == CONFIRMAUTOFEEDER && AutofeederGO != nullptr) AutofeederGO->CancelSoulLimit();
  confirmShown = false;
}

// ---- recycling with a choice -----------------------------------------------------------------------------------

void WaifuMain::RecycleV2(int id) {
  dismissingId = id;
  const WaifuData* w = GetWaifu(id);
  if (w == nullptr) return;
  RecycleMessage = std::string(waifuMode ? "<size=25><color=red>Dismiss Waifu?</size></color>\n\n"
                                         : "<size=25><color=red>Recycle Slime?</size></color>\n\n") +
                   HeadLines(*w, false);
  recycleChoices.clear();
  const std::size_t slots = w->BonusIDs ? w->BonusIDs->size() : 0;
  // The choices are positions in the companion's bonus list, not bonus ids; RecycleV2Confirmed
  // turns the position into an id.
  for (std::size_t j = 0; j < slots; ++j) recycleChoices.push_back(static_cast<int>(j));
  // Minus one stands for taking the essence, and it is what the player gets without choosing a
  // bonus.
  recycleSelection = -1;
  recycleShown = true;
}

// The position is stored unchecked; RecycleV2Confirmed tests its range before using it.
void WaifuMain::NewSelection(int position) { recycleSelection = position; }

void WaifuMain::RecycleV2Confirmed() {
  if (!wired_) return;
  const WaifuData* w = GetWaifu(dismissingId);
  if (recycleSelection == -1 && GM->PetStage >= kAdventureStage) {
    PayDismissEssence();
  } else if (w != nullptr && w->BonusIDs && recycleSelection >= 0 &&
             static_cast<std::size_t>(recycleSelection) < w->BonusIDs->size()) {
    // The bonus id is itself the index into the point list. With BonusIDs 4, 7, 9 and selection 2,
    // the point goes to slot 9.
    const std::int32_t id = (*w->BonusIDs)[static_cast<std::size_t>(recycleSelection)];
    std::vector<std::int32_t>& points = *frankenSlimeBonuses;
    if (id >= 0 && static_cast<std::size_t>(id) < points.size())
      points[static_cast<std::size_t>(id)] = cs::WrapAdd(points[static_cast<std::size_t>(id)], 1);
  }
  // This must come after the reward, since w points at the companion being deleted. It also runs
  // when neither reward applied.
  DeleteWaifu(dismissingId);
  recycleShown = false;
}

void WaifuMain::CancelRecycle() { recycleShown = false; }

// ---- the franken-slime -----------------------------------------------------------------------------------------

void WaifuMain::PickFrankenSlimeBase(int id) {
  dismissingId = id;
  pickerShown = false;
  bonusPanelShown = true;
  frankenPicks.clear();
  const std::vector<std::int32_t>& points = *frankenSlimeBonuses;
  for (std::size_t bonus = 0; bonus < points.size() && bonus < static_cast<std::size_t>(kPointSlots); ++bonus) {
    // Bonuses without a point get no row, so a row's number differs from its bonus id. The id is
    // kept in the row for that reason.
    if (points[bonus] <= 0) continue;
    PickFrankenBonus row;
    row.bonusid = static_cast<int>(bonus);
    row.twoAvailable = points[bonus] >= 2;
    row.threeAvailable = points[bonus] >= 3;
    frankenPicks.push_back(row);
  }
  UpdateFrankenSlimeBonusPicks();
  // The update above shows the create button whenever the points chosen equal the slots, which
  // zero picks can do on a base with no slots. Hiding both buttons afterwards makes the picker
  // open without them.
  createShown = confirmCreateShown = false;
}

void WaifuMain::ToggleFrankenPick(int row, int box) {
  if (row < 0 || static_cast<std::size_t>(row) >= frankenPicks.size() || box < 0 || box > 2) return;
  PickFrankenBonus& pick = frankenPicks[static_cast<std::size_t>(row)];
  // The first box needs no test, because a row exists only when at least one point is held.
  if ((box == 1 && !pick.twoAvailable) || (box == 2 && !pick.threeAvailable)) return;
  pick.checks[static_cast<std::size_t>(box)] = !pick.checks[static_cast<std::size_t>(box)];
  // The cost is the number of ticked boxes, whichever they are: the first and third together cost
  // 2.
  pick.cost = static_cast<int>(std::count(pick.checks.begin(), pick.checks.end(), true));
  UpdateFrankenSlimeBonusPicks();
}

int WaifuMain::FrankenPointsChosen() const {
  int sum = 0;
  for (const PickFrankenBonus& p : frankenPicks) sum += p.cost;
  return sum;
}

double WaifuMain::FrankenMultiplier() const {
  const bool triple =
      std::any_of(frankenPicks.begin(), frankenPicks.end(), [](const PickFrankenBonus& p) { return p.cost == 3; });
  // Three points in a single bonus make both prices four times as high. Further triples do not
  // raise them again.
  return triple ? 4 : 1;
}

double WaifuMain::FrankenSlimeJuiceCost() const { return GM->SA->HighestJPS * 21600; }  // six hours of the best rate
double WaifuMain::FrankenSlimeEssenceCost() const { return 30 * DismissEssence(); }

void WaifuMain::UpdateFrankenSlimeBonusPicks() {
  const WaifuData* base = GetWaifu(dismissingId);
  if (base == nullptr || !wired_) return;
  const int slots = MaxBonuses(base->AncestryLevels);
  const int sum = FrankenPointsChosen();
  const double m = FrankenMultiplier();
  const double juice = m * FrankenSlimeJuiceCost(), essence = m * FrankenSlimeEssenceCost();
  const std::vector<double>& stocks = *GM->AL->SlimeJuices;
  // The juice price is taken from every stock, so the smallest one decides whether it can be paid.
  const double poorest = stocks.empty() ? 0 : *std::min_element(stocks.begin(), stocks.end());
  const int nf = GM->NumberFormat;
  frankenPointsText = std::to_string(sum) + "/" + std::to_string(slots);
  const std::string j = StringUtils::ToShortString(juice, 9, 3, nf);
  frankenJuiceText = juice > poorest ? "<color=red>" + j + " Juice</color>" : j + " Juice";
  const std::string e = StringUtils::ToShortString(essence, 9, 3, nf);
  frankenEssenceText =
      essence > GM->SA->PrestigePoints() ? "<color=red>" + e + " Slime Essence</color>" : e + " Slime Essence";
  // The choice must fill the slots exactly; too many points hide the button just as too few do.
  // Red prices do not hide it, as CreateSlimeConfirmed tests the stocks itself.
  createShown = sum == slots;
  // Any change to the picks withdraws the second button, so a confirmation always follows the
  // choice now on screen.
  confirmCreateShown = false;
}

void WaifuMain::CreateButtonClicked() {
  createShown = false;
  confirmCreateShown = true;
}

void WaifuMain::CreateSlimeConfirmed() {
  if (!wired_) return;
  WaifuData* base = GetWaifu(dismissingId);
  if (base == nullptr) return;
  const int slots = MaxBonuses(base->AncestryLevels);
  std::vector<std::int32_t>& points = *frankenSlimeBonuses;
  // The buttons show only for a full choice of points held; a call past them changes nothing.
  bool held = FrankenPointsChosen() == slots;
  for (const PickFrankenBonus& p : frankenPicks)
    held = held && static_cast<std::size_t>(p.bonusid) < points.size() &&
           points[static_cast<std::size_t>(p.bonusid)] >= p.cost;
  if (!held) return;
  const double m = FrankenMultiplier();
  const double essence = m * FrankenSlimeEssenceCost(), juice = m * FrankenSlimeJuiceCost();
  SlimeAdventures& sa = *GM->SA;
  std::vector<double>& stocks = *GM->AL->SlimeJuices;
  const double poorest = stocks.empty() ? 0 : *std::min_element(stocks.begin(), stocks.end());
  // Both prices are tested before either is taken, so a refusal leaves essence, juice, points and
  // the base as they were.
  if (sa.PrestigePoints() < essence) {
    NM->AddNotification(IconOf(*base), "Can't Afford", "Not enough Slime Essence", 2, 2, -1, true);
    return;
  }
  if (poorest < juice) {
    NM->AddNotification(IconOf(*base), "Can't Afford", "Not enough Slime Juice", 2, 2, -1, true);
    return;
  }
  sa.SetPrestigePoints(sa.PrestigePoints() - essence);
  for (double& stock : stocks) stock -= juice;

  std::vector<std::int32_t> ids;
  for (const PickFrankenBonus& p : frankenPicks) {
    // A bonus is listed once for each point spent on it, and each entry gets its own roll below.
    // Costs of 3 on bonus 4 and 1 on bonus 7 give 4, 4, 4, 7.
    for (int k = 0; k < p.cost; ++k) ids.push_back(p.bonusid);
    points[static_cast<std::size_t>(p.bonusid)] -= p.cost;
  }
  // The base is rebuilt in place, so it keeps its WaifuID, its ancestry levels and its spot in
  // whichever list holds it.
  base->Exp = 0;
  base->Level = 1;
  // The new template id is written before TemplateOf is asked, because the bonus ranges below
  // should come from the franken-slime's template.
  base->WaifuSOID = kFrankenTemplate;
  const WaifuSO* so = TemplateOf(*base);
  const double levels = cs::WrapAdd(AncestryLevel, base->AncestryLevels);
  std::vector<double> values;
  for (std::int32_t id : ids) {
    // Draws below 0.3 count as 0.3. With a range base of 3 and 10 levels, a draw of 0.1 gives 0.3
    // * 2 * 10 = 6, and the top of the range gives 20.
    const double roll = static_cast<double>(std::max(Rand->Range(0.0f, 1.0f), 0.3f));
    values.push_back(roll * (GetBonusRange(id, so).base / 1.5) * levels);
  }
  // The ids are moved away only after the loop above has read them. Both arrays share one order,
  // so each value belongs to the id at the same position.
  base->BonusIDs = MakeNetArray(std::move(ids));
  base->BonusValue = MakeNetArray(std::move(values));
  CloseFrankenslimeBonus();
}

}  // namespace vork
