/*
 * Runs twelve dungeons under one set of rules: placed shadows take hit points off once a second,
 * and a dungeon at zero or below clears its floor, raises its bonus and gets the next floor's hit
 * points. What differs sits in kRows, whose member pointers lead from a position to that dungeon's
 * saved fields. Update drives the clocks: AttackDamage hits, then DungeonStates clears floors
 * through ClearFloor and refreshes Display, which the binding writes to the screen. Shadows are
 * counted in three places, the free count, each dungeon's own and InvestedShadow, and a move must
 * change all three. The automatic choice sends every shadow to the dungeon that would clear
 * soonest.
 */
#include "battle/Dungeon.h"

#include <algorithm>
#include <cmath>

#include "achievements/AchievementBattle.h"
#include "achievements/AchievementsWaifu.h"
#include "achievements/BattlefieldAchievements.h"
#include "achievements/GathCraftAchievement.h"
#include "achievements/TrainingAchievement.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "arena/ArenaShop.h"
#include "battle/DungeonPanel.h"
#include "battle/DungeonTexts.h"
#include "battle/Fighting.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "conjuring/CrappisSpell.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/SettingOnOff.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "darkness/DarknessMain.h"
#include "economy/PowerMana.h"
#include "economy/ReclaimMana.h"
#include "economy/TransferRule.h"
#include "fishing/CookingMain.h"
#include "fishing/FishingMain.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ReincarnationBonus.h"
#include "shops/DumpResMain.h"
#include "shops/EventShop.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"

