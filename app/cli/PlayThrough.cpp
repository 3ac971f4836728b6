// vork-cli playthrough: the benchmark fixtures, played again from a new game. Each fixture is a list of legs
// (time away, which the game's own offline pass moves through on the load, then play at five frames a second
// with the scripted player), on a seeded runtime with a fixed clock, so the same command writes the same
// bytes. early and mid are exactly `run --play` of twenty minutes and ten hours; late25, late50, late75 and
// late go on from mid, month after month away, with the late-game steps below on top of the scripted player,
// each stretch from the one before.
//
// To take the play-through further: a new feature's steps are rows of kLateSteps (a function that returns at
// once while its feature is closed), and more months are more stretches; then remake the fixtures. The months
// drive the late game (the offline pass moves every feature through them); the five minutes after each are
// where the steps act.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "CliOptions.h"
#include "RunClock.h"
#include "RunServices.h"
#include "adventure/MinionMain.h"
#include "adventure/MonsterMain.h"
#include "adventure/MonsterPop.h"
#include "adventure/StageMap.h"
#include "adventure/WorldBoss.h"
#include "adventure/ZoneTable.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldHellSpiritShop.h"
#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/ClassesMain.h"
#include "crafting/Gathering.h"
#include "economy/BabySlavesBoost.h"
#include "economy/ManaInput.h"
#include "economy/PowerMana.h"
#include "economy/PowerTimer.h"
#include "economy/Reproduction.h"
#include "fishing/CookingMain.h"
#include "fishing/FishingMain.h"
#include "fishing/FishingTables.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "game/ScriptedPlayer.h"
#include "game/StartUpRun.h"
#include "game/registry/GameSceneManagers.h"
#include "items/Armor.h"
#include "items/BagScript.h"
#include "items/CharacterPanel.h"
#include "items/InventoryScript.h"
#include "items/SlotScript.h"
#include "offline/TimeSpanComponent.h"
#include "panels/Tooltip.h"
#include "platform/CsNumeric.h"
#include "platform/FileSystem.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ChallengeTime.h"
#include "prestige/ChooseChallenge.h"
#include "save/LoadRefusal.h"
#include "save/SaveManager.h"
#include "save/format/LoadedGame.h"
#include "save/format/SaveLog.h"
#include "shops/DailyReward.h"
#include "shops/ExpShop.h"
#include "shops/ExpShopSpecial.h"
#include "shops/ExpShopTable.h"
#include "shops/ExpSpecialTable.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "shops/TrophyTable.h"
#include "towns/MobileClickTown.h"
#include "towns/PerkTable.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"
#include "towns/TownBuilding.h"

