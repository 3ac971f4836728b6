/*
 * Drives the growth of the current companion from a once-a-second clock and from a manual
 * injection of banked time. Start hooks the clock and the calls of other features, but only after
 * SetSceneReferences has found the managers the rules dereference. Each tick ages the companion,
 * lowers its mood, adds experience to it and to the shared training level, then lets the feeder
 * act. In the frozen challenges the seconds go into OfflineTime instead, which ExpInjection later
 * spends at the offline rates. Both paths share the same cost curves, rate functions and LevelUp.
 */
#include "companions/WaifuMain.h"

#include <algorithm>
#include <cmath>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementsWaifu.h"
#include "adventure/MinionMain.h"
#include "adventure/PetFighting.h"
#include "arena/ArenaBonus.h"
#include "arena/ArenaShop.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldHellSpiritShop.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "companions/AlchemyLab.h"
#include "companions/AutoFeeder.h"
#include "companions/SlimeLab.h"
#include "core/DebugWindowManager.h"
#include "core/GameManager.h"
#include "core/InfosPanel.h"
#include "core/NotificationManager.h"
#include "core/OpenCloseFeature.h"
#include "core/SecretCodeInput.h"
#include "core/Tutorial.h"
#include "core/base/ManagerLookup.h"
#include "darkness/DarknessMain.h"
#include "economy/PowerMana.h"
#include "fishing/CookingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "synergy/TributeShop.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"