namespace vork {
namespace {

enum class Group : std::uint8_t { A, B, C };  // the order and rewards of a floor clear

// The saved fields of one dungeon.
struct Fields {
  // Pointers to members, not to data: the table stays constexpr and is applied to an instance with
  // this->*.
  BigValue Dungeon::*current;
  BigValue Dungeon::*max;
  double Dungeon::*floor;
  double Dungeon::*shadow;
  double Dungeon::*bonus;
};
// What a clear adds to the bonus: perClear, times the floor just cleared when byFloor.
struct ClearBonus {
  // ByFloor(5) adds 35 for clearing floor 7, while Each(5) adds 5 whatever the floor.
  double perClear;
  bool byFloor;
};
// The maximum hit points of floor F: ((F - 1) × (F + a) × k) ^ (F / d1 + 1), raised once more to
// ((F - T) / d2 + 1) past floor T.
struct Law {
  double a, k, T, d1, d2;
};

// What differs between the twelve dungeons; their texts are DungeonTexts.cpp's.
struct Row {
  int position;
  Group group;
  // Needed as its own number because the law cannot give floor 1: its factor F - 1 is 0 there.
  double initialHP;
  bool startsAtHundred;  // the start step writes bonus 100 (the first eight)
  ClearBonus bonus;
  Law law;
  bool multiplied;  // the reward label shows the bonus times the dungeon bonus multiplier, once it applies
  Fields fields;
};

constexpr ClearBonus Each(double perClear) { return {perClear, false}; }
constexpr ClearBonus ByFloor(double perClear) { return {perClear, true}; }
// Names for the two flags of a row, so that the table below does not show bare true and false.
constexpr bool kAtHundred = true, kAtStart = false;
constexpr bool kMultiplied = true, kAsIs = false;

using D = Dungeon;
// Each row: position, the clear's group, the first floor's hit points, the start bonus, the bonus per clear,
// the floor law and the reward label's form; below it the saved fields.
// clang-format off
constexpr std::array<Row, Dungeon::kCount> kRows{{
    {D::ATTACKDG, Group::A, 1e6, kAtHundred, ByFloor(5), Law{2, 1e6, 150, 250, 200}, kMultiplied,
     {&D::AttackCurrentHPBD, &D::AttackMaxHPBD, &D::AttackFloor, &D::AttackShadow, &D::AttackBonus}},
    {D::MANADG, Group::B, 3e6, kAtHundred, Each(5), Law{3, 3e6, 150, 250, 75}, kMultiplied,
     {&D::ManaCurrentHPBD, &D::ManaMaxHPBD, &D::ManaFloor, &D::ManaShadow, &D::ManaBonus}},
    {D::CONJURINGDG, Group::B, 1e7, kAtHundred, Each(1), Law{1, 4e6, 75, 150, 25}, kAsIs,
     {&D::ConjuringCurrentHPBD, &D::ConjuringMaxHPBD, &D::ConjuringFloor, &D::ConjuringShadow, &D::ConjuringBonus}},
    {D::GOLDEXPDG, Group::B, 1e6, kAtHundred, Each(2.5), Law{3, 1e6, 100, 250, 75}, kMultiplied,
     {&D::GoldExpCurrentHPBD, &D::GoldExpMaxHPBD, &D::GoldExpFloor, &D::GoldExpShadow, &D::GoldExpBonus}},
    {D::SLAVESDG, Group::B, 3e6, kAtHundred, ByFloor(5), Law{3, 3e6, 100, 250, 150}, kMultiplied,
     {&D::SlaveCurrentHPBD, &D::SlaveMaxHPBD, &D::SlaveFloor, &D::SlaveShadow, &D::SlaveBonus}},
    {D::ESSENCEDG, Group::B, 2.5e6, kAtHundred, ByFloor(5), Law{3, 2.5e6, 100, 250, 100}, kMultiplied,
     {&D::EssenceCurrentHPBD, &D::EssenceMaxHPBD, &D::EssenceFloor, &D::EssenceShadow, &D::EssenceBonus}},
    {D::GATHERINGDG, Group::C, 2e7, kAtHundred, Each(2), Law{1, 2e7, 75, 250, 50}, kAsIs,
     {&D::GatheringCurrentHPBD, &D::GatheringMaxHPBD, &D::GatheringFloor, &D::GatheringShadow, &D::GatheringBonus}},
    {D::REINCARNATIONDG, Group::B, 5e7, kAtHundred, Each(2.5), Law{1, 5e7, 75, 250, 50}, kMultiplied,
     {&D::ReincarnationCurrentHPBD, &D::ReincarnationMaxHPBD,
      &D::ReincarnationFloor, &D::ReincarnationShadow, &D::ReincarnationBonus}},
    {D::SPIRITDG, Group::B, 2.5e7, kAtStart, Each(2), Law{1, 2.5e7, 75, 250, 25}, kAsIs,
     {&D::SpiritusCurrentHPBD, &D::SpiritusMaxHPBD, &D::SpiritusFloor, &D::SpiritusShadow, &D::SpiritusBonus}},
    {D::BATTLEFIELDDG, Group::C, 1e8, kAtStart, Each(2), Law{1, 2.5e7, 100, 250, 100}, kMultiplied,
     {&D::BattlefieldDCurrentHPBD, &D::BattlefieldDMaxHPBD,
      &D::BattlefieldFloor, &D::BattlefieldShadow, &D::BattlefieldBonus}},
    {D::FISHINGDG, Group::C, 2.5e8, kAtStart, Each(1), Law{1, 2.5e8, 25, 150, 25}, kAsIs,
     {&D::FishingCurrentHPBD, &D::FishingMaxHPBD, &D::FishingFloor, &D::FishingShadow, &D::FishingBonus}},
    {D::SLIMESDG, Group::C, 2e14, kAtStart, Each(1), Law{1, 2e14, 100, 150, 100}, kMultiplied,
     {&D::SlimesExpCurrentHPBD, &D::SlimesExpMaxHPBD, &D::SlimesExpFloor, &D::SlimesExpShadow, &D::SlimesExpBonus}},
}};
// clang-format on

constexpr bool RowsInOrder() {
  // The accessors index kRows by position without a search, so a row out of place would read and
  // write another dungeon's fields. A row left off the end would be filled with zeros, and its
  // position 0 would fail this check as well.
  for (int p = 0; p < Dungeon::kCount; ++p)
    if (kRows[static_cast<std::size_t>(p)].position != p) return false;
  return true;
}
static_assert(RowsInOrder(), "one row per dungeon, at its position");

// What a clear from `floor` adds to the bonus; the reward label shows the same number.
double ClearGain(const Row& r, double floor) { return r.bonus.byFloor ? r.bonus.perClear * floor : r.bonus.perClear; }

using challenges::kDeepAndDark;
using challenges::kHardestChallengeEver;
using challenges::kLearnToWalkAgain;

bool InChallenge(std::int32_t current, std::initializer_list<std::int32_t> set) {
  for (std::int32_t c : set)
    if (current == c) return true;
  return false;
}

}  // namespace

Dungeon::Dungeon() = default;

// Keeps a copy of the scene's managers for the lookups in DamageSource and DamageBonus. GM can
// stay null, in which case Start and Update do nothing.
void Dungeon::SetSceneReferences(const GameSceneManagers& m) {
  m_ = m;
  GM = m.Get<GameManager>();
}

// The five accessors return references into the saved fields, so assigning to them changes the
// save data. They do not check p: callers pass 0 to kCount - 1.
BigValue& Dungeon::CurrentHP(int p) { return this->*kRows[p].fields.current; }
BigValue& Dungeon::MaxHP(int p) { return this->*kRows[p].fields.max; }
double& Dungeon::Floor(int p) { return this->*kRows[p].fields.floor; }
double& Dungeon::Shadow(int p) { return this->*kRows[p].fields.shadow; }
double& Dungeon::Bonus(int p) { return this->*kRows[p].fields.bonus; }

// Sets every dungeon to floor 1 with full hit points, so values loaded before this runs would be
// lost.
void Dungeon::Start() {
  if (GM == nullptr) return;
  // The choice is also repeated on a timer, first after 1 second and then every 60, since the
  // quantities behind the damage change between floor clears.
  InvokeRepeating("AutoDungeon", 1, 60, [this] { AutoDungeon(); });
  // The settings' switch runs the automatic choice at once when it turns it on.
  if (GM->SOO != nullptr) {
    GM->SOO->Calls.AutoDungeon = platform::WeakCall(this, &Dungeon::AutoDungeon);
  }
  for (int p = 0; p < kCount; ++p) {
    const Row& r = kRows[p];
    Floor(p) = 1;
    CurrentHP(p) = BigValue(r.initialHP);
    MaxHP(p) = BigValue(r.initialHP);
    // The last four dungeons keep the shadow and bonus their fields already hold.
    if (r.startsAtHundred) {
      Shadow(p) = 0;
      Bonus(p) = 100;
    }
    HPSlider[p] = 1;
    Display.Dungeons[p].HPSlider = 1;
  }
  TryBind();
}

// Puts one dungeon back on floor 1 with full hit points. Its placed shadows stay, so hits go on at
// the next tick, and that tick also brings the slider up to date.
void Dungeon::RestartForChallenge(int position) {
  const Row& r = kRows[static_cast<std::size_t>(position)];
  Floor(position) = 1;
  MaxHP(position) = BigValue(r.initialHP);
  CurrentHP(position) = BigValue(r.initialHP);
  Bonus(position) = position == SPIRITDG ? 0 : 100;
}

// Two clocks run side by side: damage each second, and a refresh every 0.2 seconds with the panel
// open or every 5 with it closed. The period is subtracted rather than the clock set to zero, so
// the remainder is kept. A frame takes at most one step of each, so a 2.5 second frame deals one
// hit and leaves 1.5 seconds for the frames after it.
void Dungeon::Update(float deltaTime) {
  if (GM == nullptr) return;
  DeltaDungeon += deltaTime;
  DeltaAttack += deltaTime;
  const bool open = PanelOpen();
  if (DeltaAttack >= 1.0f) {
    DeltaAttack -= 1.0f;
    AttackDamage();
  }
  const float period = open ? 0.2f : 5.0f;
  if (DeltaDungeon >= period) {
    DeltaDungeon -= period;
    DungeonStates();
  }
  if (binding_ && open) {
    // Shared by all the buttons of this frame: the answer of StatesDue depends on neither the
    // dungeon nor the direction, and it costs a full copy of the display, so it is worked out at
    // most once and only if a button needs it.
    std::optional<bool> due;
    for (int p = 0; p < kCount; ++p) {
      DungeonDisplay::Entry& e = Display.Dungeons[p];
      e.CanAdd = CanMove(p, true, due);
      e.CanLower = CanMove(p, false, due);
      e.AddWhy = e.CanAdd ? std::string_view() : WhyNot(p, true);
      e.LowerWhy = e.CanLower ? std::string_view() : WhyNot(p, false);
    }
    binding_->Write(Display);
  }
}

bool Dungeon::PanelOpen() const { return GM != nullptr && GM->TabShown && GM->TabShown(HubTab::DungeonFeature); }

// A missing array, or one too short to reach p, counts as taking part; a nonzero entry means left
// out.
bool Dungeon::LeftOut(int p) const {
  return DungeonAutoToggle && static_cast<std::size_t>(p) < DungeonAutoToggle->size() && (*DungeonAutoToggle)[p] != 0;
}

bool Dungeon::TabUnlocked(double powerPerTick) { return PowerMana::TabUnlocked(powerPerTick); }

// Reads through GM and its managers without a check, so GM must be set. Attack and Mana are open
// from the start, and a position outside the table counts as locked.
bool Dungeon::Unlocked(int p) const {
  const AcceptChallenge& ac = *GM->AC;
  switch (p) {
    case CONJURINGDG: return ac.Challenge4Completion >= 1;
    case GOLDEXPDG: return ac.FirstStepCompletion >= 1;
    case SLAVESDG: return ac.Challenge3Completion >= 1;
    case ESSENCEDG: return GM->ESS->ExpSpecialDungeon1 >= 1;
    case GATHERINGDG: return ac.Challenge7Completion >= 1;
    case REINCARNATIONDG: return ac.Challenge6Completion >= 1;
    case SPIRITDG: return ac.Challenge8Completion >= 1;
    case BATTLEFIELDDG: return GM->PP->DunPerkI >= 1;
    case FISHINGDG: return GM->ESS->ExpSpecialDungeon2 >= 1;
    case SLIMESDG: return GM->AL->USlimeDungeon >= 1;
    default: return p == ATTACKDG || p == MANADG;
  }
}

// Mirrors the cases of Unlocked: a changed condition there needs its text changed here. The two
// dungeons that are never locked get an empty text.
std::string Dungeon::LockReason(int p) {
  const auto challenge = [](int id) { return "Complete Challenge " + std::to_string(id) + " to unlock"; };
  switch (p) {
    case CONJURINGDG: return challenge(challenges::kNoConjuring);
    case GOLDEXPDG: return challenge(challenges::kFirstStep);
    case SLAVESDG: return challenge(challenges::kSlavesMaster);
    case ESSENCEDG:
    case FISHINGDG: return "Buy it in the Exp Shop's specials to unlock";
    case GATHERINGDG: return challenge(challenges::kFarmerLife);
    case REINCARNATIONDG: return challenge(challenges::kTimeLoop);
    case SPIRITDG: return challenge(challenges::kInSpiritus);
    case BATTLEFIELDDG: return "Buy its perk in the Plaza to unlock";
    case SLIMESDG: return "Make it in the Alchemy Lab to unlock";
    default: return {};
  }
}

// ---- damage ---------------------------------------------------------------------------------------------

BigValue Dungeon::DamageSource(int p) const {
  // The damage of one shadow before the shared bonus. Each dungeon draws on a different quantity
  // of the player's, so progress elsewhere speeds up one particular dungeon.
  const GameManager& gm = *GM;
  BigValue q;
  switch (p) {
    case ATTACKDG: q = gm.TrainingDamageBD + gm.TrainingDefenseBD; break;
    case MANADG: q = gm.ManaPerTickBD + gm.ManaPowerBD; break;
    case CONJURINGDG: q = BigValue(gm.ConjuringTotalLevel); break;
    case GOLDEXPDG: q = gm.FT->MonsterGoldRewardBD + gm.FT->MonsterExpRewardBD; break;
    case SLAVESDG: q = BigValue(gm.TotalSlaves); break;
    case ESSENCEDG: q = BigValue(gm.TotalPower); break;
    case GATHERINGDG: q = BigValue(m_.Get<GathCraftAchievement>()->GatheringTotalRessCurrent); break;
    // The bonus counts from 100, so a bonus of exactly 100 leaves 0 here and the dungeon takes no
    // damage.
    case REINCARNATIONDG: q = m_.Get<vork::ReincarnationBonus>()->ReincarnateBonusBD - BigValue(100); break;
    case SPIRITDG: q = BigValue(gm.PowerLimit); break;
    case BATTLEFIELDDG: q = gm.BFA->BattlefieldHighestAtkCurrentBD; break;
    case FISHINGDG: q = BigValue(gm.FM->WeightTotal); break;
    case SLIMESDG: q = BigValue(m_.Get<AchievementsWaifu>()->WaifuAgeCurrent); break;
    default: return BigValue();
  }
  // A quantity of 0 or less has no fifth root to speak of: such a dungeon takes no damage (a reincarnation
  // bonus below 100 would otherwise turn the hit points into a value that is not a number).
  if (!(q > BigValue(0))) return BigValue();
  // This is the fifth root of q times 10^0.7, about 5.01. A quantity of 1e10 gives 10^2.7, about
  // 501 per shadow, and about 251 in the Attack dungeon, which gets half.
  BigValue source = Pow(BigValue(10), Log10(q) / 5 + 0.7);
  return p == ATTACKDG ? source / BigValue(2) : source;
}

// The multiplier shared by all dungeons, with the reincarnation bonus divided by 100 so that 100
// counts as 1. The flag forChoice matters only in the challenge branch.
BigValue Dungeon::DamageBonus(bool forChoice) const {
  const GameManager& gm = *GM;
  const TrophyMain& tm = *gm.TM;
  const BigValue reinc = m_.Get<vork::ReincarnationBonus>()->ReincarnateBonusBD / BigValue(100);
  const double trophies = static_cast<double>(gm.ACB->AchievementTrophy);
  const double events = static_cast<double>(gm.EVS->EventPointBonus);
  const double crappis = gm.CS->CrappisPower;
  const double yoga = gm.SS->SoulYogaTimeBonus;
  // This challenge leaves many bonuses out and weakens the trophies: 4000 of them give a factor of
  // 1.05 here, against 2 in the normal case below.
  if (gm.AC->CurrentChallenge == challenges::kHardestChallengeEver) {
    // The choice takes three trophy factors more than the damage does. They apply to every dungeon
    // alike, so they change the estimated times and not which dungeon comes first.
    double p = forChoice ? (tm.Dungeon15Bonus + 1) * (tm.Dungeon50Bonus + 1) * (tm.SpellGoldExpDung50Bonus * 0.5 + 1) *
                               (tm.SpellGoldExpDung150Bonus * 1.5 + 1) * gm.POM->PowerDungeonCurrent / 100 *
                               gm.POM->PowerDungeonPermanent / 100 * crappis / 100
                         : (tm.Dungeon15Bonus + 1) * gm.POM->PowerDungeonCurrent / 100 * gm.POM->PowerDungeonPermanent /
                               100 * crappis / 100;
    BigValue v = BigValue(p) * reinc;
    v *= BigValue(trophies / 80000 + 1);
    v *= BigValue(events / 50 + 1);
    v *= BigValue(yoga);
    return v;
  }
  const double p = (tm.Dungeon15Bonus + 1) * (tm.Dungeon50Bonus + 1) * (tm.SpellGoldExpDung50Bonus * 0.5 + 1) *
                   (tm.SpellGoldExpDung150Bonus * 1.5 + 1) * gm.POM->PowerDungeonCurrent / 100 *
                   gm.POM->PowerDungeonPermanent / 100 * crappis / 100 * (gm.PM->PullDungeonDamage + 100) / 100 *
                   gm.WM->GetBonusMultiMood(WaifuMain::DUNGEONDAMAGE, false) *
                   gm.AL->GetBonusValue(WaifuMain::DUNGEONDAMAGE, false);
  const PlazaPrestige& pp = *gm.PP;
  BigValue v = BigValue(p) * reinc;
  // TotalDungeonBeat is read as AttackDamage last summed it, so that method must recount before it
  // calls this; a call from the automatic choice uses the total of the last tick. The challenge
  // factor is raised to the number of completions, so with none it is 1.
  for (double f : {trophies / 4000 + 1, events / 50 + 1, gm.BFU->DemonicUpgradeDungeonLevel / 20 + 1,
                   gm.CM->Line8Buff + 1, gm.CM->Row3Perma / 100 + 1, pp.DungeonPerkI / 50 + 1, gm.SYM->Layer16Bonus + 1,
                   std::pow(tm.IFChallenge15Bonus * 0.015 + 1.1 + tm.IFChallenge35Bonus * 0.035,
                            static_cast<double>(gm.AC->IFChallenge5Completion)),
                   gm.CLM->CultistDungeonDmgBonus + 1, gm.DRM->DungeonDamageDumpBonus,
                   gm.DRM->DungeonDamageDumpBonusAscend, Utils::Triangle(pp.DungeonPerk) * 0.05 + 1,
                   std::pow(1.05, gm.AS->ATDungeonDmgLevel), std::pow(1.005, gm.TRM->ComosDungeonLevel),
                   gm.DAM->DungeonAGLevel / 1000 + 1, gm.TTM->CultistDungeonBeatBonus * TotalDungeonBeat + 1, yoga})
    v *= BigValue(f);
  return v;
}

// Multiplies a value by every bonus that acts on dungeon bonuses. Each factor is 1 while its level
// or bonus is 0, so with none of them the value comes back unchanged.
double Dungeon::ScaledBonus(double value) const {
  const GameManager& gm = *GM;
  double v = value;
  v *= gm.PTO->AdventureSaveLevel / 20 + 1;
  v *= gm.POM->PowerV2DungeonBonusesPermanent / 100 + 1;
  v *= gm.SYM->Layer13Bonus + 1;
  v *= gm.AB->ABDungeonBonuses + 1;
  v *= gm.DAM->DungeonBonusAGLevel / 20 + 1;
  v *= gm.CM->SRow3Buff + 1;
  v *= gm.CM->SRow3Perma + 1;
  v *= gm.CLM->CultistDungeonBonusBonus + 1;
  v *= std::pow(1.0025, gm.TRM->RomosDungeonBonusesLevel);
  return v;
}

// The order matters: the floors are summed first because DamageBonus reads the sum, the hits land
// next, then DungeonStates clears what they finished, and the sliders come last so that a cleared
// dungeon shows its new floor.
void Dungeon::AttackDamage() {
  // Sums the current floors, not the cleared ones: twelve dungeons on floor 1 give 12.
  TotalDungeonBeat = 0;
  for (int p = 0; p < kCount; ++p) TotalDungeonBeat += Floor(p);
  DungeonDmgBonusBD = DamageBonus();
  // With nothing placed the hits are skipped, but the refresh and the sliders below still run.
  if (InvestedShadow > 0) {
    const AcceptChallenge& ac = *GM->AC;
    for (int p = 0; p < kCount; ++p) {
      if (!(Shadow(p) > 0)) continue;
      BigValue hit = BigValue(Shadow(p)) * DamageSource(p) * DungeonDmgBonusBD;
      // In this challenge the Attack dungeon's hit is raised to 0.99 per completion. With 5
      // completions the exponent is about 0.951, and a hit of 1e6 falls to about 508,000.
      // AutoDungeon applies the same power to its rate, and the two must stay alike for the
      // estimate to fit.
      if (p == ATTACKDG && ac.CurrentChallenge == challenges::kDeepAndDark)
        hit = Pow(hit, std::pow(0.99, static_cast<double>(ac.IFChallenge5Completion)));
      CurrentHP(p) -= hit;
    }
  }
  DungeonStates();
  for (int p = 0; p < kCount; ++p) {
    HPSlider[p] = static_cast<float>((CurrentHP(p) / MaxHP(p)).ToDouble());
    Display.Dungeons[p].HPSlider = HPSlider[p];
  }
}

// ---- refresh and floor clears ----------------------------------------------------------------------------

void Dungeon::DungeonStates() {
  WriteToggles();
  const bool open = PanelOpen();
  for (int p = 0; p < kCount; ++p) {
    // A locked dungeon is never cleared, whatever its hit points; only its labels are refreshed.
    if (!Unlocked(p)) {
      if (open) WriteLabels(p);
      continue;
    }
    // The Conjuring dungeon writes its labels before its clear check, so it can show a negative value.
    if (open && p == CONJURINGDG) WriteLabels(p);
    // One floor per dungeon and pass. If the overshoot is larger than the next floor's hit points,
    // they stay at or below 0 and the next pass clears that floor too.
    if (CurrentHP(p) <= BigValue(0)) ClearFloor(p);
    if (open && p != CONJURINGDG) WriteLabels(p);
  }
}

// The clear check of DungeonStates without the labels and without a new automatic choice after
// each floor. A true result means another pass may find more, since a large overshoot can cover
// several floors.
bool Dungeon::ClearDueFloors() {
  bool cleared = false;
  for (int p = 0; p < kCount; ++p) {
    if (!Unlocked(p) || !(CurrentHP(p) <= BigValue(0))) continue;
    ClearFloor(p, false);
    cleared = true;
  }
  return cleared;
}

void Dungeon::ClearFloor(int p, bool choose) {
  const Row& r = kRows[p];
  const std::int32_t challenge = GM->AC->CurrentChallenge;
  // Taken before the floor moves on: the bonus and the notification speak of the floor just
  // cleared, while the souls depend on the new one.
  const double cleared = Floor(p);
  const double newFloor = cleared + 1;
  // Must run before FloorLaw, which reads the new floor. Clearing floor 7 of the Attack dungeon
  // adds 35 and moves it to floor 8.
  auto bonusAndFloor = [&] {
    Bonus(p) += ClearGain(r, cleared);
    Floor(p) = newFloor;
  };
  auto count = [this] { GM->TA->TrainingBossKillCurrent += 1; };
  auto slider = [&](float value) {
    HPSlider[p] = value;
    Display.Dungeons[p].HPSlider = value;
  };
  // The groups differ in what a challenge withholds. A gives no notification and loses its kill
  // count and souls in three challenges, B loses the notification, count and souls in two, and C
  // loses only the notification and still counts and pays.
  switch (r.group) {
    case Group::A:
      bonusAndFloor();
      FloorLaw(p);
      // Shows the real share left after the overshoot; the other groups show a full bar until the
      // next tick works it out.
      slider(static_cast<float>((CurrentHP(p) / MaxHP(p)).ToDouble()));
      if (!InChallenge(challenge, {kLearnToWalkAgain, kHardestChallengeEver, kDeepAndDark})) {
        count();
        // The pay drops when the new floor reaches the limit: clearing floor 98 pays 250 and
        // clearing floor 99 pays 25, before the trophy bonus.
        PaySouls(newFloor < 100 ? 250 : 25);
      }
      break;
    case Group::B:
      bonusAndFloor();
      FloorLaw(p);
      slider(1);
      if (!InChallenge(challenge, {kLearnToWalkAgain, kHardestChallengeEver})) {
        Notify(p, cleared);
        count();
        PaySouls(newFloor < 50 ? 500 : 50);
      }
      break;
    case Group::C:
      if (!InChallenge(challenge, {kLearnToWalkAgain, kHardestChallengeEver})) Notify(p, cleared);
      bonusAndFloor();
      count();
      FloorLaw(p);
      slider(1);
      PaySouls(newFloor < 50 ? 500 : 50);
      break;
  }
  // The new floor changes the clear times, so the choice is made again. It can move shadows while
  // DungeonStates is still looping, so that loop must not keep a shadow count across a clear.
  if (choose) AutoDungeon();
}

// Sets the hit points of the floor already stored in Floor(p). Mana on floor 2 gives V = 1 × 5 ×
// 3e6 = 1.5e7, raised to 2 / 250 + 1 = 1.008, about 1.71e7 before the reductions. It adds to the
// current hit points, so it must run once per clear.
void Dungeon::FloorLaw(int p) {
  const Law& r = kRows[p].law;
  const double F = Floor(p);
  const double V = (F - 1) * ((F + r.a) * r.k);
  BigValue M = Pow(BigValue(V), F / r.d1 + 1);
  // Floor T itself still follows the plain law; in the Mana dungeon, floor 151 is the first to get
  // the second power, 1 / 75 + 1.
  if (F > r.T) M = Pow(M, (F - r.T) / r.d2 + 1);
  const TrophyMain& tm = *GM->TM;
  // The reductions come after the powers, so each cuts the final figure by its own share: a
  // CultistPerm of 10 leaves 90 percent.
  M *= BigValue(1 - GM->CLM->CultistPerm / 100);
  M *= BigValue(1 - tm.DungeonHP5Bonus);
  M *= BigValue(1 - tm.DungeonHP25Bonus);
  MaxHP(p) = M;
  CurrentHP(p) += M;  // the overshoot of the last hit carries into the new floor
}

// Trophies raise the pay by 1 percent per 100, so 10000 of them turn 250 into 500. The balance and
// the running total rise by the same amount.
void Dungeon::PaySouls(double r) {
  const double souls = (static_cast<double>(GM->ACB->AchievementTrophy) / 10000 + 1) * r;
  GM->SetCurrentSoul(GM->CurrentSoul() + souls);
  GM->TotalSoul += souls;
}

void Dungeon::Notify(int p, double clearedFloor) {
  NotificationManager* n = NotificationManager::i();
  if (n == nullptr) return;
  n->AddNotification(n->DungeonsSprite, "Dungeon Floor", DungeonTexts::FloorCleared(p, clearedFloor), 30,
                     NotificationManager::SCR_DUNGEON, 0, false);
}

// ---- the panel ----------------------------------------------------------------------------------------------

void Dungeon::WriteToggles() { FillToggles(Display); }

// Writes into the display it is given and not into the member, so that StatesDue can fill a copy
// and compare. With the automatic choice off, every dungeon is marked off, whatever its own toggle
// says.
void Dungeon::FillToggles(DungeonDisplay& out) const {
  const bool on = GM->SS->DungeonAuto == 1;
  for (int p = 0; p < kCount; ++p) {
    DungeonDisplay::Entry& e = out.Dungeons[p];
    e.ToggleShown = on;
    e.ToggleOff = !on || LeftOut(p);
  }
}

// For the label only: ClearFloor adds the plain gain to the saved bonus. On floor 7 of the Attack
// dungeon with a multiplier of 1.5 the label shows 52.5 while 35 is added.
Dungeon::NextBonus Dungeon::NextClearBonus(int p) const {
  const Row& r = kRows[p];
  const double gain = ClearGain(r, Floor(p));
  if (r.multiplied && GM->PTO->AdventureSaveLevel > 0 && GM->AC->CurrentChallenge != challenges::kHardestChallengeEver)
    return {gain * BonusMultiplier(), true};
  return {gain, false};
}

std::string Dungeon::HealthText(int p) const {
  // The Attack dungeon shows no hit points below 0; the others show the overshoot of their last hit.
  const BigValue hp = p == ATTACKDG ? Max(BigValue(0), CurrentHP(p)) : CurrentHP(p);
  return DungeonTexts::Health(p, Unlocked(p), hp, GM->NumberFormat);
}

std::string Dungeon::RewardText(int p) const {
  const NextBonus next = NextClearBonus(p);
  return DungeonTexts::Reward(p, Unlocked(p), next.value, next.multiplied, GM->NumberFormat);
}

void Dungeon::WriteLabels(int p) { FillLabels(p, Display.Dungeons[p]); }

void Dungeon::FillLabels(int p, DungeonDisplay::Entry& e) const {
  e.HealthText = HealthText(p);
  e.RewardText = RewardText(p);
  if (!Unlocked(p)) return;  // a locked dungeon keeps its floor and shadow labels
  e.ShadowText = StringUtils::ToShortString(Shadow(p), 9, 3, GM->NumberFormat);
  e.FloorText = StringUtils::ToShortString(Floor(p), 9, 3, GM->NumberFormat);
}

// Without a screen the binding stays null and Update leaves out the panel's work, while the
// dungeons go on fighting.
void Dungeon::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ = std::make_shared<DungeonPanel::Binding>(s->TabBinder("DungeonFeature"));
  // The screen outlives the scene.
  binding_->SetHandlers(platform::WeakCall(this, [](Dungeon& dungeon, DungeonPanel::Action action, int p) {
    switch (action) {
      case DungeonPanel::Action::Add: dungeon.AddShadow(p); break;
      case DungeonPanel::Action::Lower: dungeon.LowerShadow(p); break;
      case DungeonPanel::Action::Toggle: dungeon.ToggleDungeonAuto(p); break;
    }
  }));
  // Fills the toggles and labels once even with the panel closed, so that the first write already
  // has texts to show.
  WriteToggles();
  for (int p = 0; p < kCount; ++p) WriteLabels(p);
  binding_->Write(Display);
}

