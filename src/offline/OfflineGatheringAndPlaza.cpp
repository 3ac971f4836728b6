// The gathering nodes over the time away and, after them, the plaza's automatic prestige. The nodes work only
// in the automatic spirit mode that keeps their bank filled: they spend no spirit, gain no level (their
// experience turns into levels in play) and draw nothing: the ore and gem finds are their expected counts,
// rounded down. The plaza's step comes last, so it sees the stocks the nodes have just raised.
#include <array>
#include <cmath>
#include <string>

#include "achievements/GathCraftAchievement.h"
#include "adventure/MinionMain.h"
#include "core/GameManager.h"
#include "crafting/Gathering.h"
#include "offline/OfflineFactors.h"
#include "offline/OfflineSections.h"
#include "offline/TimeSpanComponent.h"
#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/ExpShopSpecial.h"
#include "towns/AutoPrestige.h"
#include "towns/PlazaPrestige.h"

namespace vork::offline {
namespace {

constexpr std::int32_t kAutoSpiritOn = 1;  // the automatic spirit mode in which the nodes fill their own bank
constexpr double kSpeedCap = 3'000'000;    // a node's speed: at most ten gathers a second
constexpr double kTicksPerSecond = 10;     // the live run adds its speed every 0.1 s

constexpr std::array<double TimeSpanComponent::*, kNodeCount> kSpeedScratch = {
    &TimeSpanComponent::VoidTime, &TimeSpanComponent::AstralTime, &TimeSpanComponent::DivineTime};

void WorkNode(const OfflinePass& pass, Node node) {
  GameManager& gm = pass.gm;
  TimeSpanComponent& tsc = pass.tsc;
  Gathering& gt = *gm.GT;
  const double D = gt.Slaves(node) + gm.ESS->DemoninGathering;
  if (!(D > 0)) return;
  double V = tsc.GatheringTime * D;
  if (V >= kSpeedCap) V = kSpeedCap;
  tsc.*kSpeedScratch[static_cast<std::size_t>(node)] = V;
  const double r = pass.span / (Gathering::kGatherPoints / V);
  const double n = std::floor(r);
  const std::string name(kNodeNames[static_cast<std::size_t>(node)]);
  pass.Write(Short(gm, n) + " " + name + " Gathering done.\n");

  AcceptChallenge& ac = *gm.AC;
  if (ac.CurrentChallenge == challenges::kFarmerLife) {
    tsc.temp = n;
    ac.Challenge7Current = cs::WrapAdd(ac.Challenge7Current, cs::ToInt32Truncate(n));
  }
  const double o = std::floor(r / 100 * gt.OreChance());
  const double g = std::floor(r / 100 * gt.GemChance());
  const double L = gt.Level(node);
  const double Q = tsc.GatheringRess;
  const MinionMain& pm = *gm.PM;
  const double yL = std::floor(Q * Gathering::YieldBase(1, L, pm.PullGatheringLog, 0));
  const double yO = std::floor(Q * Gathering::YieldBase(2, L, pm.PullGatheringOre, 0));
  const double yG = std::floor(Q * Gathering::YieldBase(3, L, pm.PullGatheringGem, 0));
  const double G = tsc.GatheringGain;

  pass.Write("Gained " + Short(gm, n * G + o * G * 2 + g * G * 3) + " " + name + " exp.\n");
  pass.Write("Gained " + Short(gm, n * yL) + " " + name + " Log.\n");
  pass.Write("Gained " + Short(gm, o * yO) + " " + name + " Ore.\n");
  pass.Write("Gained " + Short(gm, g * yG) + " " + name + " Gem.\n");

  GathCraftAchievement& gca = *gt.GCA;
  double& exp = gt.CurrentExp(node);
  gca.GatheringTotalRessCurrent += n;
  exp += G * n;
  gt.Ressource(node, 1) += n * yL;
  gca.GatheringTotalLogCurrent += n * yL;
  exp += (G * o) * 2;
  gt.Ressource(node, 2) += o * yO;
  gca.GatheringTotalOreCurrent += o * yO;
  exp += G * g * 3;
  gt.Ressource(node, 3) += g * yG;
  gca.GatheringTotalGemCurrent += g * yG;
}

}  // namespace

void GatheringAndPlazaPrestige(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  TimeSpanComponent& tsc = pass.tsc;
  Gathering& gt = *gm.GT;
  const PlazaPrestige& pp = *gm.PP;
  // The live products with the time away's factors; the perks' lucky multipliers at their average.
  const GatheringFactors f = gt.OfflineFactors();
  tsc.GatheringTime = Gathering::SpeedProduct(f) * kTicksPerSecond;
  tsc.GatheringGain = Gathering::ExpProduct(f) * pp.ChanceOf(ChanceSkill::GatherExpx10).Average();
  tsc.GatheringRess = Gathering::ResourceProduct(f) * pp.ChanceOf(ChanceSkill::GatherResx5).Average();
  pass.Write("\nGathering (work with auto spirit only).\n");
  if (gt.AutoMode() == kAutoSpiritOn)
    for (int k = 0; k < kNodeCount; ++k) WorkNode(pass, static_cast<Node>(k));

  // Whatever the gathering mode: the whole cycles the span, the mana and the stocks allow.
  if (const auto text = tsc.AUP->OfflineAutoPrestige(pass.span, tsc.ManaGained)) {
    pass.Write("\n");
    pass.Write(*text);
  }
}

}  // namespace vork::offline