namespace vork {
namespace {

constexpr double kMoodDay = 43200;         // seconds a full mood lasts untrained, at rarity 0
constexpr int kMaxLevelUpsAtOnce = 10000;  // level-ups one injection may catch up (the costs grow fast)

}  // namespace

// Must run before Start, and after the hub's own references are set: wired_ is worked out once
// here and not refreshed. SCI and IP are left out of the test, so code that uses them checks for
// null itself.
void WaifuMain::SetSceneReferences(const GameSceneManagers& m) {
  AutofeederGO = m.Get<AutoFeeder>();
  GM = m.Get<GameManager>();
  AW = m.Get<AchievementsWaifu>();
  NM = m.Get<NotificationManager>();
  SCI = m.Get<SecretCodeInput>();
  IP = m.Get<InfosPanel>();
  // The one test of the references: the rules below use them plainly (the hub's own are set with it).
  wired_ = AutofeederGO && GM && AW && NM && GM->AC && GM->SA && GM->SL && GM->SS && GM->TM && GM->PP && GM->PTO &&
           GM->ESS && GM->AS && GM->AB && GM->TRM && GM->TRS && GM->SYM && GM->POM && GM->DAM && GM->CM && GM->CLM &&
           GM->TTM && GM->BFHS && GM->DG && GM->PM && GM->GT && GM->FM && GM->AL && GM->OCF;
}

WaifuMain* WaifuMain::i() {
  static platform::Ref<WaifuMain> cache;
  return ManagerLookup::GetManager(cache, "WaifuMain");
}

void WaifuMain::Start() {
  Rand = services().random;
  for (const std::string& error : AuthoredWaifuTemplates().errors)
    DebugWindowManager::i()->LogError("Slime templates: " + error);
  // The skin and the want shop are set up even when the references are incomplete; the clock and
  // the calls from other features are not.
  SetWaifuMode(false);
  SetupWantShop();
  if (!wired_) return;
  InvokeRepeating("Tick", 1.0f, 1.0f, [this] { Tick(); });

  // The features that hand out companions and read the skin.
  GM->PTF->Calls.AddCompanion =
      platform::WeakCall(this, [](WaifuMain& wm, std::int32_t generateZone, std::int32_t templateId) {
        // A zone of 0 or more asks for a random drop, a negative one for the given template. The
        // values -1, -2 and -10 lie below the ranges that force bonus ids or a rarity, so both are
        // left to the roll.
        wm.AddWaifu(generateZone >= 0 ? wm.GenerateWaifu(generateZone) : wm.CreateWaifu(templateId, -1, -2, -10));
      });
  GM->TT->Calls.GiveFirstCompanion = platform::WeakCall(this, [](WaifuMain& wm) {
    wm.AddWaifu(wm.CreateWaifu(0, MANAREFILL, MANAPOWER, 4.5));
    wm.ShowHarem(wm.haremShown);
  });
  GM->OCF->Calls.WaifuMain.CloseSubPanels = platform::WeakCall(this, &WaifuMain::CloseSubPanels);
  if (SCI != nullptr) {
    SCI->Calls.WaifuMode = platform::WeakCall(this, [](WaifuMain& wm) { return wm.waifuMode; });
    SCI->Calls.SetWaifuMode = platform::WeakCall(this, &WaifuMain::SetWaifuMode);
  }
  if (IP != nullptr) IP->Calls.WaifuMode = platform::WeakCall(this, [](WaifuMain& wm) { return wm.waifuMode; });
  TryBind();
}

// Reads GM->AC without a test, so callers check wired_ first, as Tick does.
bool WaifuMain::Frozen() const {
  const std::int32_t c = GM->AC->CurrentChallenge;
  return c == challenges::kLearnToWalkAgain || c == challenges::kHardestChallengeEver;
}

// ---- the clock -------------------------------------------------------------------------------------------------

void WaifuMain::Tick() {
  if (!wired_) return;
  // Taken once for the whole tick, so training rises at most one level a second; a larger surplus
  // is worked off over the following ticks. The comparison is strict: experience equal to the cost
  // does not level yet.
  const double cost = AncestryLevelCost(AncestryLevel);
  if (Frozen()) {
    // A frozen second is banked for the injector; the companion neither ages nor loses mood.
    OfflineTime += 1;
    if (cost < AncestryExp) AncestryLevelUp();
    return;
  }
  const std::shared_ptr<WaifuData> keep = currentWaifu;  // the feeder below never swaps it, but holds it alive
  // At mood 0 or below the companion stops entirely: no age, no experience for itself or for
  // training, and no feeder check. Only a lift of its mood from elsewhere restarts it.
  if (keep && keep->Mood > 0) {
    WaifuData& w = *keep;
    w.AgeInTicks = cs::WrapAdd(w.AgeInTicks, 1);
    AW->WaifuAgeCurrent = std::max(AW->WaifuAgeCurrent, static_cast<double>(w.AgeInTicks));
    AncestryExp += AncestryXPPerSecond(cs::WrapAdd(w.Level, w.AncestryLevels), false);
    TotalTickTime += 1;
    // The mood before the loss is kept so that the notice goes out only on the tick that crosses
    // 0.75, the point below which the mood starts to weaken the bonuses.
    const double before = w.Mood;
    w.Mood -= MoodLossPerSecond(w, true);
    if (before > 0.75 && w.Mood <= 0.75) {
      NM->AddNotification(IconOf(w), std::string(waifuMode ? "Waifu: " : "Slime: ") + std::string(NameOf(w)),
                          waifuMode ? "I miss you.\n" : "Is getting hungry.\n", 300, 2, 0, false);
    }
    // A want is rolled only once the mood has dropped below 0.9, and an existing want stays until
    // a matching gift replaces it.
    if (w.Mood < 0.9 && (!w.Wants || w.Wants->WantType == Wants::NONE)) {
      if (!w.Wants) w.Wants = std::make_shared<WantsData>(WantsData{Wants::NONE, Wants::NONE});
      Wants::Randomize(*w.Wants, *w.randWant, GM->PetStage, GM->ESS->RemoveSlimeWantFish == 1);
    }
    w.Exp += WaifuXPPerSecond(false);
    if (w.Exp > WaifuLevelCost(w.Level)) LevelUp();
    // The feeder runs between the mood loss and the test for 0, so a gift it gives can still
    // prevent the unhappy notice below.
    AutoFeederCheck();
    if (w.Mood <= 0) {
      NM->AddNotification(NM->BrokenHeartSprite, std::string(NameOf(w)) + (waifuMode ? " is so unhappy." : " angry."),
                          waifuMode ? "It might be time to say good bye."
                                    : "It might be time to recycle that slime, it's getting dangerous.",
                          3600, 2, 0, false);
    }
  }
  if (cost < AncestryExp) AncestryLevelUp();
}

// ---- levels ----------------------------------------------------------------------------------------------------

double WaifuMain::WaifuLevelCost(int level) {
  // Level 10 costs 32250. From 30 the base is raised to a growing power that starts at exactly 1,
  // so the curve has no jump there: level 130 has base 419250 and exponent 1.5, about 271 million.
  // The second power, from 200, joins in the same way.
  const double base = 3225.0 * level;
  if (level < 30) return base;
  const double mid = std::pow(base, (level - 30) / 200.0 + 1);
  if (level < 200) return mid;
  return std::pow(mid, (level - 200) / 500.0 + 1);
}

double WaifuMain::AncestryLevelCost(int level) {
  const double base = 85885.0 * level;
  return level < 50 ? base : std::pow(base, (level - 50) / 200.0 + 1);
}

// Does not test the experience; callers do. The cost is taken at the old level, so it must come
// off before Level rises, and any surplus carries over to the next level.
void WaifuMain::LevelUp() {
  if (!currentWaifu) return;
  WaifuData& w = *currentWaifu;
  w.Exp -= WaifuLevelCost(w.Level);
  w.Level = cs::WrapAdd(w.Level, 1);
  const std::int32_t shown = cs::WrapAdd(w.Level, w.AncestryLevels);
  AW->WaifuHighestLevelCurrent = std::max(AW->WaifuHighestLevelCurrent, static_cast<double>(shown));
  const WaifuSO* so = TemplateOf(w);
  if (w.BonusIDs && w.BonusValue) {
    // Only slots present in both arrays grow, so lists of unequal length are not read past their
    // end.
    const std::size_t slots = std::min(w.BonusIDs->size(), w.BonusValue->size());
    for (std::size_t k = 0; k < slots; ++k) {
      // Each slot takes its own draw from the companion's generator. A draw of 0.5 gives 0.48, so
      // with an increase of 2 at shown level 10 the slot gains 9.6.
      const double u = w.randLevel->NextDouble();
      (*w.BonusValue)[k] += (u * 0.36 + 0.3) * GetBonusRange((*w.BonusIDs)[k], so).increase * shown;
    }
  }
  // The personality goal shifts the rarity by 0.1 a level, held within -6 and 6. That keeps
  // RarityMod between 1.6 and 0.4, so the mood loss derived from it does not reach zero or change
  // sign.
  if (w.PersonalityGoal == -1) w.Rarity = std::max(-6.0, w.Rarity - 0.1);
  if (w.PersonalityGoal == 1) w.Rarity = std::min(6.0, w.Rarity + 0.1);
  NotifyLevel(w);
}

void WaifuMain::NotifyLevel(const WaifuData& w) {
  NM->AddNotification(IconOf(w), NameOf(w),
                      "Has Reached level " + std::to_string(cs::WrapAdd(w.Level, w.AncestryLevels)), 300, 2, 0, false);
}

void WaifuMain::AncestryLevelUp() {
  AncestryExp -= AncestryLevelCost(AncestryLevel);
  AncestryLevel = cs::WrapAdd(AncestryLevel, 1);
  AW->GenealogyLevelCurrent = AncestryLevel;
  // Training can level with no companion in the slot, so the icon falls back to the general one of
  // the present skin.
  const std::string icon =
      currentWaifu ? IconOf(*currentWaifu) : std::string(waifuMode ? WaifuSO::HaremIcon : WaifuSO::sHaremIcon);
  NM->AddNotification(icon, waifuMode ? "Genealogy Level" : "Training Level",
                      "Level " + std::to_string(AncestryLevel) + " Reached", 3600, 2, 0, false);
}

// ---- experience rates ------------------------------------------------------------------------------------------

double WaifuMain::TrainingExpMod(int level) {
  switch (level) {
    case 1: return 1.5;
    case 2: return 2;
    case 3: return 3;
    default: return 1;
  }
}

// Mood loss grows faster than the experience gain of TrainingExpMod: over one full mood, levels 1,
// 2 and 3 yield 0.75, 0.67 and 0.5 times the untrained experience.
double WaifuMain::TrainingMoodMod(int level) {
  switch (level) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 6;
    default: return 1;
  }
}