namespace vork::cli {
namespace {

constexpr double kFps = 5;
constexpr std::uint64_t kSeed = 1;
constexpr const char* kStartClock = "2026-01-01T08:00:00";
constexpr double kDay = 86400;
// Frames the leg waits after the load for the offline pass (it comes after five).
constexpr int kFramesToOfflinePass = 300;

// `away` seconds without the game (the first leg of a new game has none), then `seconds` of play.
struct Leg {
  double away;
  double seconds;
};

// ---- the late-game steps ----------------------------------------------------------------------------------

// What the late steps remember from one leg to the next (the game's own state holds the rest): the best
// stage at which a challenge was last given up, so that it is tried again only once the hero has grown.
struct Memory {
  std::array<double, challenges::kRegularCount + 1> gaveUpAt{};
};

// A step acts every `period` game seconds at `offset`, before the scripted player's own actions of that second.
struct Step {
  int period;
  int offset;
  void (*act)(const GameSceneManagers&, Memory&);
};

// A third of the free demons into reproduction, just before the scripted player shares out the rest: its
// cycles are the spirit rate that opens the generator and the dungeons.
void Reproduce(const GameSceneManagers& m, Memory&) {
  GameManager& gm = *m.Get<GameManager>();
  Reproduction& r = *m.Get<Reproduction>();
  if (!r.V1Open() || !(gm.CurrentSlaves >= 3)) return;
  gm.SetManaInputBD(BigValue(std::floor(gm.CurrentSlaves / 3)));
  r.ReproductionAdd();
}

// The gold into the town: the cheapest building the gold pays for, one level at a time through its panel's
// Build button, until none is affordable. The temple weakens the monsters, the smithy and the armorer
// strengthen the hero, the school the training.
void BuildTown(const GameSceneManagers& m, Memory&) {
  GameManager& gm = *m.Get<GameManager>();
  MobileClickTown& town = *m.Get<MobileClickTown>();
  for (int bought = 0; bought < 500; ++bought) {
    TownBuilding* cheapest = nullptr;
    for (TownBuilding* b : TownsOf(gm))
      if (b->CanUpgrade() && (cheapest == nullptr || b->Cost() < cheapest->Cost())) cheapest = b;
    if (cheapest == nullptr) return;
    town.ClickBuilding(cheapest->Id());
    town.ClickBuild();
  }
}

// A new life once it would raise the hero's reincarnation bonus by a quarter: the tab's button, then the
// box's accept. After a month away a new life is back past its old stage within a few months, so small steps
// of the bonus pay sooner than waiting for it to double.
void Reincarnate(const GameSceneManagers& m, Memory&) {
  ReincarnationBonus& rb = *m.Get<ReincarnationBonus>();
  if (m.Get<AcceptChallenge>()->CurrentChallenge != challenges::kNone) return;
  if (!(BigValue(100) + rb.NextLifeBonusBD >= BigValue(1.25) * rb.ReincarnateBonusBD)) return;
  rb.ReincarnateButton.ToggleVisibility();
  if (!rb.ConfirmationBox.shown) return;
  m.Get<AcceptReincarnation>()->Reincarnate();
  rb.CancelButton.ToggleVisibility();
}

// The experience first into the shop's unique upgrades and specials, in their order (the uniques multiply the
// mana; the specials' mana speed, a new spell, the generators, dungeons, challenges, gathering and fishing they
// unlock), each through its button; the price of the first one it cannot pay is kept, and what is above it
// goes into the mana page, through its Half Max buttons: half into the mana limit (the life's mana stops at
// it), half the rest into mana power, half again into the refill.
void SpendExperience(const GameSceneManagers& m, Memory&) {
  constexpr int kSpecials[] = {1, 2, 3, 4, 5, 6, 9, 7, 8, 10, 12, 13, 14, 15, 16, 17};
  GameManager& gm = *m.Get<GameManager>();
  ExpShop& shop = *m.Get<ExpShop>();
  std::optional<BigValue> saving;
  while (shop.UniqueBought < kUniqueCount && !saving) {
    const int next = shop.UniqueBought + 1;
    shop.BuyUnique(next);
    if (shop.UniqueBought < next) saving = shop.UniquePrice(next);
  }
  ExpShopSpecial& specials = *m.Get<ExpShopSpecial>();
  for (const int k : kSpecials) {
    const ExpSpecialRow* row = ExpSpecialOf(k);
    if (saving || row == nullptr || specials.SoldOut(*row)) continue;
    specials.Select(k);
    specials.ClickBuyButton();
    if (!specials.SoldOut(*row)) saving = specials.Price(*row);
  }
  specials.ResetPurchase();
  const BigValue kept = saving.value_or(BigValue(0));
  if (!(gm.CurrentExpBD > kept)) return;
  const double share = ((gm.CurrentExpBD - kept) / gm.CurrentExpBD).ToDouble() / 2;
  for (const ExpLine line : {ExpLine::Limit, ExpLine::Power, ExpLine::Refill}) shop.BuyShare(line, share);
}

// The souls into the soul shop's lasting items, mana first (each an entry's click, then Buy): a faster and
// stronger mana tick and a faster spirit tick, then the minion's boost.
void BuySoulItems(const GameSceneManagers& m, Memory&) {
  constexpr int kItems[] = {25, 26, 27, 28};  // FasterThanLight, PowPowPow, CantBeSeen, MinionBoost
  SoulShop& shop = *m.Get<SoulShop>();
  for (const int item : kItems) {
    shop.SST.Select(item);
    shop.SST.ClickBuyOthers();
  }
  shop.ResetPurchase();
}

// The daily reward whenever one is waiting: the claim button. A claim pays lasting mana and demons, and once
// one is made the time away runs the daily resets too (ten a month away), each with its trophy points.
void ClaimDaily(const GameSceneManagers& m, Memory&) { m.Get<DailyReward>()->DailyClaim(); }

// The plaza's first prestige, as soon as the plaza opens: the button, then the warning box's Yes three times.
// Nothing is built yet, so it pays no perks, but the first prestige is what opens the battlefield.
void FirstPlazaPrestige(const GameSceneManagers& m, Memory&) {
  const GameManager& gm = *m.Get<GameManager>();
  PlazaPrestige& prestige = *m.Get<PlazaPrestige>();
  if (prestige.PlazaPrestigeCount > 0 ||
      !PlazaTown::Unlocked(gm.PetStage, m.Get<MonsterPop>()->DimensionalDead, gm.AC->CurrentChallenge))
    return;
  prestige.ClickPrestige();
  for (int yes = 0; yes < 3; ++yes) prestige.ClickYes();
}

// The plaza's buildings with the gathered resources, the Aqueduct first (its levels raise the rate at which
// the mana cap grows), then the Hell Well (hell mana for the battlefield) and the rest in the window's order,
// each level through its Build button while it costs at most a twentieth of the mana cap a buy may take.
void BuildPlaza(const GameSceneManagers& m, Memory&) {
  using Click = void (PlazaTown::*)();
  constexpr std::pair<PlazaId, Click> kBuildings[] = {
      {PlazaId::Aqueduct, &PlazaTown::ClickAqueductUpgrade},
      {PlazaId::HellWell, &PlazaTown::ClickHellWellUpgrade},
      {PlazaId::Arena, &PlazaTown::ClickArenaUpgrade},
      {PlazaId::CommandoPost, &PlazaTown::ClickCommandoPostUpgrade},
      {PlazaId::MagicCircle, &PlazaTown::ClickMagicCircleUpgrade},
      {PlazaId::GeneticLaboratory, &PlazaTown::ClickGeneticLaboratoryUpgrade},
      {PlazaId::DwarvenWorkshop, &PlazaTown::ClickDwarvenWorkshopUpgrade},
      {PlazaId::AdventuresGuild, &PlazaTown::ClickAdventuresGuildUpgrade},
      {PlazaId::BlazingFields, &PlazaTown::ClickTrainingsDummyUpgrade},
      {PlazaId::UnderworldAcademy, &PlazaTown::ClickScoutCampUpgrade},
      {PlazaId::AncientLibrary, &PlazaTown::ClickAncientLibraryUpgrade},
      {PlazaId::DemonMarket, &PlazaTown::ClickDemonMarketUpgrade},
  };
  const GameManager& gm = *m.Get<GameManager>();
  PlazaTown& plaza = *m.Get<PlazaTown>();
  if (!PlazaTown::Unlocked(gm.PetStage, m.Get<MonsterPop>()->DimensionalDead, gm.AC->CurrentChallenge)) return;
  for (const auto& [id, click] : kBuildings) {
    for (int bought = 0; bought < 100; ++bought) {
      if (!plaza.BuyOpen(id) || !plaza.Affordable(id) || !(plaza.ManaPrice(id) <= BigValue(plaza.FreeManaCap() / 20)))
        break;
      const double level = plaza.Level(id);
      (plaza.*click)();
      if (!(plaza.Level(id) > level)) break;
    }
  }
}

// A plaza prestige once the window lets it (Blazing Fields and Underworld Academy at level 2 or more) and it
// would at least double the perks ever gained: the button, then the warning box's Yes three times. Then the
// perks into the perk shop, the cheapest perk on sale first, again and again while they pay for one.
void PlazaPerks(const GameSceneManagers& m, Memory&) {
  PlazaPrestige& prestige = *m.Get<PlazaPrestige>();
  const PlazaTown& plaza = *m.Get<PlazaTown>();
  if (prestige.PlazaPrestigeCount < 1) return;
  prestige.RecomputeGain();
  if (plaza.TrainingsDummyLevel >= 2 && plaza.ScoutCampLevel >= 2 &&
      std::floor(prestige.PerkGainTotal) >= std::max(1.0, prestige.PlazaPrestigeTotalPerks)) {
    prestige.ClickPrestige();
    for (int yes = 0; yes < 3; ++yes) prestige.ClickYes();
  }
  for (int bought = 0; bought < 1000; ++bought) {
    int cheapest = 0;
    double lowest = 0;
    for (int k = 1; k <= kPerkCount; ++k) {
      const double price = prestige.PerkPrice(k);
      if (!std::isfinite(price) || !prestige.PerkBelowCap(k) || !prestige.PerkRequirementHolds(k)) continue;
      if (cheapest == 0 || price < lowest) {
        cheapest = k;
        lowest = price;
      }
    }
    if (cheapest == 0 || !prestige.BuyPerk(cheapest)) return;
  }
}

// The hell mana into the battlefield once it flows: one level of each of the Hell Mana shop's upgrades a
// minute, then troops, the strongest open type first, each hired in the largest batch of a power of ten the
// pool pays for. The waves they beat pay Demonic Essence, which goes into the Demonic shop, mana rate and
// experience first, one level of each upgrade a round while it pays; the hell spirit goes into its shop.
void Battlefield(const GameSceneManagers& m, Memory&) {
  constexpr int kDemonic[] = {14, 8, 7, 0, 6, 10, 15, 1, 2, 3, 9, 13, 12, 11, 4, 5};
  GameManager& gm = *m.Get<GameManager>();
  BattlefieldMain& field = *m.Get<BattlefieldMain>();
  BattlefieldUpgrade& shop = *m.Get<BattlefieldUpgrade>();
  if (!field.ClocksRun()) return;
  for (int k = 0; k < 15; ++k) shop.BuyHellMana(k);
  constexpr double BattlefieldMain::*kQuantities[] = {&BattlefieldMain::Unit5Quantity, &BattlefieldMain::Unit4Quantity,
                                                      &BattlefieldMain::Unit3Quantity, &BattlefieldMain::Unit2Quantity,
                                                      &BattlefieldMain::Unit1Quantity};
  for (int troop = 5; troop >= 1; --troop) {
    if (!field.TroopUnlocked(troop)) continue;
    const double before = field.*kQuantities[5 - troop];
    for (double n = 1e15; n >= 1 && !(field.*kQuantities[5 - troop] > before); n /= 10) {
      gm.SetManaInputBD(BigValue(n));
      field.BuyUnit(troop);
    }
  }
  for (int round = 0; round < 100; ++round) {
    const double essence = field.DemonicEssence;
    for (const int k : kDemonic) shop.BuyDemonic(k);
    if (!(field.DemonicEssence < essence)) break;
  }
  // The hell spirit into its shop, the mana cap rate and the plaza perks first, a level of each a round.
  constexpr int kSpirit[] = {12, 15, 13, 14, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1};
  BattlefieldHellSpiritShop& spirit = *m.Get<BattlefieldHellSpiritShop>();
  for (int round = 0; round < 100; ++round) {
    const double pool = gm.HellPower;
    for (const int k : kSpirit) spirit.Buy(k);
    if (!(gm.HellPower < pool)) return;
  }
}

// Baby demons once the second portal has fallen (minion stage 330): a sixth of the free demons into the
// second reproduction, which breeds them, before gathering and the first reproduction take theirs; the free
// babies then shared over the boosts that feed the battlefield and the perk shop (hell spirit, Demonic
// Essence, plaza perks).
void BreedBabyDemons(const GameSceneManagers& m, Memory&) {
  GameManager& gm = *m.Get<GameManager>();
  Reproduction& r = *m.Get<Reproduction>();
  if (!r.V2Open()) return;
  if (gm.CurrentSlaves >= 6) {
    gm.SetManaInputBD(BigValue(std::floor(gm.CurrentSlaves / 6)));
    r.ReproductionV2Add();
  }
  BabySlavesBoost& boosts = *m.Get<BabySlavesBoost>();
  if (!(gm.CurrentBabySlaves >= 3)) return;
  const double third = std::floor(gm.CurrentBabySlaves / 3);
  for (void (BabySlavesBoost::*add)() : {&BabySlavesBoost::HellSpiritBoostAdd, &BabySlavesBoost::DemonicEssenceBoostAdd,
                                         &BabySlavesBoost::PlazaPerkBoostAdd}) {
    gm.SetManaInputBD(BigValue(third));
    (boosts.*add)();
  }
}

// Every charge of the second generator once it opens (minion stage 380), spread in turn over the demon,
// conjuring, dungeon and generator bonuses it makes lasting.
void ReleaseGeneratorV2(const GameSceneManagers& m, Memory&) {
  constexpr int kBonuses = 4;
  PowerMana& generator = *m.Get<PowerMana>();
  const PowerTimer& timer = *m.Get<PowerTimer>();
  if (!(m.Get<GameManager>()->PetStage >= PowerMana::kV2PetStage)) return;
  for (int k = 0; timer.CurrentV2Charge >= 1 && k < kBonuses; ++k) {
    const double charges = timer.CurrentV2Charge;
    generator.ReleaseV2(static_cast<int>(std::fmod(charges, kBonuses)));
    if (!(timer.CurrentV2Charge < charges)) break;
  }
}

// The world bosses once their tab opens (minion stage 30): the minion joins the fight of every boss that is
// up and open to it, through the boss's Join button, and the fight view closes again. A kill pays the boss's
// reward and items.
void FightWorldBosses(const GameSceneManagers& m, Memory&) {
  using Join = void (WorldBoss::*)();
  constexpr std::pair<BossId, Join> kBosses[] = {
      {BossId::Dullahan, &WorldBoss::JoinDulla},
      {BossId::Galg, &WorldBoss::JoinGalg},
      {BossId::Kane, &WorldBoss::JoinKane},
      {BossId::Auburned, &WorldBoss::JoinAuburned},
      {BossId::TerraScraper, &WorldBoss::JoinTerraScraper},
      {BossId::Endavers, &WorldBoss::JoinEndavers},
  };
  WorldBoss& bosses = *m.Get<WorldBoss>();
  if (!WorldBoss::Unlocked(m.Get<GameManager>()->PetStage)) return;
  for (const auto& [boss, join] : kBosses) {
    if (!bosses.GateHolds(boss) || !bosses.Alive(boss)) continue;
    (bosses.*join)();
    bosses.BackToEntry();
  }
}

// The fishing rod that fishes fastest while nobody fishes by hand (the idle fishing the time away runs),
// among those owned, through its Equip button.
void EquipFishingRod(const GameSceneManagers& m, Memory&) {
  FishingMain& fishing = *m.Get<FishingMain>();
  const GameManager& gm = *m.Get<GameManager>();
  if (!FishingMain::Unlocked(gm.PetStage)) return;
  int best = 0;
  for (int rod = 1; rod <= fishing::kRods; ++rod) {
    const fishing::Rod& r = fishing::Rods()[static_cast<std::size_t>(rod - 1)];
    if (r.flag.Owned(gm) && (best == 0 || r.idleSpeed > fishing::Rods()[static_cast<std::size_t>(best - 1)].idleSpeed))
      best = rod;
  }
  if (best != 0 && fishing.FishingRod != best - 1) fishing.EquipFishingRod(best);
}

// Demons and spirit into gathering once the plaza opens (its buildings are paid with the logs, ore and
// gems): a fifth of the free demons shared over the three nodes, just before the scripted player places the
// rest, and, until the automatic spirit bank is unlocked, a tenth of the free spirit into the bank while it
// holds less than a hundred gathers of its dearest node. Once the Demons Master challenge has unlocked the
// automatic bank, it is switched on with a tenth of the spirit cap typed in (the nodes then gather through
// the time away too), and typed again whenever the cap has grown tenfold.
void Gather(const GameSceneManagers& m, Memory&) {
  GameManager& gm = *m.Get<GameManager>();
  Gathering& gathering = *m.Get<Gathering>();
  if (!PlazaTown::Unlocked(gm.PetStage, m.Get<MonsterPop>()->DimensionalDead, gm.AC->CurrentChallenge)) return;
  if (gm.CurrentSlaves >= 15) {
    const double share = std::floor(gm.CurrentSlaves / 15);
    for (void (Gathering::*add)() :
         {&Gathering::AddSlavesVoid, &Gathering::AddSlavesAstral, &Gathering::AddSlavesDivine}) {
      gm.SetManaInputBD(BigValue(share));
      (gathering.*add)();
    }
  }
  std::int32_t& mode = m.Get<ExpShopSpecial>()->ExpSpecialAutoPowerInGenerator;
  ManaInput& input = *m.Get<ManaInput>();
  const double wanted = std::floor(gm.NextLifePowerLimit() / 10);
  if (mode == 2) gathering.AutoTurnOnOff();
  if (mode == 1) {
    if (wanted > 10 * input.AutoSpiritInput) input.ChangeAutoSpiritInput(FormatCount(wanted));
    return;
  }
  const double dearest =
      std::max({gathering.VoidGatheringCost, gathering.AstralGatheringCost, gathering.DivineGatheringCost});
  if (gathering.PowerBank >= 100 * dearest || !(gm.CurrentPower >= 10)) return;
  gm.SetManaInputBD(BigValue(std::floor(gm.CurrentPower / 10)));
  gathering.AddPower();
}

// The challenges, one at a time, in the order of kChallenges, each through its tile and the box's start, while
// its gate holds, it has completions left and the best stage has reached the row's: the first six pay for
// themselves at once (the mana cap, conjuring, the Inferno and Blade Storm spells, the automatic spirit bank);
// the others take the hero back years for less, so they wait for stage 300. First Step and No Conjuring also
// wait until the best stage is 30 past their goal (a run entered closer stalls below it without the
// reincarnation bonus), and First Step takes four runs only (the fifth's goal, stage 210, would hold the hero
// some 40 stages down for years). A run still unfinished after a year is quit through its box, so the climb
// never stalls inside it, and that challenge is tried again only once the best stage has risen ten stages.
// No new life is taken inside a challenge (the doubling rule would read the set-aside bonus).
struct ChallengeRow {
  int id;
  double fromStage;
  bool stageGoal;  // its goal is a stage: entered 30 past it
};
constexpr ChallengeRow kChallenges[] = {
    {challenges::kFirstStep, 0, true},       {challenges::kNoConjuring, 0, true},
    {challenges::kInSpiritus, 0, false},     {challenges::kKeepGoing, 0, false},
    {challenges::kKatana, 0, false},         {challenges::kSlavesMaster, 0, false},
    {challenges::kFarmerLife, 300, false},   {challenges::kRealEstate, 300, false},
    {challenges::kAirElemental, 300, false}, {challenges::kTimeLoop, 300, false},
    {challenges::kOPM, 300, false},          {challenges::kNoReincarnation, 300, false},
};

void TakeChallenges(const GameSceneManagers& m, Memory& memory) {
  constexpr double kGiveUp = 365 * kDay;
  constexpr std::int32_t kFirstStepRuns = 4;
  AcceptChallenge& ac = *m.Get<AcceptChallenge>();
  ChooseChallenge& choose = *m.Get<ChooseChallenge>();
  const double best = m.Get<GameManager>()->PetStage;
  const int running = ac.CurrentChallenge;
  if (challenges::IsRegular(running) && m.Get<ChallengeTime>()->C1Second > kGiveUp) {
    ac.QuitChallenge();
    ac.ConfirmQuitChallenge();
    memory.gaveUpAt[static_cast<std::size_t>(running)] = best;
  }
  if (ac.CurrentChallenge != challenges::kNone) return;
  for (const ChallengeRow& row : kChallenges) {
    const double gaveUpAt = memory.gaveUpAt[static_cast<std::size_t>(row.id)];
    if (!(best >= row.fromStage) || (row.stageGoal && !(best >= ac.Goal(row.id) + 30)) ||
        (gaveUpAt > 0 && best < gaveUpAt + 10) ||
        (row.id == challenges::kFirstStep && ac.FirstStepCompletion >= kFirstStepRuns))
      continue;
    choose.Select(row.id);  // refused while the gate does not hold or no completion is left
    if (!choose.Dialog.shown) continue;
    ac.GoInChallenge();
    choose.CancelButton.ToggleVisibility();
    return;
  }
}

// The fish into the kitchen once cooking opens (minion stage 175): every line the fishing skill has uncovered,
// each through its Cook button. A cook lengthens its line's buff and raises its row's lasting bonus, the
// first row's being the hero's offense.
void Cook(const GameSceneManagers& m, Memory&) {
  if (!FishingMain::Unlocked(m.Get<GameManager>()->PetStage)) return;
  const double skill = m.Get<FishingMain>()->FishingSkill;
  std::array<bool, CookingMain::kLines + 1> covered{};
  for (const fishing::CoverRow& row : fishing::CoverRows())
    if (!(row.rounded ? cs::Round(skill) >= row.level : skill >= row.level))
      for (const std::int32_t line : row.lines) covered[static_cast<std::size_t>(line)] = true;
  CookingMain& kitchen = *m.Get<CookingMain>();
  for (int line = 1; line <= CookingMain::kLines; ++line)
    if (!covered[static_cast<std::size_t>(line)]) kitchen.CookLine(line);
}

// A class once the classes open (minion stage 225): the battle mage, for the hero's offense, through its
// tile and the free change's button; then the druid, the one class that needs no other's levels, as its sub
// class.
void ChooseClass(const GameSceneManagers& m, Memory&) {
  ClassesMain& classes = *m.Get<ClassesMain>();
  if (!(m.Get<GameManager>()->PetStage >= ClassesMain::kUnlockPetStage)) return;
  if (classes.CurrentMainClass == classes::kNone) {
    classes.ChooseBattleMage();
    classes.MainClassesFree();
  }
  if (classes.CurrentSubClass == classes::kNone) {
    classes.ChooseDruid();
    classes.SubClasses();
  }
}

// The trophies into the trophy shop: first page 1's training, Attack dungeon, gold and experience trophies in
// this order, each waiting for the one before; then, on every page the pet stage has opened, the cheapest
// trophy not yet bought, again and again while the points pay for it.
void BuyTrophies(const GameSceneManagers& m, Memory&) {
  constexpr int kFirst[] = {0, 1, 10, 11, 2, 4, 3, 5};  // Spell25, Spell100, Dungeon15, Dungeon50, ...
  TrophyMain& shop = *m.Get<TrophyMain>();
  shop.OpenTrophyPage(1);
  for (const int trophy : kFirst) {
    if (shop.Bought(trophy)) continue;
    if (shop.TrophyPoint < Trophy(trophy).cost) {
      shop.CloseTrophyPage();
      return;
    }
    shop.Select(trophy);
    shop.ClickPurchase();
  }
  for (int bought = 0; bought < kTrophyCount; ++bought) {
    int cheapest = -1;
    for (int k = 0; k < kTrophyCount; ++k)
      if (!shop.Bought(k) && shop.PageOpen(TrophyPage(k)) && (cheapest < 0 || Trophy(k).cost < Trophy(cheapest).cost))
        cheapest = k;
    if (cheapest < 0 || shop.TrophyPoint < Trophy(cheapest).cost) break;
    shop.OpenTrophyPage(TrophyPage(cheapest));
    shop.Select(cheapest);
    shop.ClickPurchase();
    if (!shop.Bought(cheapest)) break;
  }
  shop.CloseTrophyPage();
}

// The free shadows shared over the open dungeons just before the scripted player sends the rest into the
// Attack one: an equal share each to the Mana, Gold & Exp, Essence, Reincarnation, Conjuring, Demons,
// Gathering, Spirit, Battlefield and Fishing dungeons once they open (the mana and the experience are what
// the late game lacks; the others feed the features the late steps play).
void ShareShadows(const GameSceneManagers& m, Memory&) {
  constexpr int kDungeons[] = {
      Dungeon::MANADG,   Dungeon::GOLDEXPDG,   Dungeon::ESSENCEDG, Dungeon::REINCARNATIONDG, Dungeon::CONJURINGDG,
      Dungeon::SLAVESDG, Dungeon::GATHERINGDG, Dungeon::SPIRITDG,  Dungeon::BATTLEFIELDDG,   Dungeon::FISHINGDG};
  GameManager& gm = *m.Get<GameManager>();
  Dungeon& dungeons = *m.Get<Dungeon>();
  int open = 1;  // the Attack dungeon's share
  for (const int dungeon : kDungeons) open += dungeons.Unlocked(dungeon) ? 1 : 0;
  if (!(gm.CurrentShadow >= open)) return;
  const double share = std::floor(gm.CurrentShadow / open);
  for (const int dungeon : kDungeons) {
    if (!dungeons.Unlocked(dungeon)) continue;
    gm.SetManaInputBD(BigValue(share));
    dungeons.AddShadow(dungeon);
  }
}

// The adventure's ordinary zones in the order they open (Haunted Forest ... Illusion Grotto; after the first
// dimensional portal Ani-mension ... Movie-mension 1; after the second Ancient Egypt ... New-York), and the
// first two portals' maps.
constexpr int kZoneLadder[] = {0, 1, 2, 3, 4, 5, 10, 11, 13, 14, 16, 17, 20, 21, 23, 24, 26, 27};
constexpr int kPortalMaps[] = {9, 18};

// Where the minion stands on the ladder, or -1 off it (a portal's map).
int LadderStep(const StageMap& map) {
  for (std::size_t k = 0; k < std::size(kZoneLadder); ++k)
    if (kZoneLadder[k] == map.CurrentMap) return static_cast<int>(k);
  return -1;
}

// The minion up the ladder as it grows: on to the next zone once it is open and the minion strikes through
// its foes' defense ten times over at more than half its health, back one once its blows hardly pass it.
// Better zones drop better gear and pay more experience.
void AdvanceMinion(const GameSceneManagers& m, Memory&) {
  StageMap& map = *m.Get<StageMap>();
  const MinionMain& minion = *m.Get<MinionMain>();
  const MonsterMain& foe = *m.Get<MonsterMain>();
  const int step = LadderStep(map);
  if (step < 0 || !MinionMain::Unlocked(m.Get<GameManager>()->PetStage)) return;
  const double blow = minion.PetDamage();
  const auto next = static_cast<std::size_t>(step + 1);
  if (blow > 10 * foe.MonsterDefense && minion.PetCurrentHealth > minion.PetMaxHealth / 2 &&
      next < std::size(kZoneLadder))
    map.SelectLocation(kZoneLadder[next]);
  else if (blow < 2 * foe.MonsterDefense && step > 0)
    map.SelectLocation(kZoneLadder[step - 1]);
}

// The minion against a dimensional portal once its map opens and the minion has climbed to the last zone it
// can join (the first portal opens the plaza and the next zones, the second the baby demons), and back to
// that zone once the portal has fallen.
void FightPortal(const GameSceneManagers& m, Memory&) {
  StageMap& map = *m.Get<StageMap>();
  MonsterPop& pop = *m.Get<MonsterPop>();
  for (int portal = 1; portal <= static_cast<int>(std::size(kPortalMaps)); ++portal) {
    const int portalMap = kPortalMaps[portal - 1];
    if (pop.PortalDead(portal) == 0) {
      if (map.CurrentMap == portalMap) return;
      const int step = LadderStep(map);
      const auto next = static_cast<std::size_t>(step + 1);
      // While the next zone up opens without this portal, the minion climbs first.
      if (step >= 0 && next < std::size(kZoneLadder) && Zones::JoinOpen(Zones::At(kZoneLadder[next]), map.Gather()))
        return;
      map.SelectLocation(portalMap);
      return;
    }
    if (map.CurrentMap != portalMap) continue;
    for (std::size_t k = std::size(kZoneLadder); k-- > 0;)
      if (map.SelectLocation(kZoneLadder[k])) return;
  }
}

// The minion wears the best piece of each slot it owns (the most attack, then the most defense): a click to
// select the piece in its bag, a second to put it on.
void WearGear(const GameSceneManagers& m, Memory&) {
  InventoryScript& inventory = *m.Get<InventoryScript>();
  const auto strength = [](const Armor& a, std::int32_t level) {
    return std::pair{a.Value(ArmorStat::Power, level), a.Value(ArmorStat::Defense, level)};
  };
  for (Bag* bag : inventory.bags) {
    if (bag == nullptr || bag->MyBagScript == nullptr) continue;
    for (const std::unique_ptr<SlotScript>& cell : bag->MyBagScript->slots) {
      Armor* armor = cell->SlotItem() != nullptr ? cell->SlotItem()->AsArmor() : nullptr;
      if (armor == nullptr) continue;
      const CharButton* worn = inventory.characterPanel.CellOf(static_cast<std::int32_t>(armor->armorType));
      if (worn == nullptr) continue;
      const Armor* current = worn->SlotItem() != nullptr ? worn->SlotItem()->AsArmor() : nullptr;
      if (current != nullptr && !(strength(*armor, cell->itemCount) > strength(*current, worn->itemCount))) continue;
      cell->OnPointerClick(ClickButton::Left);
      cell->OnPointerClick(ClickButton::Left);
    }
  }
}

// Roughly in the order their features open; each row: every `period` seconds at `offset`, the step.
// clang-format off
constexpr Step kLateSteps[] = {
    {300, 3, &ClaimDaily},
    {10, 9, &Reproduce},
    {30, 13, &BuildTown},
    {60, 31, &Reincarnate},
    {60, 43, &SpendExperience},
    {30, 10, &ShareShadows},
    {300, 37, &BuySoulItems},
    {300, 39, &BuyTrophies},
    {300, 41, &AdvanceMinion},
    {300, 53, &WearGear},
    {60, 47, &FightPortal},
    {60, 49, &FirstPlazaPrestige},
    {10, 8, &Gather},
    {60, 51, &BuildPlaza},
    {300, 57, &PlazaPerks},
    {60, 23, &Battlefield},
    {10, 6, &BreedBabyDemons},
    {20, 17, &ReleaseGeneratorV2},
    {60, 27, &FightWorldBosses},
    {300, 33, &EquipFishingRod},
    {300, 59, &TakeChallenges},
    {10, 7, &Cook},
    {60, 11, &ChooseClass},
};
// clang-format on

// After mid: a month away and five minutes of play, over and over, for a hundred years, in four fixtures of
// twenty-five years, each going on from the one before (so that each can be replayed from the committed one
// before it, side by side). The late steps' memory starts afresh with each.
constexpr int kLateMonths = 300;
constexpr int kMonthsPerDecade = 120;
constexpr std::array<Leg, kLateMonths> kLateLegs = [] {
  std::array<Leg, kLateMonths> legs{};
  for (Leg& leg : legs) leg = {30 * kDay, 300};
  return legs;
}();

class Player {
 public:
  Player(const GameSceneManagers& m, bool late, Memory& memory) : m_(m), scripted_(m), late_(late), memory_(memory) {}
  void EverySecond(std::int64_t second) {
    if (late_)
      for (const Step& step : kLateSteps)
        if (second % step.period == step.offset) step.act(m_, memory_);
    scripted_.EverySecond(second);
  }

