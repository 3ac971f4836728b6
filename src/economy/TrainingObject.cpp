#include "economy/TrainingObject.h"

#include <algorithm>
#include <cmath>

#include "achievements/TrainingAchievement.h"
#include "adventure/MinionMain.h"
#include "battlefield/BattlefieldHellSpiritShop.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/TalentTreeMain.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/SoulProgress.h"
#include "core/UnkeptBonuses.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "platform/CsNumeric.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/TrophyMain.h"
#include "towns/SchoolTown.h"

namespace vork {
namespace {

// The companions' and the alchemy lab's bonus id of training.
constexpr int kTrainingBonusId = 9;

bool SpellsTabShown(const GameManager* gm) {
  return gm != nullptr && gm->TabShown && gm->TabShown(HubTab::SpellFeature);
}

}  // namespace

TrainingObject::TrainingObject(const TrainingModuleRow& row)
    : trainingName(row.name),
      trainingType(row.type),
      position(row.position),
      EXPBase(row.EXPBase),
      EXPMultiplier(row.EXPMultiplier),
      bonusIncrement(row.bonusIncrement) {}

void TrainingObject::SetCurrentPowerBD(const BigValue& v) {
  realPowerBD = v + kOffsetBD;
  if (realPowerBD.IsNaN() && log != nullptr)
    log->Warning("Got error in: " + std::string(TrainingModules::TypeName(trainingType)) + " " + v.ToString());
}

BigValue TrainingObject::powerRequiredBD() const { return BigValue(EXPBase + currentLevel() * EXPMultiplier); }

double TrainingObject::Speed() const {
  double s = 1;
  if (GM != nullptr && GM->TM != nullptr) s += GM->TM->SpellLevel1Bonus + GM->TM->SpellLevel3Bonus;
  if (GM != nullptr && GM->TTM != nullptr) s += GM->TTM->BattleMageSpellBonus;
  return s;
}

BigValue TrainingObject::LevelCost(double level, double n) const {
  return BigValue((Utils::Triangle(level + n) - Utils::Triangle(level)) * EXPBase);
}

double TrainingObject::Update(double time) {
  const double s = Speed();
  const double L = currentLevel();
  const BigValue P = currentPowerBD();
  const double n = cs::Round(s * time / 0.02);
  const BigValue costOfCap = LevelCost(L, n);
  if (costOfCap.IsNaN() && log != nullptr)
    log->Error("Got error in: " + std::string(TrainingModules::TypeName(trainingType)) + " " +
               FormatDouble(bonusIncrement) + " * " + FormatDouble(n));

  double k = n;
  BigValue cost = costOfCap;
  if (!(P > costOfCap)) {
    // The levels the power covers, from the inverse triangle; a square root in floating point can land a
    // hair below a triangular number, so the estimate is settled on the largest count whose price the power
    // meets: power that is exactly the price of n levels buys n.
    const BigValue B(EXPBase);
    const BigValue within = Utils::ReverseTriangle((BigValue(Utils::Triangle(L)) * B + P) / B);
    k = Floor(within - BigValue(L)).ToDouble();
    if (!(k >= 0)) k = 0;  // no power, or a cost that is not a number
    if (k > n) k = n;
    if (k < n && LevelCost(L, k + 1) <= P)
      k += 1;
    else if (k > 0 && !(LevelCost(L, k) <= P))
      k -= 1;
    cost = LevelCost(L, k);
  }

  if (k > 0) {
    SetCurrentLevel(L + k);
    SetCurrentPowerBD(P - cost);
    if (GM != nullptr) SoulProgress::GrantTrainingLevels(*GM, k, s);
    const double gained = k * bonusIncrement;
    if (trainingType == TrainingType::Attack) {
      if (GM != nullptr) {
        GM->TrainingDamageBD += BigValue(gained);
        GM->TrainingDefenseBD += BigValue(gained);
      }
      if (TA != nullptr) {
        TA->TrainingStrBonusCurrent += gained;
        TA->TrainingDefBonusCurrent += gained;
        TA->TrainingStrLevelCurrent += k;
        TA->TrainingDefLevelCurrent += k;
      }
    }
    SetCurrentValueBD(currentValueBD() + BigValue(gained));
  }

  if (SpellsTabShown(GM)) {
    trainingMana = StringUtils::ToShortString(currentManaBD(), 6, 3, GM->NumberFormat);
    trainingSlider = static_cast<float>((currentPowerBD() / powerRequiredBD()).ToDouble());
  }
  SetCurrentBonusBD(BonusOf(currentValueBD()));
  return k > 0 ? k : 0;
}

BigValue TrainingObject::BonusOf(const BigValue& value) const {
  BigValue v = value;
  if (AC != nullptr) {
    v *= BigValue(1 + 0.5 * AC->SecondChallengeCompletion);
    v *= BigValue(1.0 + AC->Challenge5Completion);
    v *= BigValue(1 + 1.5 * AC->Challenge9Completion);
  }
  v *= BigValue(1 + (BFU != nullptr ? BFU->DemonicUpgradeTrainingLevel : 0));
  v *= BigValue(1 + (BFHS != nullptr ? BFHS->HellSpiritUpgradeTrainingLevel : 0));
  if (const TrophyMain* tm = GM != nullptr ? GM->TM : nullptr) {
    v *= BigValue(1 + tm->Spell25Bonus);
    v *= BigValue(1 + tm->Spell100Bonus);
    v *= BigValue(1 + 0.5 * tm->SpellGoldExpDung50Bonus);
    v *= BigValue(1 + 1.5 * tm->SpellGoldExpDung150Bonus);
  }
  if (ST != nullptr) v = v * BigValue(ST->SchoolBonus) / BigValue(100);
  v *= BigValue((GM != nullptr && GM->WM != nullptr ? GM->WM->GetBonusMultiMood(kTrainingBonusId, false) : 1));
  v *= BigValue(Unkept::Alch(kTrainingBonusId));
  v *= BigValue(1 + (GM != nullptr && GM->PM != nullptr ? GM->PM->PullTrainingBonus : 0) / 100);
  return v;
}

double TrainingObject::CalcBaseValue() const {
  double a = bonusIncrement;
  if (AC != nullptr)
    a = a * (1 + 0.5 * AC->SecondChallengeCompletion) * (1.0 + AC->Challenge5Completion) *
        (1 + 1.5 * AC->Challenge9Completion);
  const TrophyMain* tm = GM != nullptr ? GM->TM : nullptr;
  const double spell25 = tm != nullptr ? tm->Spell25Bonus : 0;
  if (AC != nullptr && AC->CurrentChallenge == challenges::kHardestChallengeEver) return a * (1 + spell25);
  return a * (1 + (BFU != nullptr ? BFU->DemonicUpgradeTrainingLevel : 0)) *
         (1 + (BFHS != nullptr ? BFHS->HellSpiritUpgradeTrainingLevel : 0)) * (1 + spell25) *
         (1 + (tm != nullptr ? tm->Spell100Bonus : 0)) * (1 + 0.5 * (tm != nullptr ? tm->SpellGoldExpDung50Bonus : 0)) *
         (1 + 1.5 * (tm != nullptr ? tm->SpellGoldExpDung150Bonus : 0));
}

std::shared_ptr<TrainingData> TrainingObject::ToData() const {
  auto d = std::make_shared<TrainingData>();
  d->Name = trainingName;
  d->ManaBD = currentManaBD();
  d->PowerBD = currentPowerBD();
  d->Level = currentLevel();
  d->BonusBD = currentBonusBD();
  d->ValueBD = currentValueBD();
  return d;
}

void TrainingObject::FromData(const TrainingData* loadData) {
  if (loadData == nullptr) return;
  const TrainingData& d = *loadData;
  // A value that is not a finite amount (a damaged or edited save) is not taken: the module keeps its own,
  // where a NaN level or power would stall it for good and write the log full on every tick.
  auto take = [](double legacy, const BigValue& value, auto set) {
    const BigValue v = legacy > 0 ? BigValue(legacy) : value.Normalized();
    if (v.IsFinite()) set(v);
  };
  take(d.Mana, d.ManaBD, [this](const BigValue& v) { SetCurrentManaBD(v); });
  take(d.Power, d.PowerBD, [this](const BigValue& v) { SetCurrentPowerBD(v); });
  if (std::isfinite(d.Level) && d.Level >= 0) SetCurrentLevel(d.Level);
  take(d.Bonus, d.BonusBD, [this](const BigValue& v) { SetCurrentBonusBD(v); });
  take(d.Value, d.ValueBD, [this](const BigValue& v) { SetCurrentValueBD(v); });
}

void TrainingObject::SetUp() {
  if (currentLevel() > 0) return;
  trainingSlider = 0;
  Reset();
}

void TrainingObject::Reset() {
  SetCurrentPowerBD(BigValue());
  SetCurrentManaBD(BigValue());
  SetCurrentLevel(0);
  SetCurrentBonusBD(BigValue());
  SetCurrentValueBD(BigValue());
}

}  // namespace vork