// With pill factor 1, no trophies, rarity 0 and training level 1 the loss is 2/43200 a second, so
// a full mood lasts 21600 seconds. The injector passes false and so pays the loss without the
// trophies' easing.
double WaifuMain::MoodLossPerSecond(const WaifuData& wd, bool withTrophies) const {
  const double factor = TrainingMoodMod(wd.AggressiveTrainingLevel);
  const double pill = GM->SS->SoulLovePillBonus;
  if (!withTrophies) return RarityMod(wd.Rarity) * (factor * pill) / kMoodDay;
  const TrophyMain& tm = *GM->TM;
  return RarityMod(wd.Rarity) * (factor * pill * (1 - (tm.SlimeMood5Bonus + tm.SlimeMood15Bonus))) / kMoodDay;
}

// Grows with the square root of the shown level, so level 100 gives 10 a second before the
// multipliers. The offline flag only chooses which cooking buff applies.
double WaifuMain::AncestryXPPerSecond(int levels, bool offline) const {
  const CookingMain& cm = *GM->CM;
  return std::sqrt(static_cast<double>(levels)) * (1 + GM->TTM->AnimistTrainingExpBonus) *
         (1 + GM->AS->ATTrainingExp / 50) * std::pow(1.05, GM->TRS->TSTrainingExp) * (1 + GM->AB->ABTrainingExpBonus) *
         (1 + GM->TM->TrainingExp10Bonus + GM->TM->TrainingExp25Bonus) * GM->AL->GetBonusValue(GENEALOGYEXP, false) *
         (1 + GM->BFHS->HellSpiritUpgradeAncestryExpLevel / 20) * (1 + (offline ? cm.Line20Buffb : cm.Line20Buff)) *
         (1 + cm.Row7Perma) * std::pow(1.005, GM->TRM->ComosTrainingLevel);
}

