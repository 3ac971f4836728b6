/*
 * Turns the demons assigned to the boosts into experience on three parallel tracks, and the levels
 * of those tracks into percentage bonuses. Update drives it: a due tick adds experience through
 * EarnExp and ExpPerTick, then the open tab is written, the demons are recounted, and LevelUp
 * spends experience against the need that LevelCost sets. The tracks share all their code; kTracks
 * tells it through member pointers which fields to touch. A tick therefore works with the demon
 * counts of an earlier frame, while its experience can already pay for a level in the same frame.
 */
#include "economy/Meditation.h"

#include <cmath>
#include <iterator>

#include "achievements/AchievementBattle.h"
#include "achievements/CSTAchievements.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "arena/ArenaShop.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "conjuring/AutoConjuring.h"
#include "conjuring/LabimSpell.h"
#include "conjuring/ShabaSpell.h"
#include "core/GameManager.h"
#include "core/SoulProgress.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "darkness/DarknessMain.h"
#include "economy/BoostAll.h"
#include "economy/BoostIncome.h"
#include "economy/BoostMana.h"
#include "economy/BoostStats.h"
#include "economy/DemonBoosts.h"
#include "economy/PowerMana.h"
#include "fishing/CookingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/NumberFormat.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ReincarnationBonus.h"
#include "shops/EventShop.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PagodaTown.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"

namespace vork {
namespace {

// What differs between the three tracks.
struct TrackRow {
  // Pointers to members rather than values: a method applies them to its own object, as in
  // this->*r.level, so one body serves all the tracks.
  double Meditation::*level;
  double Meditation::*demons;
  BigValue Meditation::*current;
  BigValue Meditation::*need;
  BigValue Meditation::*total;
  double Meditation::*bonus;
  double CSTAchievements::*levels;  // the achievement counter of the track's levels
  double soulProgress;              // R of each level-up
  // Cost of level L: (L² + 100)^(L / slope + 1.5), raised to ((L − bound) / 100 + 1) above the bound, × factor.
  double bound, slope, factor;
};
// The rows stand in the order of the Track enum, because RowOf uses the enum value as index;
// WriteTab hands them to the tab in this order too.
constexpr std::array<TrackRow, 3> kTracks{{
    {&Meditation::ManaLevel, &Meditation::ManaSlaves, &Meditation::ManaCurrentExpBD, &Meditation::ManaExpToLevelBD,
     &Meditation::ManaTotalExpBD, &Meditation::ManaMeditationBonus, &CSTAchievements::CSTManaLevelCurrent, 500, 150, 50,
     5},
    {&Meditation::StatsLevel, &Meditation::StatsSlaves, &Meditation::StatsCurrentExpBD, &Meditation::StatsExpToLevelBD,
     &Meditation::StatsTotalExpBD, &Meditation::StatsMeditationBonus, &CSTAchievements::CSTStatsLevelCurrent, 250, 200,
     80, 1},
    {&Meditation::IncomeLevel, &Meditation::IncomeSlaves, &Meditation::IncomeCurrentExpBD,
     &Meditation::IncomeExpToLevelBD, &Meditation::IncomeTotalExpBD, &Meditation::IncomeMeditationBonus,
     &CSTAchievements::CSTIncLevelCurrent, 500, 100, 40, 10},
}};

const TrackRow& RowOf(Meditation::Track t) { return kTracks[static_cast<std::size_t>(t)]; }

}  // namespace

void Meditation::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  RB = m.Get<ReincarnationBonus>();
}

void Meditation::Start() {
  // These run before the hub check, so the values are set even without a hub. The needs are the
  // undiscounted level-0 costs: 100^1.5 = 1,000 times the track's factor of 5, 1 or 10.
  ManaMeditationBonus = StatsMeditationBonus = IncomeMeditationBonus = 100;
  ManaExpToLevelBD = BigValue(5000);
  StatsExpToLevelBD = BigValue(1000);
  IncomeExpToLevelBD = BigValue(10000);
  if (GM == nullptr) return;
  screen_ = screen::GameScreenDriver::ScreenOf(runtime());
  if (screen_ != nullptr) tab_ = std::make_unique<DemonPanel::MeditationPart>(screen_->TabBinder(DemonPanel::kFeature));
}

