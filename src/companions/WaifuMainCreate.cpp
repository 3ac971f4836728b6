// Companions rolled from their templates, numbered, named and placed: the current slot, a pit bed, or lost.
#include <algorithm>
#include <cmath>
#include <limits>

#include "achievements/AchievementsWaifu.h"
#include "classes/ClassesMain.h"
#include "companions/SlimeAdventures.h"
#include "companions/WaifuMain.h"
#include "core/DebugWindowManager.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/base/StringUtils.h"
#include "platform/CsNumeric.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "shops/TrophyMain.h"

namespace vork {
namespace {

// Drawn rarities run from -5 to 5, so a passed rarity above -6 counts as forced and anything lower
// asks for a draw; GenerateWaifu passes -10 for that.
constexpr double kNoForcedRarity = -6;
constexpr double kAdventureStage = SlimeAdventures::kUnlockPetStage;  // lost drops pay slime essence from here

double Fraction(platform::IRandom& random, float lo, float hi) { return static_cast<double>(random.Range(lo, hi)); }

}  // namespace

// Every call takes one draw from the main stream to seed a new stream, so adding, dropping or
// reordering calls shifts all that Rand yields afterwards.
std::shared_ptr<platform::SeededRandom> WaifuMain::NewGenerator() {
  // The runtime's unseeded source stands for the platform's default seeding (the clock's tick count).
  platform::IRandom& random = Rand != nullptr ? *Rand : *services().random;
  return std::make_shared<platform::SeededRandom>(random.Range(0, std::numeric_limits<int>::max()));
}

// Builds a companion without placing it; AddWaifu does that. Its id comes from the companions
// already placed, so place one before creating the next. The result is null when the game is not
// wired, the feature is locked, the template is unknown or its bonus pool runs out.
std::shared_ptr<WaifuData> WaifuMain::CreateWaifu(int waifuid, int power1, int power2, double initrarity) {
  if (!wired_ || !Unlocked(GM->PetStage)) return nullptr;
  const WaifuSO* so = GetWaifuTemplateByID(waifuid);
  if (so == nullptr) {
    DebugWindowManager::i()->LogWarning("No slime made: there is no template " + std::to_string(waifuid));
    return nullptr;
  }
  platform::IRandom& random = *Rand;
  auto w = std::make_shared<WaifuData>();
  w->WaifuID = nextWaifuID();
  w->WaifuSOID = waifuid;
  // MoodMulti reaches its cap of 1 at a mood of 0.75, so a new companion starts with its full
  // bonus.
  w->Mood = 1;
  w->GoldCostMulti = w->LogCostMulti = w->OreCostMulti = w->GemCostMulti = w->FishCostMulti = w->SoulCostMulti =
      w->JuiceCostMulti = 1;
  w->GoldCostMultiBD = BigValue(1);
  w->Wants = std::make_shared<WantsData>(WantsData{Wants::NONE, Wants::NONE});
  w->LastGifts = std::make_shared<NetList<WantsData>>();
  // Wants and level-ups get separate streams, so draws from one do not shift the other.
  w->randWant = NewGenerator();
  w->randLevel = NewGenerator();

  // The base level: the better of two draws from a tenth of the Animist's share of the training level.
  const std::int32_t lo = cs::ToInt32Truncate(cs::WrapMul(AncestryLevel, GM->CLM->AnimistPerma) * 0.1);
  // With a training level of 200 and an AnimistPerma of 3, lo is 600 * 0.1 = 60, so both draws
  // start at 60.
  const int first = random.Range(lo, AncestryLevel), second = random.Range(lo, AncestryLevel);
  w->AncestryLevels = std::max(first, second);
  w->Level = 1;
  // The draw is taken even when a rarity is forced, so both cases leave the main stream at the
  // same position.
  const double drawn = Fraction(random, -5.0f, 5.0f);
  w->Rarity = initrarity > kNoForcedRarity ? initrarity : drawn;

  // The slot count follows the base level just rolled, not the training level: a base level of 120
  // gives four slots.
  const int slots = MaxBonuses(w->AncestryLevels);
  std::vector<int> pool = so->GetPotentialBonuses(0);
  // Level is 1 here, so this is the training level plus the base level: 200 and 120 give 320.
  const double levels = cs::WrapSub(cs::WrapAdd(cs::WrapAdd(AncestryLevel, w->AncestryLevels), w->Level), 1);
  std::vector<std::int32_t> ids;
  std::vector<double> values;
  for (int k = 0; k < slots; ++k) {
    int id = 0;
    double roll = 1;
    // A power of 0 or more fixes the id of its slot with the full roll of 1; a negative one leaves
    // the slot to the draw. A fixed id is not taken out of the pool.
    if (k == 0 && power1 >= 0) {
      id = power1;
    } else if (k == 1 && power2 >= 0) {
      id = power2;
    } else {
      if (pool.empty()) {
        // A template with too few pairs for the slots: no companion rather than a draw from nothing.
        DebugWindowManager::i()->LogWarning("No slime made: template " + std::to_string(waifuid) +
                                            " has too few bonuses for " + std::to_string(slots) + " slots");
        return nullptr;
      }
      id = pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())))];
      // A draw below 0.3 counts as 0.3, so a drawn slot keeps at least 30% of the value a fixed
      // one would have.
      roll = static_cast<double>(std::max(random.Range(0.0f, 1.0f), 0.3f));
      RemoveOne(pool, id);
    }
    ids.push_back(id);
    // For a multiplier whose pair has base 3, GetBonusRange gives 0.03; with a roll of 0.5 and 320
    // levels the slot holds 0.5 * 0.02 * 320 = 3.2.
    values.push_back(roll * (GetBonusRange(id, so).base / 1.5) * levels);
  }
  w->BonusIDs = MakeNetArray(std::move(ids));
  w->BonusValue = MakeNetArray(std::move(values));
  // Counted last, so a companion abandoned for want of bonuses does not count as found.
  AW->WaifuFoundCurrent += 1;
  return w;
}