double WaifuMain::WaifuXPPerSecond(bool offlineTime) const {
  const TrophyMain& tm = *GM->TM;
  const CookingMain& cm = *GM->CM;
  const SynergyMain& sym = *GM->SYM;
  const TributeMain& trm = *GM->TRM;
  const SoulShop& ss = *GM->SS;
  // Without a companion the training factor is neutral, so the rate can still be asked for.
  const double t = currentWaifu ? TrainingExpMod(currentWaifu->AggressiveTrainingLevel) : 1;
  const double p = GM->PP->SlimeExpPerk;
  // The perk grows quadratically: 4 points give 1 + 4 * 5 / 200, a factor of 1.1.
  const double a = t * (1 + tm.SlimeExp10Bonus) * (1 + tm.SlimeExp25Bonus) *
                   GM->AL->GetBonusValue(SLIMEEXP, offlineTime) * (1 + sym.Layer19Bonus) * (1 + p * (p + 1) / 200);
  // The slime dungeon's bonus, scaled like every dungeon bonus.
  double scaled = GM->DG->SlimesExpBonus / 100 * (1 + GM->PTO->AdventureSaveLevel / 20) *
                  (1 + GM->POM->PowerV2DungeonBonusesPermanent / 100) * (1 + sym.Layer13Bonus) *
                  (1 + GM->AB->ABDungeonBonuses) * (1 + GM->DAM->DungeonBonusAGLevel / 20);
  if (!offlineTime) scaled *= 1 + cm.SRow3Buff;
  scaled = scaled * (1 + cm.SRow3Perma) * (1 + GM->CLM->CultistDungeonBonusBonus) *
           std::pow(1.0025, trm.RomosDungeonBonusesLevel) * std::pow(1.01, trm.RomosSlimeExpLevel);
  const double d = 1 + scaled;
  double e = a;
  // The companion bonus counts only in the live rate, as does the SRow3Buff above.
  if (!offlineTime) e *= GetBonusMultiMood(SLIMEEXP, false);
  e = e * (1 + GM->CLM->AnimistSlimeExpBonus) * (1 + GM->SL->SliExpBonus) * (1 + GM->PM->PullWaifuExp / 100) *
      (1 + cm.Line19Buff) * (1 + cm.Row7Perma) * GM->POM->SlimesExpBonus * d;
  // The soul shop's slime bonus is applied to every live rate, but offline only with offline pots
  // on and at least one second of the pot left.
  if (!offlineTime) return e * ss.SoulSlimesTimeBonus;
  return ss.OfflinePots == 1 && ss.SoulSlimesTime >= 1 ? e * ss.SoulSlimesTimeBonus : e;
}

