// The dungeons over the time away. The preparation derives the mana per tick the Mana dungeon measures (put
// back at the end) and the offline damage multiplier. By hand the shadows deal the whole span at once and the
// floors fall later in play; with the soul shop's automatic dungeons the span is spent floor by floor, all
// shadows in the dungeon that falls soonest, until a floor would take longer than the time left.
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "arena/ArenaShop.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "companions/WaifuMain.h"
#include "conjuring/AutoConjuring.h"
#include "conjuring/CrappisSpell.h"
#include "conjuring/DabraSpell.h"
#include "core/GameManager.h"
#include "core/base/Utils.h"
#include "darkness/DarknessMain.h"
#include "economy/BoostAll.h"
#include "economy/BoostMana.h"
#include "economy/DemonBoosts.h"
#include "economy/Meditation.h"
#include "economy/PowerMana.h"
#include "economy/ReclaimMana.h"
#include "fishing/CookingMain.h"
#include "offline/OfflineFactors.h"
#include "offline/OfflineSections.h"
#include "offline/TimeSpanComponent.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ReincarnationBonus.h"
#include "shops/DailyReward.h"
#include "shops/DumpResMain.h"
#include "shops/EventShop.h"
#include "shops/ExpShop.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"

namespace vork::offline {
namespace {

BigValue Times(BigValue v, std::initializer_list<double> factors) {
  for (const double f : factors) v *= BigValue(f);
  return v;
}

struct DungeonLabels {
  std::string_view manual, automatic;
};
constexpr std::array<DungeonLabels, Dungeon::kCount> kLabels{{
    {"Attack/Defense Dungeon lost ", "Attack/Defense Dungeon Lost "},
    {"Mana Dungeon lost ", "Mana Dungeon Lost "},
    {"Conjuring Dungeon lost ", "Conjuring Dungeon Lost "},
    {"Gold/Exp Dungeon lost ", "Gold/Exp Dungeon Lost "},
    {"Meditation Dungeon lost ", "Meditation Dungeon Lost "},
    {"Essence Dungeon lost ", "Essence Dungeon Lost "},
    {"Gathering Dungeon lost ", "Gathering Dungeon Lost "},
    {"Reincarnation Dungeon lost ", "Reincarnation Dungeon Lost "},
    {"Spirit Dungeon lost ", "Spirit Dungeon Lost "},
    {"Path 10 lost ", "Battlefield Dungeon Lost "},
    {"Fishing Dungeon lost ", "Fishing Dungeon Lost "},
    {"Slimes Exp Dungeon lost ", "Slime Exp Dungeon Lost "},
}};

double Q(const GameManager& gm) {
  const TrophyMain& tm = *gm.TM;
  return 1.1 + 0.015 * tm.IFChallenge15Bonus + 0.035 * tm.IFChallenge35Bonus;
}

double D0(const GameManager& gm) {
  const TrophyMain& tm = *gm.TM;
  return (tm.Dungeon15Bonus + 1) * (tm.Dungeon50Bonus + 1) * (tm.SpellGoldExpDung50Bonus * 0.5 + 1) *
         (tm.SpellGoldExpDung150Bonus * 1.5 + 1) * gm.POM->PowerDungeonCurrent / 100 * gm.POM->PowerDungeonPermanent /
         100 * gm.CS->CrappisPower / 100;
}

void PrepareHardest(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  NeutralManaBoosts(gm);
  gm.ManaPerTickBD = HardestManaPerTick(pass, HardestSpell::Joined);
  const BigValue reinc = pass.tsc.RB->ReincarnateBonusBD / BigValue(100);
  pass.tsc.DungeonBonusBD = Times(
      BigValue(D0(gm)) * reinc,
      {Trophies(gm) / 80000 + 1, static_cast<double>(gm.EVS->EventPointBonus) / 50 + 1, gm.SS->SoulYogaTimeBonusb});
}

// The Mana dungeon's measure and the damage bonus of the time away: offline forms of their own (the demon boost
// without the arena's and Synergy V2's factor, the averaged buffs and pot, the offline queries), put back after.
void Prepare(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  BoostMana& bm = *gm.BM;
  const double b = DemonBoosts::Multiplier(gm, true);
  bm.BoostManaBonus = b;
  const double k = gm.MD->ManaMeditationBonus / 100;
  constexpr double kNoTradeFactor = 1;  // the measure leaves out the arena's and Synergy V2's demon boosts
  const DemonBoosts::ManaBoostPowers refill =
      DemonBoosts::ManaBoost(bm.BoostManaRefillCurrentSlaves, b, kNoTradeFactor, k);
  const DemonBoosts::ManaBoostPowers power =
      DemonBoosts::ManaBoost(bm.BoostManaPowerCurrentSlaves, b, kNoTradeFactor, k);
  bm.BoostManaRefillPower = refill.flat;
  bm.BoostManaRefillPower100 = refill.percent;
  bm.BoostManaPowerPower = power.flat;
  bm.BoostManaPowerPower100 = power.percent;

  const PlazaPrestige& pp = *gm.PP;
  const double trophies = Trophies(gm);
  const double events = static_cast<double>(gm.EVS->EventPointBonus);
  const BigValue reinc = pass.tsc.RB->ReincarnateBonusBD / BigValue(100);
  BigValue mana =
      (BigValue(50) + gm.ES->ExpRefillBonusBD + gm.AC->FirstStepManaRefillBD + BigValue(gm.EVS->EventBaseMana)) *
          BigValue(bm.BoostManaRefillPower100 / 100 + gm.BA->BoostManaPower100 / 100 - 1) +
      BigValue(bm.BoostManaRefillPower) + BigValue(gm.BA->BoostManaPower);
  mana = Times(mana, {pass.tsc.ConjBonus * Amplified(gm.AbracaManaRefillPower, gm.DS->DabraPower),
                      (gm.PM->PullManaRefill + 100) / 100, gm.POM->ManaRefillCurrent / 100,
                      gm.POM->ManaRefillPermanent / 100, DungeonFactor(gm, gm.DG->ManaBonus)});
  mana *= reinc;
  mana *= BigValue(trophies / 2000 + 1);
  mana *= gm.ES->ExpUniqueBonusBD / BigValue(100);
  gm.ManaPerTickBD =
      Times(mana, {events / 100 + 1, Mood(gm, WaifuMain::MANAREFILL), gm.CM->Line4Buffb + 1, gm.CM->Row2Perma / 100 + 1,
                   gm.CLM->DruidManaRef + 1, gm.SYM->Layer10Bonus + 1, gm.AB->ABRefillBonus + 1,
                   Utils::Triangle(pp.ManaRefPerk) * 0.01 + 1, Alchemy(gm, WaifuMain::MANAREFILL),
                   std::pow(2.0, pp.ManaRefx10PerkIII) * (pp.ManaRefx10PerkI * 10 + pp.ManaRefx10PerkII * 0.4) / 10 + 1,
                   gm.TTM->DruidManaRefBonus + 1, gm.DRM->ManaRefillDumpBonus, gm.DRM->ManaRefillDumpBonusAscend,
                   gm.DR->DailyManaBonus + 1, std::pow(1.025, gm.AS->ATManaRefLevel),
                   std::pow(1.0025, gm.TRM->ComosManaRefLevel), gm.DAM->ManaRefAGLevel / 2000 + 1,
                   std::pow(Q(gm), static_cast<double>(gm.AC->IFChallenge3Completion)), gm.SS->SoulManaTimeBonusb});

  const double first = D0(gm) * (gm.PM->PullDungeonDamage + 100) / 100;
  pass.tsc.DungeonBonusBD =
      Times(BigValue(first) * reinc,
            {trophies / 4000 + 1, events / 50 + 1, gm.BFU->DemonicUpgradeDungeonLevel / 20 + 1, gm.CM->Line8Buffb + 1,
             gm.CM->Row3Perma / 100 + 1, Mood(gm, WaifuMain::DUNGEONDAMAGE), Alchemy(gm, WaifuMain::DUNGEONDAMAGE),
             pp.DungeonPerkI / 50 + 1, gm.SYM->Layer16Bonus + 1,
             std::pow(Q(gm), static_cast<double>(gm.AC->IFChallenge5Completion)), gm.CLM->CultistDungeonDmgBonus + 1,
             gm.DRM->DungeonDamageDumpBonus, gm.DRM->DungeonDamageDumpBonusAscend,
             Utils::Triangle(pp.DungeonPerk) * 0.05 + 1, std::pow(1.05, gm.AS->ATDungeonDmgLevel),
             std::pow(1.005, gm.TRM->ComosDungeonLevel), gm.DAM->DungeonAGLevel / 1000 + 1,
             gm.TTM->CultistDungeonBeatBonus * gm.DG->TotalDungeonBeat + 1, gm.SS->SoulYogaTimeBonusb});
}

// The Attack dungeon's damage in the challenge that weakens it.
BigValue Weakened(const GameManager& gm, int i, BigValue damage) {
  if (i == Dungeon::ATTACKDG && gm.AC->CurrentChallenge == challenges::kDeepAndDark)
    return Pow(damage, std::pow(0.99, static_cast<double>(gm.AC->IFChallenge5Completion)));
  return damage;
}

void ManualDungeons(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  Dungeon& dg = *gm.DG;
  const BigValue span(pass.span);
  for (int i = 0; i < Dungeon::kCount; ++i) {
    if (!(dg.Shadow(i) > 0)) continue;
    const BigValue damage =
        Weakened(gm, i, BigValue(dg.Shadow(i)) * dg.DamageSource(i) * pass.tsc.DungeonBonusBD * span);
    pass.Write(std::string(kLabels[i].manual) + Short(gm, damage) + " HP.\n");
    dg.CurrentHP(i) -= damage;
  }
}

// The automatic choice as Dungeon::AutoDungeon makes it, with what a floor clear does not change worked out
// once for the loop: the damage bonus and each dungeon's damage source times it. The times, the locks, the
// toggles and the shadows in play are read afresh at every choice.
class FloorChoice {
 public:
  FloorChoice(GameManager& gm, Dungeon& dg) : gm_(gm), dg_(dg) {
    dg.DungeonDmgBonusBD = dg.DamageBonus(true);
    for (int p = 0; p < Dungeon::kCount; ++p)
      perShadow_[static_cast<std::size_t>(p)] = dg.DamageSource(p) * dg.DungeonDmgBonusBD;
  }
  // Every shadow into the dungeon that clears its floor soonest; the times to clear.
  const std::array<BigValue, Dungeon::kCount>& Choose() {
    const BigValue shadows(dg_.InvestedShadow + gm_.CurrentShadow);
    std::array<BigValue, Dungeon::kCount>& times = dg_.TargetDungeons;
    for (int p = 0; p < Dungeon::kCount; ++p) {
      const auto k = static_cast<std::size_t>(p);
      times[k] = Dungeon::CalcTime(dg_.CurrentHP(p), Weakened(gm_, p, perShadow_[k] * shadows));
      if (dg_.LeftOut(p) || (p >= 2 && !dg_.Unlocked(p))) times[k] = Dungeon::Huge;
    }
    BigValue best = Dungeon::Huge;
    dg_.AutoDungeonTarget = 0;
    for (int p = 0; p < Dungeon::kCount; ++p) {
      if (times[static_cast<std::size_t>(p)] < best) {
        best = times[static_cast<std::size_t>(p)];
        dg_.AutoDungeonTarget = p;
      }
    }
    if (best == Dungeon::Huge) return times;  // nothing takes part: the shadows stay where they are
    gm_.RM->ReclaimShadowClick();
    dg_.PlaceFreeShadows(dg_.AutoDungeonTarget);
    return times;
  }