// ---- the automatic choice and the shadow buttons -------------------------------------------------------------

BigValue Dungeon::CalcTime(const BigValue& needed, const BigValue& rate) {
  // A dungeon that takes no damage gets the largest double as its time, which avoids a division by
  // zero and places it behind the ones that can be cleared.
  if (rate <= BigValue(0)) return BigValue::MaxDouble();
  return needed / rate;
}

double Dungeon::CalcTime(double needed, double rate) {
  if (rate <= 0) return std::numeric_limits<double>::max();
  return needed / rate;
}

// Estimates for each dungeon how long the current floor would last with all the shadows in it, and
// moves them to the shortest. Returns the times, or nullptr when the option is off and nothing was
// worked out.
const std::array<BigValue, Dungeon::kCount>* Dungeon::AutoDungeon() {
  if (GM == nullptr || GM->SS->DungeonAuto != 1) return nullptr;
  const AcceptChallenge& ac = *GM->AC;
  DungeonDmgBonusBD = DamageBonus(true);
  // Placed shadows count too, as they are called back before the move. A dungeon with 1e6 hit
  // points and a rate of 5e4 then gets 20 seconds.
  const BigValue S = BigValue(InvestedShadow + GM->CurrentShadow);
  for (int p = 0; p < kCount; ++p) {
    BigValue rate = DamageSource(p) * DungeonDmgBonusBD * S;
    if (p == ATTACKDG && ac.CurrentChallenge == challenges::kDeepAndDark)
      rate = Pow(rate, std::pow(0.99, static_cast<double>(ac.IFChallenge5Completion)));
    TargetDungeons[p] = CalcTime(CurrentHP(p), rate);
  }
  for (int p = 0; p < kCount; ++p)
    if (LeftOut(p)) TargetDungeons[p] = Huge;
  // Starts at 2 because Attack and Mana, at positions 0 and 1, are never locked.
  for (int p = 2; p < kCount; ++p)
    if (!Unlocked(p)) TargetDungeons[p] = Huge;
  BigValue best = Huge;
  AutoDungeonTarget = 0;
  for (int p = 0; p < kCount; ++p) {
    // The strict comparison gives a tie to the lower position.
    if (TargetDungeons[p] < best) {
      best = TargetDungeons[p];
      AutoDungeonTarget = p;
    }
  }
  // With every dungeon left out or locked none takes part: the shadows stay where the player put them,
  // rather than all landing in the Attack dungeon the player left out.
  if (best == Huge) return &TargetDungeons;
  // Has to come before the placing: PlaceFreeShadows sets the target's count instead of adding to
  // it, so shadows still standing there would drop out of it.
  GM->RM->ReclaimShadowClick();
  PlaceFreeShadows(AutoDungeonTarget);
  return &TargetDungeons;
}