// ---- gifts, training and personality ---------------------------------------------------------------------------

double WaifuMain::GetWantsBenefit(const WaifuData& wd, const WantsData& gift) {
  const int wantType = wd.Wants ? wd.Wants->WantType : Wants::NONE;
  if (gift.WantType == wantType) {
    const int specific = wd.Wants->WantSpecific;
    // A specific of -1 accepts any gift of the wanted kind; the right kind with the wrong specific
    // still earns 0.9.
    return specific == -1 || specific == gift.WantSpecific ? 1 : 0.9;
  }
  int repeats = 0;
  if (wd.LastGifts) {
    const NetList<WantsData>& last = *wd.LastGifts;
    for (std::int32_t k = 0; k < std::min(last.Count(), last.Capacity()); ++k)
      if (last[k] && last[k]->WantType == gift.WantType) ++repeats;
  }
  // Unwanted gifts lose 0.1 for each one of the same kind among the last gifts: two repeats give
  // 0.65. As ApplyWant keeps five entries, the value bottoms out at 0.35.
  return 0.85 - 0.1 * repeats;
}

void WaifuMain::ApplyWant(WaifuData& wd, const WantsData& gift) {
  // Must be worked out first: the steps below replace the want and add this gift to the list, and
  // both would change the result.
  const double benefit = GetWantsBenefit(wd, gift);
  if (wd.Wants && gift.WantType == wd.Wants->WantType) {
    if (!wd.randWant) wd.randWant = NewGenerator();
    Wants::Randomize(*wd.Wants, *wd.randWant, GM->PetStage, GM->ESS->RemoveSlimeWantFish == 1);
  }
  // A perfect gift lifts the mood by 0.25, an unwanted one with two repeats by 0.1625; the mood
  // stops at 1.
  wd.Mood = std::min(1.0, wd.Mood + 0.25 * benefit);
  if (!wd.LastGifts) wd.LastGifts = std::make_shared<NetList<WantsData>>();
  NetList<WantsData>& last = *wd.LastGifts;
  last.Add(std::make_shared<WantsData>(gift));
  if (last.Count() > 5) last.RemoveAt(0);
}

bool WaifuMain::TrainingOpen(int level) const {
  return currentWaifu != nullptr && currentWaifu->AggressiveTrainingLevel < level;
}

// Only prepares the confirmation box and leaves the training level as it is. The requested level
// waits in dismissingId, which the box also uses for companion ids; ToAcademy tells the cases
// apart.
void WaifuMain::SetTraining(int level) {
  if (!TrainingOpen(level)) return;
  static constexpr const char* kExp[4] = {"1x", "1.5x", "2x", "3x"};
  static constexpr const char* kMood[4] = {"1x", "2x", "3x", "6x"};
  const int k = level >= 0 && level <= 3 ? level : 0;
  ConfirmMessage = std::string(
                       "<size=25><color=red>Permanent setting.</size></color>\n\nSetting this will increase slime exp "
                       "by ") +
                   kExp[k] + "\nand increase mood change by " + kMood[k];
  dismissingId = level;
  ToAcademy = CONFIRMAGGRESSIVETRAINING;
  confirmShown = true;
}