void Meditation::ResetForNewLife() {
  // The lifetime totals (ManaTotalExpBD and its two siblings) are left alone on purpose of the
  // reset's scope: only progress towards levels starts again.
  ManaCurrentExpBD = StatsCurrentExpBD = IncomeCurrentExpBD = BigValue(0);
  ManaLevel = StatsLevel = IncomeLevel = 0;
  ManaMeditationBonus = StatsMeditationBonus = IncomeMeditationBonus = 100;
  ManaExpToLevelBD = BigValue(5000);
  StatsExpToLevelBD = BigValue(1000);
  IncomeExpToLevelBD = BigValue(10000);
}

void Meditation::Update(float deltaTime) {
  if (GM == nullptr) return;
  MeditDelta += deltaTime;
  if (MeditDelta >= 0.05f) {
    // Subtracting keeps the remainder, so a slow frame's time is not lost but paid one tick per
    // frame: a frame of 0.12 s runs one tick and leaves 0.07, enough for another in the next
    // frame.
    MeditDelta -= 0.05f;
    SlavesMeditation();
  }
  // A set tab_ implies a set screen_, as Start makes the tab from the screen; testing tab_ first
  // is what keeps this dereference valid.
  if (tab_ && screen_->OpenTabName() == DemonPanel::kFeature) WriteTab();
  if (GM->AC->CurrentChallenge != challenges::kHardestChallengeEver) {
    CountMeditatingDemons();
    GM->TotalMeditationLevel = IncomeLevel + (StatsLevel + ManaLevel);
  }
  for (Track t : {Track::Mana, Track::Stats, Track::Income}) {
    LevelUp(t);
    const TrackRow& r = RowOf(t);
    const double level = this->*r.level;
    // With ChangeMeditation set the bonus compounds instead of growing by one point a level: level
    // 100 gives about 164.7 instead of 200, and the compound form is ahead from level 253.
    this->*r.bonus = GM->ESS->ChangeMeditation != 0 ? 100 * std::pow(1.005, level) : level + 100;
  }
}

void Meditation::CountMeditatingDemons() {
  // Permanent demons belong to no single boost, so each track gets a third: 300 of them add 100 to
  // every track.
  const double p = DemonBoosts::PermanentDemons(*GM);
  ManaSlaves = GM->BM->BoostManaPowerCurrentSlaves + GM->BM->BoostManaRefillCurrentSlaves + p / 3;
  StatsSlaves = GM->BST->BoostDefenseCurrentSlaves + GM->BST->BoostStrengthCurrentSlaves + p / 3;
  IncomeSlaves = GM->BI->BoostExpCurrentSlaves + GM->BI->BoostGoldCurrentSlaves + p / 3;
}

void Meditation::EarnExp(double ticks) {
  const std::int32_t challenge = GM->AC->CurrentChallenge;
  // The hardest challenge earns nothing at all; any other challenge earns nothing while GM->Second
  // is below 7.
  if (challenge == challenges::kHardestChallengeEver || (challenge != challenges::kNone && GM->Second < 7)) return;
  // The ticks simply multiply today's rate, with no levelling in between. After a large n the
  // surplus stays in the current experience, and Update works it off at one level per track and
  // frame.
  const BigValue mana = ManaExpPerTick() * BigValue(ticks);
  const BigValue stats = StatsExpPerTick() * BigValue(ticks);
  const BigValue income = IncomeExpPerTick() * BigValue(ticks);
  ManaCurrentExpBD += mana;
  StatsCurrentExpBD += stats;
  IncomeCurrentExpBD += income;
  BigValue& counter = GM->CSTA->CSTTotalExpCurrentBD;
  counter += mana;
  counter += stats;
  counter += income;
}