// Builds a weighted list by repeating ids, then draws one entry. A template without a genealogy
// requirement goes in three times and one with a requirement once, so four of the first kind and
// two of the second make 14 entries, with chances of 3/14 and 1/14 each.
std::shared_ptr<WaifuData> WaifuMain::GenerateWaifu(int maxZone) {
  if (!wired_ || WaifuTemplates == nullptr) return nullptr;
  // The floor of 3 keeps the lower end of the zone window, m - 3, from going below zero.
  const int m = std::max(maxZone, 3);
  std::vector<int> list;
  for (const WaifuSO& t : *WaifuTemplates) {
    if (t.ZoneFound >= m - 3 && t.ZoneFound <= m && t.GenealogyLevelRequired == 0)
      list.insert(list.end(), 3, t.WaifuID);
    if (t.ZoneFound >= m && t.GenealogyLevelRequired != 0 && AncestryLevel >= t.GenealogyLevelRequired)
      list.push_back(t.WaifuID);
  }
  if (list.empty()) {
    DebugWindowManager::i()->LogWarning("No slime found: no template drops in zone " + std::to_string(maxZone));
    return nullptr;
  }
  const int index = Rand->Range(0, static_cast<int>(list.size()));
  return CreateWaifu(list[static_cast<std::size_t>(index)], -1, -2, -10);
}