// Both toggles write the same field, so choosing one goal replaces the other, and pressing the
// active one returns to 0.
void WaifuMain::ToggleAngel() {
  if (currentWaifu) currentWaifu->PersonalityGoal = currentWaifu->PersonalityGoal == 1 ? 0 : 1;
}

void WaifuMain::ToggleDevil() {
  if (currentWaifu) currentWaifu->PersonalityGoal = currentWaifu->PersonalityGoal == -1 ? 0 : -1;
}

// ---- the experience injector -----------------------------------------------------------------------------------

double WaifuMain::OfflineTimeToUse() const {
  if (!currentWaifu) return 0;
  const WaifuData& w = *currentWaifu;
  const double rate = WaifuXPPerSecond(true);
  const double loss = MoodLossPerSecond(w, false);
  // Unlike InjectionSeconds, this holds to the fixed hour and ignores how long the pot lasts.
  return std::min({OfflineTime, w.Mood / loss, (WaifuLevelCost(w.Level) - w.Exp) / rate + 1, 3600.0});
}

// The s of an injection: the banked time, as far as the mood lasts and the level needs, within the potion's cap.
double WaifuMain::InjectionSeconds() const {
  if (!wired_ || !currentWaifu) return 0;
  const WaifuData& w = *currentWaifu;
  const SoulShop& ss = *GM->SS;
  const double rate = WaifuXPPerSecond(true);
  const bool potion = ss.OfflinePots == 1 && ss.SoulSlimesTime >= 1;
  // While the pot counts, the offline rate includes its bonus, so the step may not be longer than
  // the pot's remaining seconds.
  const double cap = potion ? std::min(3600.0, static_cast<double>(ss.SoulSlimesTime)) : 3600.0;
  const double loss = MoodLossPerSecond(w, false);
  // The extra second is there because levelling needs more than the cost: 500 missing experience
  // at 10 a second gives 51 seconds and 510 experience. If the experience is already well past the
  // cost, this term turns negative and no time is spent.
  return std::min({OfflineTime, w.Mood / loss, (WaifuLevelCost(w.Level) - w.Exp) / rate + 1, cap});
}

bool WaifuMain::InjectionActs() const {
  if (!wired_ || !currentWaifu) return false;
  return currentWaifu->Exp > WaifuLevelCost(currentWaifu->Level) || InjectionSeconds() > 0;
}

// Spends banked time in one step of s seconds: experience and training experience at their offline rates, the
// mood at the untrophied loss. The levels the experience already covers are taken first, even with no time.
// The slime pot loses half the seconds spent whether or not offline pots are on; a pot taken below 1 is set
// back to 0 by the soul shop's next second.
void WaifuMain::ExpInjection() {
  if (!InjectionActs()) return;
  const std::shared_ptr<WaifuData> keep = currentWaifu;
  WaifuData& w = *keep;
  SoulShop& ss = *GM->SS;
  // Rates, loss and seconds are all fixed before the level-ups below, which change the level and
  // possibly the rarity they depend on.
  const double rate = WaifuXPPerSecond(true);
  const double trate = AncestryXPPerSecond(cs::WrapAdd(w.Level, w.AncestryLevels), true);
  const double loss = MoodLossPerSecond(w, false);
  const double s = InjectionSeconds();
  for (int k = 0; k < kMaxLevelUpsAtOnce && w.Exp > WaifuLevelCost(w.Level); ++k) LevelUp();
  // Written as a negation so that a NaN is turned away along with zero and negative values.
  if (!(s > 0)) return;
  w.Exp += rate * s;
  AncestryExp += trate * s;
  OfflineTime -= s;
  // The half is rounded up, so 601 seconds take 301 from the pot and even a fraction of a second
  // takes 1.
  ss.SoulSlimesTime = cs::WrapSub(ss.SoulSlimesTime, static_cast<std::int32_t>(std::ceil(s / 2)));
  w.Mood -= loss * s;
  if (w.Exp > WaifuLevelCost(w.Level)) LevelUp();
  // One injection can use up to an hour of mood at once, so the feeder is asked right away instead
  // of at the next tick.
  AutoFeederCheck();
}

}  // namespace vork