BigValue Meditation::ExpPerTick(double demons) const {
  const GameManager& g = *GM;
  // The three tracks ask each frame; their inputs move with a purchase or a level, not with time.
  InputKey<kExpInputs> key;
  // Every value the formula below reads has to be in this key. An input added to the formula but
  // not here would leave the old result in use after that input changes; kExpInputs has to leave
  // room for it.
  key << demons << g.LBS->LabimPower << g.SHS->ShabaPower << g.ATC->ConjuringBonusTotal << g.DG->SlaveBonus
      << g.PTO->AdventureSaveLevel << g.POM->PowerV2DungeonBonusesPermanent << g.SYM->Layer13Bonus
      << g.AB->ABDungeonBonuses << g.DAM->DungeonBonusAGLevel << g.CM->SRow3Buff << g.CM->SRow3Perma
      << g.CLM->CultistDungeonBonusBonus << g.TRM->RomosDungeonBonusesLevel << g.ACB->AchievementTrophy
      << g.PAT->PagodaBonus << g.POM->PowerMeditationCurrent << g.POM->PowerMeditationPermanent << g.PM->PullMeditation
      << g.EVS->EventPointBonus << RB->ReincarnateBonusBD << g.WM->GetBonusMultiMood(WaifuMain::MEDITATION, false)
      << g.AL->GetBonusValue(WaifuMain::MEDITATION, false) << g.BFU->DemonicUpgradeMeditationLevel << g.CM->Line7Buff
      << g.CM->Row3Perma << g.CLM->DemonistMeditationBonus << g.SYM->Layer2Bonus << g.PP->MeditPerk
      << g.AS->ATMeditationLevel << g.TRM->ComosMeditationLevel << g.DAM->MeditationAGLevel << g.SS->SoulYogaTimeBonus
      << g.PP->MeditPerkI;
  for (const auto& kept : keptExp_)
    if (const BigValue* v = kept.Find(key)) return *v;
  const double labim = g.LBS->LabimPower;
  // This equals 1 + labim × (ShabaPower / 100 − 1), so LabimPower scales only what ShabaPower has
  // above 100: with 150 and 2 it is 3 − 1 = 2, and at a ShabaPower of 100 it is 1 whatever labim
  // is.
  const double C = (g.SHS->ShabaPower / 100 * labim - (labim - 1)) * g.ATC->ConjuringBonusTotal;
  const double D = g.DG->SlaveBonus / 100 * (g.PTO->AdventureSaveLevel / 20 + 1) *
                   (g.POM->PowerV2DungeonBonusesPermanent / 100 + 1) * (g.SYM->Layer13Bonus + 1) *
                   (g.AB->ABDungeonBonuses + 1) * (g.DAM->DungeonBonusAGLevel / 20 + 1) * (g.CM->SRow3Buff + 1) *
                   (g.CM->SRow3Perma + 1) * (g.CLM->CultistDungeonBonusBonus + 1) *
                   std::pow(1.0025, g.TRM->RomosDungeonBonusesLevel);
  // Trophies and event points are integers divided in single precision.
  const float trophies = static_cast<float>(g.ACB->AchievementTrophy) / 2000.0f + 1.0f;
  const double x = demons / 100 * C * D * (g.PAT->PagodaBonus / 100) * (g.POM->PowerMeditationCurrent / 100) *
                   (g.POM->PowerMeditationPermanent / 100) * static_cast<double>(trophies) *
                   ((g.PM->PullMeditation + 100) / 100);
  const float eventPoints = static_cast<float>(g.EVS->EventPointBonus) / 50.0f + 1.0f;
  // From here on the product is kept as a big value, so the remaining factors can carry it beyond
  // the range of a double.
  BigValue v(x);
  v *= RB->ReincarnateBonusBD / BigValue(100);
  v *= BigValue(static_cast<double>(eventPoints));
  v *= BigValue(g.WM->GetBonusMultiMood(WaifuMain::MEDITATION, false));
  v *= BigValue(g.AL->GetBonusValue(WaifuMain::MEDITATION, false));
  v *= BigValue(g.BFU->DemonicUpgradeMeditationLevel / 20 + 1);
  v *= BigValue(g.CM->Line7Buff + 1);
  v *= BigValue(g.CM->Row3Perma / 100 + 1);
  v *= BigValue(g.CLM->DemonistMeditationBonus + 1);
  v *= BigValue(g.SYM->Layer2Bonus + 1);
  v *= BigValue(Utils::Triangle(g.PP->MeditPerk) * 0.05 + 1);
  v *= BigValue(std::pow(1.1, g.AS->ATMeditationLevel));
  v *= BigValue(std::pow(1.01, g.TRM->ComosMeditationLevel));
  v *= BigValue(g.DAM->MeditationAGLevel / 1000 + 1);
  v *= BigValue(g.SS->SoulYogaTimeBonus);
  v *= BigValue(g.PP->MeditPerkI / 50 + 1);
  v *= BigValue(2.5);
  // The three slots are overwritten in turn, one for each track's demon count, so a round of three
  // different counts does not push out its own results.
  const BigValue& kept = keptExp_[nextKept_].Keep(key, v);
  nextKept_ = (nextKept_ + 1) % std::size(keptExp_);
  return kept;
}

