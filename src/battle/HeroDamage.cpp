/*
 * Each update rebuilds the hero's defense, hit points and offense from scratch and writes them
 * into the Fighting object, so nothing accumulates from frame to frame. Recompute asks Stat once
 * per stat, and Stat takes either the full formula or a short product, depending on the current
 * challenge. The full formula gathers its inputs in an array first and returns the stored result
 * when they match the last run. Its product loops address that array by bare index, so the list
 * and the loops have to change together.
 */
#include "battle/HeroDamage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "achievements/AchievementBattle.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaShop.h"
#include "battle/Dungeon.h"
#include "battle/Fighting.h"
#include "battlefield/BattlefieldHellSpiritShop.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/ClassesMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "conjuring/AutoConjuring.h"
#include "conjuring/PocusSpell.h"
#include "core/GameManager.h"
#include "core/base/Utils.h"
#include "darkness/DarknessMain.h"
#include "economy/BoostAll.h"
#include "economy/BoostStats.h"
#include "economy/PowerMana.h"
#include "fishing/CookingMain.h"
#include "fishing/FishingMain.h"
#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ReincarnationBonus.h"
#include "shops/DumpResMain.h"
#include "shops/ExpShopSpecial.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/ArmorerTown.h"
#include "towns/PlazaPrestige.h"
#include "towns/SchoolTown.h"
#include "towns/SmithyTown.h"