 private:
  GameManager& gm_;
  Dungeon& dg_;
  std::array<BigValue, Dungeon::kCount> perShadow_{};
};

}  // namespace

std::int64_t AutomaticDungeons(const OfflinePass& pass, std::int64_t floorGuard) {
  GameManager& gm = pass.gm;
  Dungeon& dg = *gm.DG;
  std::array<BigValue, Dungeon::kCount> lost{};
  std::array<std::int32_t, Dungeon::kCount> done{};
  std::int64_t floors = 0;
  double r = pass.span;
  FloorChoice choice(gm, dg);
  bool cleared = false;
  while (r > 1) {
    if (floors >= floorGuard) {
      // No real save clears this many floors in 30 days: the rest of the time is left unspent.
      pass.Write("Dungeons stopped after " + std::to_string(floors) + " floors.\n");
      if (platform::ILog* log = pass.tsc.services().log)
        log->Warning("Offline dungeons stopped after " + std::to_string(floors) + " floors");
      break;
    }
    const std::array<BigValue, Dungeon::kCount>& times = choice.Choose();
    const int i = dg.AutoDungeonTarget;
    const BigValue t = times[static_cast<std::size_t>(i)];
    if (t > BigValue(r)) {
      const BigValue damage =
          Weakened(gm, i, BigValue(r) * pass.tsc.DungeonBonusBD * dg.DamageSource(i) * BigValue(dg.Shadow(i)));
      lost[static_cast<std::size_t>(i)] += damage;
      dg.CurrentHP(i) -= damage;
      r = 0;
    } else {
      done[static_cast<std::size_t>(i)] += 1;
      lost[static_cast<std::size_t>(i)] += dg.CurrentHP(i);
      dg.CurrentHP(i) = BigValue();
      // A dungeon already at or below 0 hit points takes no time: it neither spends nor gives back any.
      if (t > BigValue(0)) r -= t.ToDouble();
      ++floors;
    }
    cleared = dg.ClearDueFloors();
  }
  if (cleared) choice.Choose();  // the choice the dungeon makes after its last clear
  std::string lines;
  for (int i = 0; i < Dungeon::kCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (!(lost[k] > BigValue(0))) continue;
    lines += std::string(kLabels[k].automatic) + Short(gm, lost[k]) + " HP and completed " + std::to_string(done[k]) +
             " times.\n";
  }
  pass.Write(lines);
  return floors;
}

void PrepareDungeons(const OfflinePass& pass) {
  if (pass.gm.AC->CurrentChallenge == challenges::kHardestChallengeEver)
    PrepareHardest(pass);
  else
    Prepare(pass);
}

void Dungeons(const OfflinePass& pass) { DungeonsWithin(pass, kDungeonFloorGuard); }

std::int64_t DungeonsWithin(const OfflinePass& pass, std::int64_t floorGuard) {
  GameManager& gm = pass.gm;
  std::int64_t floors = 0;
  const BigValue kept = gm.ManaPerTickBD;
  PrepareDungeons(pass);
  pass.Write("\nDungeons.\n");
  if (gm.SS->DungeonAuto == 1)
    floors = AutomaticDungeons(pass, floorGuard);
  else
    ManualDungeons(pass);
  gm.ManaPerTickBD = kept;
  return floors;
}

}  // namespace vork::offline