void Meditation::LevelUp(Track t) {
  const TrackRow& r = RowOf(t);
  BigValue& current = this->*r.current;
  BigValue& need = this->*r.need;
  if (!(current >= need)) return;
  this->*r.level += 1;
  GM->CSTA->*r.levels += 1;
  // `need` refers to the field itself, so the total and the subtraction must use it before the
  // next cost overwrites it. The surplus carries over: 5,600 experience against 5,000 leaves 600
  // towards level 1 of the mana track, which costs about 5,566 without cost bonuses.
  this->*r.total += need;
  GM->TotalSlaveMeditationExpBD += need;
  current -= need;
  need = LevelCost(t, this->*r.level);
  SoulProgress::Grant(*GM, r.soulProgress);
}

BigValue Meditation::LevelCost(Track t, double level) const {
  const TrackRow& r = RowOf(t);
  const BigValue square(level * level + 100);
  BigValue cost = Pow(square, level / r.slope + 1.5);
  // At the bound itself the extra exponent is 1, so the cost does not jump there; on the mana
  // track level 200 raises it to (200 − 150) / 100 + 1 = 1.5.
  if (level > r.bound) cost = Pow(cost, (level - r.bound) / 100 + 1);
  cost *= BigValue(r.factor);
  // Cost bonuses lower the exponent, not the price in proportion: a bonus of 0.1 turns 5,000 into
  // 5,000^0.9, about 2,133. The two trophy bonuses are added to each other, while the talent's is
  // applied as a separate power.
  cost = Pow(cost, 1 - GM->TTM->DemonistMedExpBonus);
  return Pow(cost, 1 - GM->TM->MeditationCost1Bonus - GM->TM->MeditationCost2Bonus);
}

void Meditation::CheckExp() {
  for (Track t : {Track::Mana, Track::Stats, Track::Income}) this->*RowOf(t).need = LevelCost(t, this->*RowOf(t).level);
}

void Meditation::WriteTab() const {
  std::array<MeditationTrackDisplay, 3> tracks;
  for (std::size_t k = 0; k < kTracks.size(); ++k) {
    const TrackRow& r = kTracks[k];
    tracks[k].level = FormatDouble(this->*r.level, "#,0");
    tracks[k].demons = StringUtils::ToShortString(this->*r.demons, 9, 3, GM->NumberFormat);
    // The division is done in big values and only the ratio converted, since either side alone may
    // be too large for a double.
    tracks[k].bar = static_cast<float>((this->*r.current / this->*r.need).ToDouble());
  }
  tab_->Write(tracks);
}

}  // namespace vork