// Moves the whole free count into one dungeon by assignment, so that dungeon must be empty
// beforehand. A free count below zero places nothing and is left as it is.
void Dungeon::PlaceFreeShadows(int position) {
  const double free = GM->CurrentShadow > 0 ? GM->CurrentShadow : 0;
  Shadow(position) = free;
  InvestedShadow += free;
  GM->CurrentShadow -= free;
}

void Dungeon::ToggleDungeonAuto(int position) {
  if (GM->SS->DungeonAuto != 1) return;
  if (position < 0 || position >= kCount) return;
  if (!DungeonAutoToggle || DungeonAutoToggle->size() < kCount) {
    // Only a damaged save leaves a short array: it is padded with entries that take part.
    std::vector<std::int32_t> toggles(kCount);
    // The entries that exist are kept; those added are 0, so their dungeons take part.
    if (DungeonAutoToggle) std::copy(DungeonAutoToggle->begin(), DungeonAutoToggle->end(), toggles.begin());
    DungeonAutoToggle = MakeNetArray<std::int32_t>(std::move(toggles));
  }
  std::int32_t& entry = (*DungeonAutoToggle)[position];
  entry = entry == 0 ? 1 : 0;
  // The toggles are refreshed first, then the choice is made again, as the dungeon just switched
  // may be the one that holds the shadows.
  DungeonStates();
  AutoDungeon();
}