 private:
  GameSceneManagers m_;
  ScriptedPlayer scripted_;
  bool late_;
  Memory& memory_;
};

// ---- the fixtures -----------------------------------------------------------------------------------------

struct Fixture {
  std::string_view name;
  int from;  // the fixture whose save the first leg loads (its index), or -1: a new game
  std::span<const Leg> legs;
  bool late;  // with the late-game steps
};

constexpr Leg kEarlyLegs[] = {{0, 1200}};
constexpr Leg kMidLegs[] = {{0, 36000}};
constexpr Fixture kFixtures[] = {
    {"early", -1, kEarlyLegs, false}, {"mid", -1, kMidLegs, false},   {"late25", 1, kLateLegs, true},
    {"late50", 2, kLateLegs, true},   {"late75", 3, kLateLegs, true}, {"late", 4, kLateLegs, true},
};
constexpr int kFixtureCount = static_cast<int>(std::size(kFixtures));

// The late months played before fixture k's own.
std::size_t MonthsBefore(int k) {
  std::size_t months = 0;
  for (int from = kFixtures[k].from; from >= 0 && kFixtures[from].late; from = kFixtures[from].from)
    months += kFixtures[from].legs.size();
  return months;
}

// One leg on a runtime of its own: the save (none: a new game) loaded `leg.away` after it was written, then
// the play; the save string at its end, or nullopt with `problem` set.
std::optional<std::string> PlayLeg(const std::string& saveText, const Leg& leg, bool late, Memory& memory,
                                   std::string& problem, std::string* gates) {
  platform::ServiceBundle services = MakeRunServices(kSeed);
  std::optional<platform::DateTime> start = ParseClock(kStartClock);
  if (!saveText.empty()) {
    LoadedGame slot;
    if (const LoadRefusal refusal = SaveManager::ReadSaveString(slot, saveText); refusal != LoadRefusal::None) {
      problem = "the game refuses the save it wrote: " + std::string(RefusalText(refusal));
      return std::nullopt;
    }
    start = platform::DateTime{slot.mainData->SaveTime.ticks, platform::DateTimeKind::Local}.AddSeconds(leg.away);
    services.files->WriteText("VORKSave.txt", saveText);
  }
  auto clock = std::make_unique<RunClock>(start);
  RunClock& runClock = *clock;
  services.clock = std::move(clock);
  platform::Runtime runtime(std::move(services));
  platform::Runtime::SetCurrent(&runtime);
  struct Unset {
    ~Unset() { platform::Runtime::SetCurrent(nullptr); }
  } unset;

  const float delta = static_cast<float>(1.0 / kFps);
  const auto passRan = [&runtime] {
    const TimeSpanComponent* offline = runtime.FindFirst<TimeSpanComponent>();
    return offline != nullptr && offline->Passes > 0;
  };
  // Away: the clock stands still until the pass has run, so the pass sees exactly the time away.
  const bool away = !saveText.empty();
  const StartUpShown shown = RunStartUp(runtime, delta, [&] {
    if (!away || passRan()) runClock.Advance(delta);
  });
  SaveManager* saves = GameSceneSaves(runtime);
  if (saves == nullptr || !saves->StartUpDone() || (shown.hadSave && !shown.loaded)) {
    problem = "the game scene did not start with the save";
    return std::nullopt;
  }
  if (away) {
    for (int f = 0; f < kFramesToOfflinePass && !passRan(); ++f) runtime.Step(delta);
    if (!passRan()) {
      problem = "the offline pass did not run";
      return std::nullopt;
    }
  }
  const GameSceneManagers managers = GameScene::Find(runtime);
  Player player(managers, late, memory);
  const auto frames = static_cast<std::uint64_t>(std::llround(leg.seconds * kFps));
  std::int64_t played = 0;
  for (std::uint64_t f = 0; f < frames; ++f) {
    runtime.Step(delta);
    runClock.Advance(delta);
    for (const auto second = static_cast<std::int64_t>(std::floor(static_cast<double>(f + 1) / kFps)); played < second;)
      player.EverySecond(++played);
  }
  std::optional<std::string> text = saves->BuildCurrentSaveString();
  if (!text) {
    problem = "the game could not be saved";
    return std::nullopt;
  }
  if (gates != nullptr) {
    // What a player would see in the bottom menu now: the gates are read after the save, changing nothing in it.
    if (Tooltip* tooltip = managers.Get<Tooltip>()) {
      tooltip->BottomMenuMainUnlock();
      std::string open, locked;
      for (std::size_t k = 0; k < Tooltip::kBottomLockNames.size(); ++k) {
        std::string& list = tooltip->Display.BottomLocks[k] ? locked : open;
        list += (list.empty() ? "" : " ") + std::string(Tooltip::kBottomLockNames[k]);
      }
      const GameManager& gm = *managers.Get<GameManager>();
      *gates = "stage " + std::to_string(gm.Stage) + ", minion stage " + FormatCount(gm.PetStage) +
               "\n  open:   " + open + "\n  locked: " + locked;
    }
  }
  return text;
}

}  // namespace

int PlayThroughCommand(int argc, char** argv) {
  std::string out = ".";
  std::string from;
  int only = -1;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::printf(
          "usage: vork-cli playthrough [--out DIR] [--only NAME [--from DIR]]\n\n"
          "Plays the benchmark fixtures again from a new game (seed 1, clock %s,\n"
          "5 frames a second, months away passed by the offline pass) and writes DIR/NAME.txt for each: early,\n"
          "mid, late25, late50, late75 and late (DIR: the current folder). --only writes one, playing again in\n"
          "memory those it goes on from, or, with --from, reading the one it goes on from in that folder.\n",
          kStartClock);
      return kExitDone;
    }
    if (arg != "--out" && arg != "--only" && arg != "--from")
      return UsageError("playthrough", "unknown option " + Quote(arg));
    if (i + 1 >= argc) return UsageError("playthrough", std::string(arg) + ": the value is missing");
    const std::string_view value = argv[++i];
    if (arg == "--out") {
      out = std::string(value);
      continue;
    }
    if (arg == "--from") {
      from = std::string(value);
      continue;
    }
    only = -1;
    for (int k = 0; k < kFixtureCount; ++k)
      if (kFixtures[k].name == value) only = k;
    if (only < 0)
      return UsageError("playthrough",
                        "--only: " + Quote(value) + " is not early, mid, late25, late50, late75 or late");
  }
  // Found before minutes of play, not after them.
  std::error_code ec;
  if (!std::filesystem::is_directory(out, ec))
    return UsageError("playthrough", "--out: " + Quote(out) + " is not a folder");
  if (!from.empty() && (only < 0 || kFixtures[only].from < 0))
    return UsageError("playthrough", "--from: only with --only of a fixture that goes on from another");
  platform::DiskFileSystem files(std::filesystem::current_path().string());
  std::string saves[kFixtureCount];
  // The fixtures to play: all, or the one asked for and those it goes on from (--from: the one before is read).
  std::array<bool, kFixtureCount> play{};
  for (int k = only; k >= 0; k = from.empty() ? kFixtures[k].from : -1) play[static_cast<std::size_t>(k)] = true;
  if (only < 0) play.fill(true);
  if (!from.empty()) {
    const int before = kFixtures[only].from;
    const std::string path = (std::filesystem::path(from) / (std::string(kFixtures[before].name) + ".txt")).string();
    platform::FileText read = files.ReadText(path);
    if (!read.status.ok) {
      std::fprintf(stderr, "vork-cli playthrough: %s\n", read.status.error.c_str());
      return kExitUsageOrFile;
    }
    saves[before] = std::move(read.text);
  }
  const auto previousSink = SaveLog::SetSink([](auto, std::string_view) {});
  struct RestoreSink {
    SaveLog::Sink sink;
    ~RestoreSink() { SaveLog::SetSink(std::move(sink)); }
  } restore{previousSink};

  for (int k = 0; k < kFixtureCount; ++k) {
    const Fixture& fixture = kFixtures[k];
    if (!play[static_cast<std::size_t>(k)]) continue;
    std::string text = fixture.from >= 0 ? saves[fixture.from] : std::string();
    std::string gates;
    Memory memory;
    const std::size_t monthsBefore = MonthsBefore(k);
    for (std::size_t n = 0; n < fixture.legs.size(); ++n) {
      std::string problem;
      const bool last = n + 1 == fixture.legs.size();
      // The late months say where each decade ends.
      const std::size_t month = monthsBefore + n + 1;
      const bool decade = fixture.late && month % kMonthsPerDecade == 0;
      std::optional<std::string> next =
          PlayLeg(text, fixture.legs[n], fixture.late, memory, problem, last || decade ? &gates : nullptr);
      if (!next) {
        std::fprintf(stderr, "vork-cli playthrough: %.*s, leg %zu: %s\n", static_cast<int>(fixture.name.size()),
                     fixture.name.data(), n + 1, problem.c_str());
        return kExitUsageOrFile;
      }
      text = std::move(*next);
      if (decade && !last)
        std::printf("%.*s, year %zu: %s\n", static_cast<int>(fixture.name.size()), fixture.name.data(), month / 12,
                    gates.c_str());
    }
    saves[k] = text;
    if (only >= 0 && k != only) continue;
    const std::string path = (std::filesystem::path(out) / (std::string(fixture.name) + ".txt")).string();
    const platform::FileStatus written = files.WriteText(path, text);
    if (!written) {
      std::fprintf(stderr, "vork-cli playthrough: %s\n", written.error.c_str());
      return kExitUsageOrFile;
    }
    std::printf("%s: %zu characters, %s\n", path.c_str(), text.size(), gates.c_str());
  }
  return kExitDone;
}

}  // namespace vork::cli