// Tries the current slot, then a free pit bed; with neither, the companion is not stored, and from
// the adventure stage on its loss pays essence.
void WaifuMain::AddWaifu(std::shared_ptr<WaifuData> wd) {
  if (!wd || !wired_) return;
  const std::string name(NameOf(*wd));
  const std::string icon = IconOf(*wd);
  const std::string title = std::string(waifuMode ? "Harem: " : "Slime: ") + name;
  if (!currentWaifu) {
    // The pointer is copied here, not moved, because the notification below still reads the
    // companion.
    SetCurrentWaifu(wd);
    NM->AddNotification(icon, title, std::string(RarityWordOf(*wd)) + "\n", 300, 2, 0, false);
    return;
  }
  if (MaxBeds() > static_cast<double>(harem.size())) {
    // The word is read before the move below, which leaves wd null.
    const std::string word(RarityWordOf(*wd));
    harem.push_back(std::move(wd));
    const bool lastBed = MaxBeds() == static_cast<double>(harem.size());
    NM->AddNotification(icon, title, word + (lastBed ? "\n<b>Last bed used!!!</b>" : "\n"), 300, 2, 0, false);
    return;
  }
  std::string essence;
  if (GM->PetStage >= kAdventureStage) {
    const double e = LostDropEssence();
    GM->SA->SetPrestigePoints(GM->SA->PrestigePoints() + e);
    essence = "\n<b>Slime Ess: " + StringUtils::ToShortString(e, 4, 3, GM->NumberFormat) + "</b>\n";
  }
  NM->AddNotification(icon, waifuMode ? "Harem is full" : "Slime Pit is full",
                      name + (waifuMode ? " walked away." : " slipped away.") + essence, 300, 6, 0, false);
}

// One above the highest id in the current slot, the pit and the museum, or 0 when all are empty:
// ids 4, 9 and 7 give 10. Gaps are not filled.
int WaifuMain::nextWaifuID() const {
  bool any = false;
  std::int32_t best = 0;
  auto see = [&](const std::shared_ptr<WaifuData>& w) {
    if (!w) return;
    best = any ? std::max(best, w->WaifuID) : w->WaifuID;
    any = true;
  };
  see(currentWaifu);
  for (const auto& w : harem) see(w);
  for (const auto& w : museum) see(w);
  return any ? cs::WrapAdd(best, 1) : 0;
}

// The pointer returned leads into the template list, so it is good only while that list stays in
// place. The index is built and stored inside this const method, so calls must not overlap across
// threads.
const WaifuSO* WaifuMain::GetWaifuTemplateByID(int id) const {
  if (WaifuTemplates == nullptr) return nullptr;
  const WaifuTemplateList& list = *WaifuTemplates;
  if (indexedTemplates_ != WaifuTemplates) {
    indexedTemplates_ = WaifuTemplates;
    templateAt_.clear();
    for (std::size_t k = list.size(); k-- > 0;) {  // backwards, so the first of a repeated id wins
      const int t = list[k].WaifuID;
      if (t < 0 || t > 1024) continue;  // a stray id is found by the scan below
      // New places are filled with -1, which marks an id without an indexed template.
      if (templateAt_.size() <= static_cast<std::size_t>(t)) templateAt_.resize(static_cast<std::size_t>(t) + 1, -1);
      templateAt_[static_cast<std::size_t>(t)] = static_cast<int>(k);
    }
  }
  // The index is checked against the list on every use: a list changed in place falls back to the scan.
  if (id >= 0 && static_cast<std::size_t>(id) < templateAt_.size()) {
    const int at = templateAt_[static_cast<std::size_t>(id)];
    if (at >= 0 && static_cast<std::size_t>(at) < list.size() && list[static_cast<std::size_t>(at)].WaifuID == id)
      return &list[static_cast<std::size_t>(at)];
  }
  for (const WaifuSO& t : list)
    if (t.WaifuID == id) return &t;
  return nullptr;
}

// Multiplier pairs are written in percent and returned as fractions, 5 becoming 0.05; additive
// pairs are returned as they stand. Without a template, or for an id it does not roll, the pair is
// empty.
WaifuBonusPair WaifuMain::GetBonusRange(int modifier, const WaifuSO* so) {
  if (so == nullptr || !so->Rolls(modifier)) return {};
  const WaifuBonusPair& p = so->pairs[static_cast<std::size_t>(modifier)];
  if (IsBonusAdditive(modifier)) return p;
  return {p.base / 100, p.increase / 100};
}