// A dry run of DungeonStates: it fills a copy of the display and reports whether a floor is due or
// a text or toggle would differ. A field newly written by FillToggles or FillLabels must join the
// comparison below, or its change goes unnoticed.
bool Dungeon::StatesDue() const {
  DungeonDisplay fresh = Display;
  FillToggles(fresh);
  const bool open = PanelOpen();
  for (int p = 0; p < kCount; ++p) {
    if (Unlocked(p) && CurrentHP(p) <= BigValue(0)) return true;  // a floor to clear
    if (open) FillLabels(p, fresh.Dungeons[p]);
  }
  for (int p = 0; p < kCount; ++p) {
    const DungeonDisplay::Entry &now = Display.Dungeons[p], &then = fresh.Dungeons[p];
    if (now.ToggleShown != then.ToggleShown || now.ToggleOff != then.ToggleOff || now.FloorText != then.FloorText ||
        now.ShadowText != then.ShadowText || now.HealthText != then.HealthText || now.RewardText != then.RewardText)
      return true;
  }
  return false;
}

// The amount a press moves. CanMove and the two button methods all take it from here, so the look
// of a button and its effect agree.
double Dungeon::Moved(int p, bool add) const {
  // A free count below zero (a recount under what is placed) is owed shadows, none to send.
  if (add) return GM->CurrentShadow > 0 ? TransferRule::Movable(GM->CurrentShadow, GM->ManaInputBD()) : 0;
  return TransferRule::Movable(Shadow(p), GM->ManaInputBD());
}