namespace vork {
namespace {

// Comparing bits instead of values lets a NaN match itself, which == would not, and keeps 0.0 and
// -0.0 apart.
bool SameBits(const BigValue& a, const BigValue& b) {
  return std::bit_cast<std::uint64_t>(a.mantissa) == std::bit_cast<std::uint64_t>(b.mantissa) &&
         a.exponent == b.exponent;
}

}  // namespace

void HeroDamage::SetSceneReferences(const GameSceneManagers& m) {
  m_ = m;
  GM = m.Get<GameManager>();
}

void HeroDamage::Start() {
  if (GM == nullptr) return;
  Fighting& ft = *GM->FT;
  ft.PlayerDamageBD = BigValue(100);
  ft.PlayerDefenseBD = BigValue(50);
  ft.PlayerMaxHPBD = ft.PlayerDefenseBD * BigValue(5);
}

void HeroDamage::Update(float /*deltaTime*/) { Recompute(); }

void HeroDamage::Recompute() {
  if (GM == nullptr) return;
  Fighting& ft = *GM->FT;
  // Defense goes first because the hit points are five times the value just stored: defense 80
  // gives 400. The hit points the hero has left are not touched.
  ft.PlayerDefenseBD = Stat(false);
  ft.PlayerMaxHPBD = ft.PlayerDefenseBD * BigValue(5);
  ft.PlayerDamageBD = Stat(true);
}

BigValue HeroDamage::Stat(bool offense) const {
  const std::int32_t challenge = GM->AC->CurrentChallenge;
  if (challenge == challenges::kHardestChallengeEver) return ChallengeFourteen(offense);
  BigValue v = FullFormula(offense);
  // The power is applied outside the memo, which keeps the unreduced stat. Ten completions make
  // the exponent about 0.904, so 1e100 becomes about 1e90.4.
  if (challenge == challenges::kInfiniteFirstStep)
    v = Pow(v, std::pow(0.99, static_cast<double>(GM->AC->IFChallenge1Completion)));
  return v;
}

BigValue HeroDamage::FullFormula(bool offense) const {
  const GameManager& gm = *GM;
  const AcceptChallenge& ac = *gm.AC;
  const TrophyMain& tm = *gm.TM;
  const PlazaPrestige& pp = *gm.PP;
  const DumpResMain& drm = *gm.DRM;
  const BoostStats& bs = *gm.BST;
  const double pocus = gm.PS->PocusPower;

  // Every input of the formula, gathered in the order it is used: the same bits give the same stats, so a
  // frame whose inputs did not move (most of them) takes the last result instead of some forty products.
  // The three powers keep their arguments here and are worked out only when the formula runs.
  const double c5 = static_cast<double>(cs::WrapAdd(1, ac.Challenge5Completion));
  const double spell = offense ? gm.OpenManaPower : gm.IzzyManaPower;
  const double boost = offense ? bs.BoostStrengthPower : bs.BoostDefensePower;
  const double current = offense ? gm.POM->PowerStrengthCurrent : gm.POM->PowerDefenseCurrent;
  const double permanent = offense ? gm.POM->PowerStrengthPermanent : gm.POM->PowerDefensePermanent;
  const double town = offense ? gm.SMT->SmithyBonus : gm.ART->ArmorerBonus;
  const double perk = offense ? pp.OffensePerkI : pp.DefensePerkI;
  const Dungeon& dg = *gm.DG;
  // Entries 0 to 11 scale the training, 12 is the school, and the rest scale the sum. Before the
  // conjuring total, the spell entry amplifies only the part above 100 percent: a spell of 150 at
  // pocus 2 gives 1.5 × 2 − 1 = 2, while 100 gives 1 at any pocus. The two boosts add their
  // excess, so 150 and 120 give 1.7. If kFormulaInputs outgrew this list, the extra entries would
  // be 0.
  const double in[kFormulaInputs] = {
      // the training total's factors
      1 + 0.5 * ac.SecondChallengeCompletion, c5, 1 + 1.5 * static_cast<double>(ac.Challenge9Completion),
      1 + gm.BFU->DemonicUpgradeTrainingLevel, 1 + tm.Spell25Bonus, 1 + tm.Spell100Bonus,
      1 + 0.5 * tm.SpellGoldExpDung50Bonus, 1 + 1.5 * tm.SpellGoldExpDung150Bonus,
      1 + gm.BFHS->HellSpiritUpgradeTrainingLevel, gm.WM->GetBonusMultiMood(WaifuMain::TRAININGBONUS, false),
      gm.AL->GetBonusValue(WaifuMain::TRAININGBONUS, false), 1 + gm.PM->PullTrainingBonus / 100,
      gm.ST->SchoolBonus / 100,
      // the stat's factors
      (spell / 100 * pocus - (pocus - 1)) * gm.ATC->ConjuringBonusTotal, boost / 100 + gm.BA->BoostStatsPower / 100 - 1,
      current / 100, permanent / 100, dg.AttackBonus / 100 * dg.BonusMultiplier(), town / 100,
      static_cast<double>(1.0f + static_cast<float>(gm.ACB->AchievementTrophy) / 1000.0f),
      // the last list, with the powers' arguments in place of the powers
      1 + gm.CM->Line1Buff, 1 + gm.CM->Row1Perma / 100, 1 + perk / 50, 1 + 0.05 * Utils::Triangle(pp.OffDefPerk),
      1 + gm.CLM->BattleMageOffBonus, 1 + gm.SYM->Layer1Bonus, drm.OffDefDumpBonus, drm.OffDefDumpBonusAscend,
      gm.AS->ATOffDefLevel, gm.TRM->ComosOffDefLevel, 1 + gm.DAM->OffDefAGLevel / 1000, 1 + gm.FM->FishingOffDefBonuses,
      1.1 + 0.015 * tm.IFChallenge15Bonus + 0.035 * tm.IFChallenge35Bonus,
      static_cast<double>(ac.IFChallenge1Completion),
      gm.ESS->BFWaveBoostOffDef == 1 ? 1 + gm.ESS->BFWaveOffDefBonus : 1.0};
  const BigValue& training = offense ? gm.TrainingDamageBD : gm.TrainingDefenseBD;
  const BigValue& reincarnation = m_.Get<ReincarnationBonus>()->ReincarnateBonusBD;

  // Each stat has its own slot; with a shared one, the offense would overwrite the defense's
  // inputs in every frame.
  FormulaMemo& memo = formulaMemo_[offense ? 1 : 0];
  if (memo.valid && SameBits(memo.training, training) && SameBits(memo.reincarnation, reincarnation)) {
    bool same = true;
    for (std::size_t k = 0; same && k < kFormulaInputs; ++k)
      same = std::bit_cast<std::uint64_t>(memo.in[k]) == std::bit_cast<std::uint64_t>(in[k]);
    if (same) return memo.result;
  }

  BigValue t = training;
  for (std::size_t k = 0; k < 12; ++k) t *= BigValue(in[k]);
  // The base of 100 or 50 joins after the training's own factors, so all later factors scale it
  // too. With training 1000 and entries 0 to 12 at 1, offense is 1100 here, and a later factor of
  // 2 makes it 2200.
  BigValue v = BigValue(offense ? 100 : 50) + t * BigValue(in[12]);
  for (std::size_t k = 13; k < 19; ++k) v *= BigValue(in[k]);
  v *= reincarnation / BigValue(100);
  v *= BigValue(in[19]);
  for (std::size_t k = 20; k < 28; ++k) v *= BigValue(in[k]);
  // Entries 28, 29 and 33 are exponents, not factors: at 0 they leave the stat unchanged, and
  // three completions on a base of 1.1 give 1.331.
  v *= BigValue(std::pow(1.1, in[28]));
  v *= BigValue(std::pow(1.01, in[29]));
  v *= BigValue(in[30]);
  v *= BigValue(in[31]);
  v *= BigValue(std::pow(in[32], in[33]));
  v *= BigValue(in[34]);

  memo.valid = true;
  std::copy(std::begin(in), std::end(in), memo.in);
  memo.training = training;
  memo.reincarnation = reincarnation;
  memo.result = v;
  return v;
}

// Here the base is added last, so no bonus scales it. The dungeon's attack bonus goes in without
// BonusMultiplier, and trophies weigh 25 times less than in the full formula: 500 of them give
// 1.02 instead of 1.5. The result is worked out anew on each call.
BigValue HeroDamage::ChallengeFourteen(bool offense) const {
  const GameManager& gm = *GM;
  const AcceptChallenge& ac = *gm.AC;
  BigValue p = offense ? gm.TrainingDamageBD : gm.TrainingDefenseBD;
  for (double f :
       {1 + 0.5 * ac.SecondChallengeCompletion, static_cast<double>(cs::WrapAdd(1, ac.Challenge5Completion)),
        1 + 1.5 * static_cast<double>(ac.Challenge9Completion), 1 + gm.TM->Spell25Bonus, gm.ST->SchoolBonus / 100,
        (offense ? gm.POM->PowerStrengthCurrent : gm.POM->PowerDefenseCurrent) / 100,
        (offense ? gm.POM->PowerStrengthPermanent : gm.POM->PowerDefensePermanent) / 100, gm.DG->AttackBonus / 100,
        (offense ? gm.SMT->SmithyBonus : gm.ART->ArmorerBonus) / 100})
    p *= BigValue(f);
  p *= m_.Get<ReincarnationBonus>()->ReincarnateBonusBD / BigValue(100);
  p *= BigValue(static_cast<double>(1.0f + static_cast<float>(gm.ACB->AchievementTrophy) / 25000.0f));
  return BigValue(offense ? 100 : 50) + p;
}

}  // namespace vork