// Each limit is the first level of the next count: 24 gives two slots, 25 gives three, 500 gives
// six.
int WaifuMain::MaxBonuses(int ancestryLevel) {
  if (ancestryLevel < 25) return 2;
  if (ancestryLevel < 100) return 3;
  if (ancestryLevel < 300) return 4;
  if (ancestryLevel < 500) return 5;
  return 6;
}

// Only the first match goes, so an id listed twice can still be drawn once more. A missing item
// changes nothing.
void WaifuMain::RemoveOne(std::vector<int>& list, int item) {
  const auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

namespace {
// The bound is exclusive, and WordOf takes the first row that fits, so the rows must stay in
// ascending order. A rarity of exactly -5 falls in the second row, and everything from -1 up to 1
// shares one row.
struct RarityWord {
  double below;
  std::string_view waifu, slime;
};
constexpr RarityWord kRarityWords[] = {
    {-5, "Devilish", "Evil"},
    {-4, "Very Wild", "Feral"},
    {-3, "Wild", "Wild"},
    {-2, "Naughty", "Aggressive"},
    {-1, "Mischevious", "Mischevious"},
    {1, "Normal", "Mild"},
    {2, "Polite", "Calm"},
    {3, "Kind", "Friendly"},
    {4, "Compassionate", "Tame"},
    {5, "Loyal", "Loyal"},
};
// Null means 5 or more, for which the two callers supply their own top word.
const RarityWord* WordOf(double rarity) {
  for (const RarityWord& w : kRarityWords)
    if (rarity < w.below) return &w;
  return nullptr;
}
}  // namespace

std::string_view WaifuMain::RareToName(double rarity) {
  const RarityWord* w = WordOf(rarity);
  return w != nullptr ? w->waifu : "Angelic";
}

std::string_view WaifuMain::sRareToName(double rarity) {
  const RarityWord* w = WordOf(rarity);
  return w != nullptr ? w->slime : "Heroic";
}

// 1234.56 becomes 1235 and 123.456 becomes 123.5; values below 100, negative ones included, pass
// unchanged.
double WaifuMain::DecimalDecimator(double value) {
  if (value >= 1000) return cs::Round(value);
  if (value >= 100) return cs::Round(value, 1);
  return value;
}

std::string WaifuMain::RandomCondolence() {
  if (Condolences.empty()) return {};
  platform::IRandom& random = Rand != nullptr ? *Rand : *services().random;
  return Condolences[static_cast<std::size_t>(random.Range(0, static_cast<int>(Condolences.size())))];
}

// Replaces the slot without storing its former holder elsewhere, so a caller that wants to keep
// that one must place it first. Null empties the slot.
void WaifuMain::SetCurrentWaifu(std::shared_ptr<WaifuData> wd) {
  currentWaifu = std::move(wd);
  if (currentWaifu) {
    // A companion that lacks a stream gets its own fresh one, so its first want or level-up never finds none.
    if (!currentWaifu->randWant) currentWaifu->randWant = NewGenerator();
    if (!currentWaifu->randLevel) currentWaifu->randLevel = NewGenerator();
    if (!currentWaifu->Wants) currentWaifu->Wants = std::make_shared<WantsData>(WantsData{Wants::NONE, Wants::NONE});
  }
  // Runs for an empty slot too, so the text changes to the heading for no active companion.
  UpdateBonusDisplay();
}

// Stops at the first failure and puts the reason in why, which stays untouched on success. The
// pairing test must come first, since the loops after it dereference both arrays.
bool WaifuMain::Loadable(const WaifuData& wd, std::string& why) const {
  if (!wd.BonusIDs || !wd.BonusValue || wd.BonusIDs->size() != wd.BonusValue->size()) {
    why = "its bonus ids and values do not pair up";
    return false;
  }
  for (std::int32_t id : *wd.BonusIDs) {
    if (id < 0 || id >= kPointSlots) {
      why = "it holds the bonus id " + std::to_string(id) + ", outside 0 to " + std::to_string(kPointSlots - 1);
      return false;
    }
  }
  // One infinite or NaN value would spread through the companion's whole sum for that id.
  for (double v : *wd.BonusValue) {
    if (!std::isfinite(v)) {
      why = "a bonus value is not a finite number";
      return false;
    }
  }
  if (!std::isfinite(wd.Mood) || !std::isfinite(wd.Exp) || !std::isfinite(wd.Rarity)) {
    why = "its mood, experience or personality is not a finite number";
    return false;
  }
  if (GetWaifuTemplateByID(wd.WaifuSOID) == nullptr) {
    why = "there is no template " + std::to_string(wd.WaifuSOID);
    return false;
  }
  return true;
}

namespace {

// A saved list of last gifts held to what the game keeps: its count within its slots, no empty entries, the
// newest five.
void RepairLastGifts(WaifuData& wd) {
  if (!wd.LastGifts) return;
  NetList<WantsData>& saved = *wd.LastGifts;
  auto kept = std::make_shared<NetList<WantsData>>();
  // A saved count outside the list's slots is pulled back: 9 with a capacity of 5 reads 5 entries,
  // and -1 reads none.
  const std::int32_t count = std::max<std::int32_t>(0, std::min(saved.Count(), saved.Capacity()));
  for (std::int32_t k = 0; k < count; ++k)
    if (saved[k]) kept->Add(saved[k]);
  while (kept->Count() > 5) kept->RemoveAt(0);
  wd.LastGifts = std::move(kept);
}

}  // namespace

void WaifuMain::LoadCurrent() {
  // The slot is emptied first and refilled through SetCurrentWaifu, which also supplies missing
  // streams and wants and refreshes the bonus text.
  std::shared_ptr<WaifuData> saved = std::move(currentWaifu);
  std::string why;
  if (saved && !Loadable(*saved, why)) {
    DebugWindowManager::i()->LogWarning("The saved current slime was left out: " + why);
    saved = nullptr;
  }
  if (saved) {
    RepairLastGifts(*saved);
  }
  SetCurrentWaifu(std::move(saved));
}

// Keeps the order of the survivors and drops empty entries without a warning. Missing random
// streams are not made here; SetCurrentWaifu adds them once a companion becomes current.
void WaifuMain::LoadList(std::vector<std::shared_ptr<WaifuData>>& list) {
  std::vector<std::shared_ptr<WaifuData>> kept;
  for (std::shared_ptr<WaifuData>& w : list) {
    std::string why;
    if (!w) continue;
    if (!Loadable(*w, why)) {
      DebugWindowManager::i()->LogWarning("A saved slime was left out: " + why);
      continue;
    }
    RepairLastGifts(*w);
    if (!w->Wants) w->Wants = std::make_shared<WantsData>(WantsData{Wants::NONE, Wants::NONE});
    kept.push_back(std::move(w));
  }
  list = std::move(kept);
}

// The view may point into the template's own string, so copy it if it has to outlast the template
// list.
std::string_view WaifuMain::NameOf(const WaifuData& wd) const {
  const WaifuSO* so = TemplateOf(wd);
  if (so == nullptr) return "Slime";
  return waifuMode ? std::string_view(so->WaifuName) : std::string_view(so->sWaifuName);
}

std::string_view WaifuMain::RarityWordOf(const WaifuData& wd) const {
  return waifuMode ? RareToName(wd.Rarity) : sRareToName(wd.Rarity);
}

std::string WaifuMain::IconOf(const WaifuData& wd) const {
  if (const WaifuSO* so = TemplateOf(wd)) return so->Icon(waifuMode);
  return std::string(waifuMode ? WaifuSO::HaremIcon : WaifuSO::sHaremIcon);
}

}  // namespace vork