// True when a press would change a count, the invested total or anything DungeonStates writes. The
// sums are compared after the addition because a small amount can vanish in a large double: 1e17 +
// 1 is still 1e17.
bool Dungeon::CanMove(int p, bool add, std::optional<bool>& due) const {
  if (p < 0 || p >= kCount || GM == nullptr || !Unlocked(p)) return false;
  const double from = add ? GM->CurrentShadow : Shadow(p), to = add ? Shadow(p) : GM->CurrentShadow;
  const double a = Moved(p, add);
  if (TransferRule::Shifts(from, to, a) || InvestedShadow + (add ? a : -a) != InvestedShadow) return true;
  if (!due) due = StatesDue();
  return *due;
}

bool Dungeon::CanAdd(int p) const {
  std::optional<bool> due;
  return CanMove(p, true, due);
}

bool Dungeon::CanLower(int p) const {
  std::optional<bool> due;
  return CanMove(p, false, due);
}

// Gives the first reason that holds: the lock, then what TransferRule says of the counts and the
// amount. A position outside the table gets an empty text.
std::string_view Dungeon::WhyNot(int p, bool add) const {
  if (p < 0 || p >= kCount || GM == nullptr) return {};
  if (!Unlocked(p)) return DungeonTexts::Locked(p);
  return add ? TransferRule::WhyNothingMoves(!(GM->CurrentShadow > 0), GM->ManaInputBD(), "No free shadows to send")
             : TransferRule::WhyNothingMoves(Shadow(p) == 0, GM->ManaInputBD(),
                                             "No shadows in this dungeon to call back");
}

// Checks again at the press, as the button's look dates from an earlier frame; the check also
// covers the range of p and a null GM. The amount can be 0 when only a refresh was due, and then
// just DungeonStates has an effect.
void Dungeon::AddShadow(int p) {
  if (!CanAdd(p)) return;
  const double a = Moved(p, true);
  Shadow(p) += a;
  InvestedShadow += a;
  GM->CurrentShadow -= a;
  DungeonStates();
}

// The reverse of AddShadow: the dungeon and the invested total lose what the free count gains, so
// placed and free shadows together stay the same.
void Dungeon::LowerShadow(int p) {
  if (!CanLower(p)) return;
  const double a = Moved(p, false);
  Shadow(p) -= a;
  InvestedShadow -= a;
  GM->CurrentShadow += a;
  DungeonStates();
}

}  // namespace vork
