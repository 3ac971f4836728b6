#include "core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "achievements/BattlefieldAchievements.h"
#include "achievements/OtherAchievements.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaShop.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldHellSpiritShop.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/ClassesMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "conjuring/AzamSpell.h"
#include "core/DebugWindowManager.h"
#include "core/HubScreen.h"
#include "core/ManaCapRateText.h"
#include "core/NextLifeNeeds.h"
#include "core/SettingOnOff.h"
#include "core/Tutorial.h"
#include "core/base/ManagerLookup.h"
#include "core/base/Utils.h"
#include "crafting/Gathering.h"
#include "economy/BoostAll.h"
#include "economy/BoostIncome.h"
#include "economy/BoostMana.h"
#include "economy/BoostStats.h"
#include "economy/ReclaimMana.h"
#include "economy/Reproduction.h"
#include "fishing/CookingMain.h"
#include "game/registry/SceneNames.h"
#include "platform/BuildInfo.h"
#include "platform/CsNumeric.h"
#include "platform/Runtime.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/StatsSaveChallenge.h"
#include "shops/ExpShop.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "synergy/TributeShop.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"

namespace vork {

GameManager* GameManager::i() {
  static platform::Ref<GameManager> cache;
  return ManagerLookup::GetManager(cache, "GameManager");
}

GameManager* GameManager::MyInstance() {
  static platform::Ref<GameManager> instance;
  return ManagerLookup::MyInstance(instance);
}

GameManager::GameManager()
    : OffenseGoalBD(MakeNetArray<BigValue>(std::vector<BigValue>(11))),
      DefenseGoalBD(MakeNetArray<BigValue>(std::vector<BigValue>(11))),
      WarriorSkills(MakeNetArray<BigValue>(std::vector<BigValue>(5))),
      ShadowSkills(MakeNetArray<BigValue>(std::vector<BigValue>(5))),
      HeightRatio(1),
      currentSoul(kSoulOffset) {}

void GameManager::SetSceneReferences(const GameSceneManagers& m) {
#define VORK_HUB_REF(Class, Field) Field = m.Get<Class>();
#include "core/HubReferences.inc"
#undef VORK_HUB_REF
  wired_ = true;
}

void GameManager::SetManaInputBD(const BigValue& value) {
  if (!(manaInputBD_ != value)) return;
  manaInputBD_ = value;
  ManaInputChanged.Raise();
}

BigValue GameManager::ManaCapBD() const { return ManaLimitBD + ES->ExpManaLimitBD; }

void GameManager::SetPreset(int index, const BigValue& value) {
  BigValue& preset = soulManaInputBD_[index];
  if (preset != value) preset = value;
}

// ---- automatic demon assignment ----------------------------------------------------------------------

bool GameManager::AutoSlavesSelectable() const {
  return SS->SoulAutoSlaves > 0 && AC->CurrentChallenge != challenges::kHardestChallengeEver;
}

bool GameManager::AutoSlavesSelectActs() const { return AutoSlavesSelectable() || TT->AutoDemonStatesChange(); }

void GameManager::AutoSlavesSelectBoost(std::int32_t choice) {
  if (!AutoSlavesSelectActs()) return;
  if (AutoSlavesSelectable()) {
    if (AutoSlavesSelect == choice) {
      AutoSlavesSelect = 0;
      SS->SoulAutoSlaves = 2;
      SOO->CurrentStates();
    } else {
      AutoSlavesSelect = choice;
      SS->SoulAutoSlaves = 1;
    }
  }
  TT->AutoDemonStates();
}

void GameManager::AutoSlavesInBoost() {
  if (MaxStageLife >= 50) {
    double& c = RPD->ReproductionCurrentSlaves;
    const double m = RPD->ReproductionMaxSlaves;
    if (c + TempSlavesAuto <= m) {
      c += TempSlavesAuto;
      TempSlavesAuto = 0;
    } else {
      TempSlavesAuto -= m - c;
      c = m;
    }
  }
  double* boost = nullptr;
  switch (AutoSlavesSelect) {
    case 1: boost = &BM->BoostManaRefillCurrentSlaves; break;
    case 2: boost = &BM->BoostManaPowerCurrentSlaves; break;
    case 3: boost = &BST->BoostStrengthCurrentSlaves; break;
    case 4: boost = &BST->BoostDefenseCurrentSlaves; break;
    case 5: boost = &BI->BoostGoldCurrentSlaves; break;
    case 6: boost = &BI->BoostExpCurrentSlaves; break;
    case 7: boost = &BA->BoostAllCurrentSlaves; break;
    default: return;
  }
  *boost += TempSlavesAuto;
}

}  // namespace vork

namespace vork {
namespace {

// Short text of a number in the header (limit 9, 3 decimals).
std::string Short(const BigValue& v, std::int32_t format) { return StringUtils::ToShortString(v, 9, 3, format); }
std::string Short(double v, std::int32_t format) { return StringUtils::ToShortString(v, 9, 3, format); }
// "a / b", the pool texts of the header.
template <class A, class B>
std::string Pair(const A& a, const B& b, std::int32_t format) {
  return Short(a, format) + " / " + Short(b, format);
}

bool Broken(double v) { return !std::isfinite(v); }
bool Broken(const BigValue& v) { return !v.IsFinite(); }

// One step of a tick counter: the frame's delta × 100 formed in single precision, then added to the double.
void Advance(double& counter, float deltaTime) {
  float step = deltaTime * 100.0f;
  counter += static_cast<double>(step);
}

constexpr const char* kRateGameText =
    "Hey!!!!\n\nIf you have been enjoying the game (i bet you do!!!) feel free to rate or review it (don't feel! "
    "just do it!!!)\n\nThis is a huge support for the game and it is greatly appreciated <3\n\nTake these 50,000 "
    "souls also and do something good with them!!!";
constexpr const char* kRateGame2Text =
    "Hey... AGAIN!!!\n\nLast time i forgot to give a small reward (as i know you went to rate or review the game, "
    "yes yes it went up so much my life totally changed!!!!)\n\nAnyway enough talking take these 50,000 souls and "
    "do something good with them.";

}  // namespace

// ---- start and frame step -----------------------------------------------------------------------------

void GameManager::Start() {
  if (InPreLoader() || !wired_) return;
  MaxStage = 0;
  StartingPlatform = 1;
  SetManaInputBD(BigValue(1000));
  Stage = 1;
  AutoSpellOn = 1;
  NextLifeManaBD = BigValue(0);
  NextLifeManaNeedBD = BigValue(50);
  NextLifePower = 0;
  NextLifePowerNeed = 10;
  Display.ManaSlider = 0;
  Display.Mana2Slider = 0;
  Display.PowerSlider = 0;
  Display.PowerSliderB = 0;
  TrainingDamageBD = BigValue(0);
  TempleBonus = HouseGoldBonus = CottageManaTimerBonus = 100;
  OpenManaPower = IzzyManaPower = SimsaExpBonus = AlakGoldBonus = AbracaManaRefillPower = HocusManaPower = 100;
  Challenge4Bonus = 100;
  ManaPowerBD = BigValue(15);
  ManaLimitBD = BigValue(1000000);
  PowerLimit = 5000;
  TotalManaBD = BigValue(2050);
  CurrentManaBD = BigValue(2050);
  PowerTickTime = 30000;
  HellManaTickTime = 15000;
  ManaTickTime = 1000;
  ShadowPrice = 1000;
  HellPowerTickTime = 75000;
  AutoSaveCount = 600;
  QuestTargetKill = 75;
  ManaPerTickBD = BigValue(50);
  QuestStageGoal = 10;
  Platform = 1;
  AutoQuestCharges = 1000;
  AutoQuestChargesTimer = 300;
  InvokeRepeating("AutoSave", 1, 1, [this] { AutoSave(); });
  InvokeRepeating("AntiBreakMain", 15, 15, [this] { AntiBreakMain(); });
  Invoke("GameVersionCheck", 100, [this] { GameVersionCheck(); });
  if (!DisplayWritten) HubScreen::TryBind(*this);
}

void GameManager::Update(float deltaTime) {
  if (!wired_) return;  // a lone hub made by lookup has no features to tick
  ManaTick(deltaTime);
  PowerTick(deltaTime);
  // The needs and the rate text run on their own clocks: once per frame at most, no catch-up.
  DeltaPass2 += deltaTime;
  if (DeltaPass2 >= 0.05f) {
    DeltaPass2 -= 0.05f;
    ManaNeed(false);
    PowerNeed();
  }
  // The rate and header texts are built only for a screen to show (DisplayWritten is its binding).
  DeltaPass3 += deltaTime;
  if (DeltaPass3 >= 1.0f) {
    DeltaPass3 -= 1.0f;
    if (DisplayWritten) ManaRate();
  }
  if (InPreLoader()) return;
  if (DisplayWritten) {
    WriteHeaderTexts();
    DisplayWritten(Display);
  }
  if (CurrentSpirit >= 1000) {  // one soul per frame; a larger surplus converts over the next frames
    TotalSoul += 1;
    currentSoul += 1;
    CurrentSpirit -= 1000;
  }
  updatesRun = cs::WrapAdd(updatesRun, 1);
}

bool GameManager::InPreLoader() const { return gameObject().scene().name() == SceneNames::kPreLoader; }

double GameManager::CriticalRoll(double perkI, double perkII, double perkIII, double base) {
  float roll = services().random->Range(0.01f, 100.0f);
  return PlazaPrestige::ChanceTriple(perkI, perkII, perkIII, base).Factor(static_cast<double>(roll));
}

void GameManager::ManaTick(float deltaTime) {
  Advance(ManaTickCurrent, deltaTime);
  if (ManaTickCurrent >= ManaTickTime) {
    ManaRefMulti = CriticalRoll(PP->ManaRefx10PerkI, PP->ManaRefx10PerkII, PP->ManaRefx10PerkIII, 10);
    ManaReward();
    ManaTickCurrent -= ManaTickTime;
  }
  if (!(HellManaPerTick > 0)) return;
  Advance(HellManaTickCurrent, deltaTime);
  if (HellManaTickCurrent >= HellManaTickTime) {
    HellManaRefMulti = CriticalRoll(PP->HellManaRefx5PerkI, PP->HellManaRefx5PerkII, PP->HellManaRefx5PerkIII, 5);
    double gain = HellManaPerTick * HellManaRefMulti;  // hell mana has no cap
    HellMana += gain;
    BFA->BattlefieldHellManaCurrent += gain;
    HellManaTickCurrent -= HellManaTickTime;
  }
}

void GameManager::PowerTick(float deltaTime) {
  if (PowerPerTick > 0) {
    Advance(PowerTickCurrent, deltaTime);
    if (PowerTickCurrent >= PowerTickTime) {
      SpiritRefMulti = CriticalRoll(PP->SpiritRefx10PerkI, PP->SpiritRefx10PerkII, PP->SpiritRefx10PerkIII, 10);
      PowerReward();
      PowerTickCurrent -= PowerTickTime;
    }
  }
  if (!(HellPowerPerTick > 0)) return;
  Advance(HellPowerTickCurrent, deltaTime);
  if (HellPowerTickCurrent >= HellPowerTickTime) {
    HellSpiritRefMulti =
        CriticalRoll(PP->HellSpiritRefx5PerkI, PP->HellSpiritRefx5PerkII, PP->HellSpiritRefx5PerkIII, 5);
    HellPower += cs::Round(HellPowerPerTick * HellSpiritRefMulti);  // whole points, halves to even; no cap
    HellPowerTickCurrent -= HellPowerTickTime;
  }
}

void GameManager::WriteHeaderTexts() {
  HubDisplay& d = Display;
  const std::int32_t nf = NumberFormat;
  auto shown = [this](HubTab tab) { return TabShown && TabShown(tab); };
  if (shown(HubTab::SpellFeature) || shown(HubTab::ConjuringFeature)) {
    bool spells = shown(HubTab::SpellFeature);
    std::string text = Pair(CurrentManaBD, ManaCapBD(), nf);
    float bar = static_cast<float>(ManaTickCurrent / ManaTickTime);
    (spells ? d.Mana : d.Mana2) = std::move(text);
    (spells ? d.ManaSlider : d.Mana2Slider) = bar;
  } else if (shown(HubTab::DemonFeature)) {
    d.Slaves = Pair(CurrentSlaves, TotalSlaves, nf);
  } else if (shown(HubTab::BabyDemonFeature)) {
    d.Slaves2 = Pair(CurrentSlaves, TotalSlaves, nf);
    d.BabyDemons =
        Pair(CurrentBabySlaves, TotalBabySlaves, nf) + " (Max " + Short(RPD->ReproductionMaxBabySlaves, nf) + ")";
  } else if (shown(HubTab::DungeonFeature)) {
    d.Shadow = Pair(std::max(0.0, CurrentShadow), TotalShadow, nf);
    if (PowerPerTick > 0.5)
      d.NextShadow = "Next Shadow in " + StringUtils::ToShortString(ShadowPrice, 6, 3, nf) + " Spirit";
  } else if (shown(HubTab::GeneratorFeature) || shown(HubTab::GeneratorV2Feature)) {
    bool v1 = shown(HubTab::GeneratorFeature);
    std::string text = Pair(CurrentPower, TotalPower, nf);
    float bar = static_cast<float>(PowerTickCurrent / PowerTickTime);
    (v1 ? d.Power : d.PowerB) = std::move(text);
    (v1 ? d.PowerSlider : d.PowerSliderB) = bar;
  }
  // Written every frame whatever the tab.
  d.Spirit = Short(CurrentSoul(), nf);
  d.Spirit2 = d.Spirit;
  d.StageText = "Stage " + std::to_string(Stage);
  d.SpiritSlider = static_cast<float>(CurrentSpirit / 1000);
  d.MuteCounterText = Short(MuteCounter, nf);
  d.ChallengeTimer =
      AC->CurrentChallenge == challenges::kTimeLoop ? Short(1800 - Second, nf) + "s" : "Reinc &\nChallenge";
}

// ---- rewards and needs ------------------------------------------------------------------------------

void GameManager::ManaReward() {
  BigValue g = ManaPerTickBD * BigValue(ManaRefMulti);
  BigValue cap = ManaCapBD();
  if (TotalManaBD + g <= cap) {
    TotalManaBD += g;
    CurrentManaBD += g;
  } else {
    // Filling up to the cap; a total already past a lowered cap takes the excess off the free mana, but
    // never below nothing (the rest of the excess sits in placed mana, which the reclaim returns).
    CurrentManaBD = Max(CurrentManaBD + (cap - TotalManaBD), BigValue(0));
    TotalManaBD = cap;
  }
  TotalManaGeneratedBD += g;
  OA->ManaCreatedCurrentBD += g;

  // Druid experience, by the base ten logarithm of the tick.
  CLM->GrantExp(classes::kDruid, Log10(g));
  ManaBonus();
}

void GameManager::ManaBonus() {
  BigValue g = ManaPerTickBD * BigValue(ManaRefMulti);
  // One tick adds at most a quarter of (base cap + next-life mana).
  NextLifeManaBD += Min(g / NextLifeManaNeedBD, NextLifeManaLimitBD() / BigValue(4));
  // While a challenge runs the mana cap set aside grows too, by the tick over its own need.
  if (AC->CurrentChallenge != challenges::kNone) SSC->GrowSavedManaCap(g);
}

void GameManager::PowerReward() {
  double g = PowerPerTick * SpiritRefMulti;
  if (PowerLimit >= TotalPower + g) {
    TotalPower += g;
    CurrentPower += g;
    PowerShadow += g;
  } else {
    double room = PowerLimit - TotalPower;  // negative when the cap was lowered below the total
    CurrentPower = std::max(CurrentPower + room, 0.0);
    PowerShadow += room;
    TotalPower = PowerLimit;
  }
  OA->PowerCreatedCurrent += g;
  PowerBonus();
  // The new spirit, under the limit or at it, is shared out by the automatic spirit bank at once.
  GT->AutoPower();

  // Shadows: shadow k costs b × 2^k, so n shadows cost b × (2^n − 1).
  double b = ShadowBaseCost();
  ShadowPrice = NextShadowPrice(b);
  if (!(ShadowPrice <= PowerShadow)) return;
  CountShadows(b);
  DG->AutoDungeon();
}

void GameManager::CountShadows(double b) {
  // Spirit the gathering took beyond what was counted leaves a total at or below zero: it buys no shadow (below
  // zero the count would fall under none, and from minus one shadow's price down it has no value at all).
  const double n = PowerShadow > 0 ? std::floor(std::log(PowerShadow / b + 1) / std::log(2.0)) : 0;
  OA->ShadowCreatedCurrent += n - TotalShadow;
  // Spirit spent elsewhere (the gathering's cost) can leave fewer shadows than the dungeons hold: the free count
  // then falls below zero, so free and placed still add up to the total (the counters show it as 0).
  CurrentShadow = n - DG->InvestedShadow;
  TotalShadow = n;
  ShadowPrice = NextShadowPrice(b);
}

double GameManager::ShadowBaseCost() const {
  return 1000 / (AZS->AzamPower / 100) * (1 - PP->ShadowCostPerkI / 100) / std::pow(2.0, AS->ATCheaperShadow) /
         std::pow(8.0, TRS->TSCheaperShadow) / (TM->ShadowCostReduc5Bonus * 32 + 1) /
         (TM->ShadowCostReduc15Bonus * 32000 + 1);
}

// Shadows 0 … TotalShadow together cost b × (2^(TotalShadow + 1) − 1); what the spirit counted so far lacks.
double GameManager::NextShadowPrice(double b) const { return b * std::pow(2.0, TotalShadow + 1) - PowerShadow - b; }

void GameManager::PowerBonus() {
  double g = PowerPerTick * SpiritRefMulti;
  // The smaller of the two as Math.Min takes it: NaN when either is (std::min drops a NaN second operand).
  const double a = g / NextLifePowerNeed;
  const double b = NextLifePowerLimit() * 0.25;
  NextLifePower += std::isnan(a) || std::isnan(b) ? std::numeric_limits<double>::quiet_NaN() : std::min(a, b);
  // While a challenge runs the spirit cap set aside grows too, by the tick over its own need.
  if (AC->CurrentChallenge != challenges::kNone) SSC->GrowSavedPowerCap(g);
}

void GameManager::ManaNeed(bool offline) {
  ManaCapRateBonus = (PTO->AqueductSaveLevel / 20 + 1) * (BFU->DemonicUpgradeManaRateLevel / 20 + 1) *
                     (BFHS->HellSpiritUpgradeManaCapRateLevel / 20 + 1) * (PM->PullManaCapRate / 100 + 1) *
                     WM->GetBonusMultiMood(WaifuMain::MANARATEGAIN, offline) *
                     AL->GetBonusValue(WaifuMain::MANARATEGAIN, offline) * (PP->ManaCapRatePerkI / 100 + 1) *
                     (SYM->Layer17Bonus + 1) * std::pow(1.005, TRM->AtomosMCRLevel) * (CM->Row6Perma + 1) *
                     (Utils::Triangle(PP->MCRPerk) * 0.01 + 1) * (CM->Line16Buff + 1);
  BigValue X = NextLifeManaLimitBD();
  if (auto r = NextLifeNeeds::ManaCapRate(X, ManaCapRateBonus)) NextLifeManaNeedBD = X / BigValue(*r);
}

void GameManager::PowerNeed() {
  double Y = NextLifePowerLimit();
  if (auto d = NextLifeNeeds::PowerNeedDivisor(Y)) NextLifePowerNeed = std::floor(Y / *d);
}

void GameManager::ManaRate() { ManaCapLimit1 = ManaCapRateText(ManaCapRateBonus, NumberFormat); }

// ---- upkeep -----------------------------------------------------------------------------------------

void GameManager::GameVersionCheck() { GameVersion = kBuildNumber; }

void GameManager::AntiBreakMain() {
  if (!wired_) return;
  std::string repaired;  // names of the values replaced, for the log
  auto note = [&repaired](const char* name) { repaired += repaired.empty() ? name : std::string(", ") + name; };

  // The copy holds the base cap alone: the experience shop's part is added wherever the cap is used, so a
  // copy that held it too would count it twice once restored.
  if (Broken(ManaLimitBD)) {
    ManaLimitBD = ManaCapSaveBD.IsZero() ? BigValue(50000000) : ManaCapSaveBD;
    note("ManaLimitBD");
  } else {
    ManaCapSaveBD = ManaLimitBD;
  }

  if (Broken(CurrentManaBD) || Broken(TotalManaBD)) {
    CurrentManaBD = BigValue(0);
    TotalManaBD = BigValue(0);
    note("CurrentManaBD/TotalManaBD");
    RM->ReclaimManaClick();
  }

  if (Broken(PowerLimit) || Broken(TotalPower)) {
    PowerLimit = SpiritCapSave != 0 ? SpiritCapSave : 500000;
    note("PowerLimit");
  } else {
    SpiritCapSave = PowerLimit;
  }
  // The spirit pools themselves: without this a NaN total would keep the cap on its copy for good and a
  // NaN shadow count would stop shadows for good.
  if (Broken(CurrentPower)) {
    CurrentPower = 0;
    note("CurrentPower");
  }
  if (Broken(TotalPower)) {
    TotalPower = CurrentPower;
    note("TotalPower");
  }
  if (Broken(PowerShadow)) {
    // The spirit that bought the shadows already earned, so the count and the next price stay as they were.
    double earned = Broken(TotalShadow) ? 0 : ShadowBaseCost() * (std::pow(2.0, TotalShadow) - 1);
    PowerShadow = Broken(earned) ? 0 : earned;
    note("PowerShadow");
  }

  if (Broken(NextLifeManaBD)) {
    NextLifeManaBD = BigValue(10);
    note("NextLifeManaBD");
  }
  if (Broken(NextLifePower)) {
    NextLifePower = 10;
    note("NextLifePower");
  }
  if (Broken(NextLifeManaNeedBD)) {
    NextLifeManaNeedBD = BigValue(10000);
    ManaNeed(false);
    note("NextLifeManaNeedBD");
  }
  if (Broken(NextLifePowerNeed)) {
    NextLifePowerNeed = 1000;
    PowerNeed();
    note("NextLifePowerNeed");
  }
  // The needs of the caps a challenge set aside.
  if (const char* names = SSC->RepairNeeds(); *names != '\0') note(names);
  if (!repaired.empty()) {
    if (auto* log = DebugWindowManager::i()) log->LogWarning("Repaired values that were not finite: " + repaired);
  }

  if (GameRateTime >= 1000000 && GameStartedTime >= 300 && RateGameDone == 1) {
    RateGame2();
    return;
  }
  if (GameRateTime >= 700000 && GameStartedTime >= 300 && RateGameDone == 0) RateGame();
}

void GameManager::AutoSave() {
  Saves.UpdateAutoSaveTimer();
  if (Saves.secondsUntilNextAutoSave.IsSet()) AutoSaveCount = Saves.secondsUntilNextAutoSave();
  OfflineSaveCount += 1;
  // Before tutorial step 12 or in the first 30 s the count keeps growing: the first second that qualifies
  // saves at once.
  if (OfflineSaveCount > 14 && GameStartedTime >= 30 && TT && TT->TutorialCount >= 12) {
    OfflineSaveCount = 0;
    Saves.LocalNotExportSave();
  }
}

void GameManager::RateGame() {
  Display.RateTheDamnGame = true;
  Display.RateTheDamnGameText = kRateGameText;
}

void GameManager::RateGame2() {
  Display.RateTheDamnGame = true;
  Display.RateTheDamnGameText = kRateGame2Text;
}

void GameManager::CloseRateGame() {
  Display.RateTheDamnGame = false;
  RateGameDone = 4;
  currentSoul += 50000;
}

void GameManager::CloseGameSaved() {
  Display.GameSave = false;
  Display.GameSaveText.clear();
}

}  // namespace vork
