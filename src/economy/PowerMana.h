// PowerMana (mana, spirit generator and demons): the generator's releases and percentages. A V1 release
// moves a share of the essence held into one of fifteen stat pools; a V2 release adds whole points to one of
// six permanent bonuses. GeneratorStates turns pools, permanents and the essence held into the percentages
// the rest of the game reads (every second, after each release, panel opening and load). The fifteen stats
// and six bonuses are one shape each, driven by the tables in PowerMana.cpp.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "economy/GeneratorPanel.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class GameManager;

class PowerMana : public platform::Component {
 public:
  // The generator tab opens from a spirit refill of 0.5 a tick: its opening (the utility menu's button) asks
  // this, and the dungeons open with it. The bottom menu's overlay lifts a little earlier, above the
  // single-precision 0.2 widened to a double (a refill of exactly 0.2 stays locked).
  static constexpr double kTabSpiritPerTick = 0.5;
  static bool TabUnlocked(double powerPerTick) { return powerPerTick >= kTabSpiritPerTick; }
  static bool MenuLockLifted(double powerPerTick) { return powerPerTick > static_cast<double>(0.2f); }
  // The generator V2 tab opens at its first family's pet stage, never in challenge 13 (challenge 14 keeps it):
  // its opening, its bottom-menu lock and the tutorial's cover ask this; its charge texts show from the stage.
  static constexpr double kV2PetStage = 380;
  static bool V2TabUnlocked(double petStage, int challenge);

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the GeneratorStates timer, the release buttons
  void Update(float deltaTime) override;                // the open panel's texts

  // The pass: every percentage, combined factor and V2 gain from the pools, the essence held and the
  // charges. `offlineTime` takes the generator multiplier's cooking factor from the offline buff.
  void GeneratorStates() { GeneratorStates(false); }
  void GeneratorStates(bool offlineTime);
  static double OneHundredIfNaN(double v);
  static double ZeroIfNaN(double v);

  // One stat's law (stat 0..14 in the percentages' order), given x (its pool for the permanent percentage,
  // the essence held for the current one) and R = 3 ^ (s × log_b(x) + c): base + w × G × R, or for rows 12
  // to 15 from their soft cap on (the weighted term compared before G) G × (k × log10(x) − m + cap).
  static BigValue Raised(int stat, const BigValue& x, bool permanent);
  static bool PastSoftCap(int stat, bool permanent, const BigValue& R);
  static double StatLaw(int stat, bool permanent, const BigValue& x, const BigValue& R, double G);
  // A stat's percentage text: what a base-100 stat adds (value - 100) or a base-0 stat's value, with two
  // decimals below 1,000 and in the short form from there, then "%".
  static std::string StatText(int stat, double value, std::int32_t numberFormat);
  static std::string PercentText(double shown, std::int32_t numberFormat);

  // The releases (the generator's detail panel calls them by row).
  void ManaRefillRelease() { ReleaseV1(0); }
  void ManaPowerRelease() { ReleaseV1(1); }
  void StrengthRelease() { ReleaseV1(2); }
  void DefenseRelease() { ReleaseV1(3); }
  void GoldRelease() { ReleaseV1(4); }
  void ExpRelease() { ReleaseV1(5); }
  void MeditationRelease() { ReleaseV1(6); }
  void DungeonRelease() { ReleaseV1(7); }
  void ReincarnationRelease() { ReleaseV1(8); }
  void GatheringRelease() { ReleaseV1(9); }
  void BattlefieldRelease() { ReleaseV1(10); }
  void SlimesExpRelease() { ReleaseV1(11); }
  void FishingRelease() { ReleaseV1(12); }
  void ClassesRelease() { ReleaseV1(13); }
  void SynergyRelease() { ReleaseV1(14); }
  void DemonsBonusesRelease() { ReleaseV2(0); }
  void ConjuringBonusesRelease() { ReleaseV2(1); }
  void DungeonBonusesRelease() { ReleaseV2(2); }
  void GeneratorBonusesRelease() { ReleaseV2(3); }
  void SlimeBonusesRelease() { ReleaseV2(4); }
  void AlchemyBonusesRelease() { ReleaseV2(5); }

  // By row of the stat table (0..14, the percentages' order) and of the bonus table (0..5).
  void ReleaseV1(int stat);
  void ReleaseV2(int bonus);
  bool StatUnlocked(int stat) const;
  bool BonusUnlocked(int bonus) const;
  // A stat row's lock overlay asks the row's gate too, but every stage gate on the best stage kept through
  // reincarnation, where rows 11 to 15 themselves read the minion stage: the stage reward raises both at once,
  // so the two normally agree.
  bool StatOverlayOpen(int stat) const;
  // The stage a stat's or a bonus's row opens at (0 for a stat open always or by a purchase), for its lock
  // text; and whether a new best stage opens a locked row, which reruns the rows' overlays.
  static double StatUnlockStage(int stat);
  static double BonusUnlockStage(int bonus);
  // What opens a locked stat's or bonus's row, for its overlay's hover.
  static std::string StatLockReason(int stat);
  static std::string BonusLockReason(int bonus);
  static bool StatOpensAt(double stage);
  static bool BonusOpensAt(double stage);  // the first bonus has no overlay: it opens with the tab
  // The V2 releases' multiplier: the machinist talent, the tribute shop, two trophy-shop effects and the
  // minion's gear. The gain a release adds is floor(log_b(essence + 1) × this).
  double V2Multiplier() const;
  // The generator multiplier G that scales every V1 percentage (1 in challenge 14).
  double GeneratorMultiplier(bool offlineTime) const;

  // A challenge sets the first nine essences aside (mana refill, mana power, strength, defense, gold,
  // experience, meditation, reincarnation, dungeon, in this order), starting the run from none, and gives
  // them back on top of what the run released; and the four permanent V2 bonuses (demons, conjuring,
  // generator, dungeon), copied back.
  std::array<BigValue, 9> TakeChallengeEssences() {
    std::array<BigValue*, 9> e = ChallengeEssences();
    std::array<BigValue, 9> kept;
    for (std::size_t i = 0; i < e.size(); ++i) {
      kept[i] = *e[i];
      *e[i] = BigValue(0);
    }
    return kept;
  }
  void ReturnChallengeEssences(const std::array<BigValue, 9>& kept) {
    std::array<BigValue*, 9> e = ChallengeEssences();
    for (std::size_t i = 0; i < e.size(); ++i) *e[i] += kept[i];
  }
  std::array<double, 4> TakeV2Permanents() {
    std::array<double, 4> kept{PowerV2DemonsBonusesPermanent, PowerV2ConjuringBonusesPermanent,
                               PowerV2GeneratorBonusesPermanent, PowerV2DungeonBonusesPermanent};
    PowerV2DemonsBonusesPermanent = PowerV2ConjuringBonusesPermanent = 0;
    PowerV2GeneratorBonusesPermanent = PowerV2DungeonBonusesPermanent = 0;
    return kept;
  }
  void RestoreV2Permanents(const std::array<double, 4>& kept) {
    PowerV2DemonsBonusesPermanent = kept[0];
    PowerV2ConjuringBonusesPermanent = kept[1];
    PowerV2GeneratorBonusesPermanent = kept[2];
    PowerV2DungeonBonusesPermanent = kept[3];
  }

  // Saved.
  BigValue ManaRefillEssenceBD;
  BigValue ManaPowerEssenceBD;
  BigValue PowerStrengthEssenceBD;
  BigValue PowerDefenseEssenceBD;
  BigValue PowerGoldEssenceBD;
  BigValue PowerExpEssenceBD;
  BigValue PowerMeditationEssenceBD;
  BigValue PowerDungeonEssenceBD;
  BigValue PowerReincarnateEssenceBD;
  BigValue PowerGatheringEssenceBD;
  BigValue PowerBattlefieldEssenceBD;
  BigValue PowerSlimesExpEssenceBD;
  BigValue PowerFishingEssenceBD;  // saved as PowerFishingEssencesBD
  BigValue PowerClassesEssenceBD;
  BigValue PowerSynergyEssenceBD;
  double PowerV2DemonsBonusesPermanent = 0;
  double PowerV2ConjuringBonusesPermanent = 0;
  double PowerV2GeneratorBonusesPermanent = 0;
  double PowerV2DungeonBonusesPermanent = 0;
  double PowerV2SlimeBonusesPermanent = 0;
  double PowerV2AlchemyBonusesPermanent = 0;
  double GeneratorBonusBonus = 0;

  // The percentages (100 = ×1 on the base-100 stats, 0 = none on the base-0 ones), as a new game has them
  // until the first pass.
  double ManaRefillPermanent = 100, ManaRefillCurrent = 100, ManaRefillNextCharge = 0, ManaRefillGain = 0;
  double ManaPowerPermanent = 100, ManaPowerCurrent = 100, ManaPowerNextCharge = 0, ManaPowerGain = 0;
  double PowerStrengthPermanent = 100, PowerStrengthCurrent = 100, PowerStrengthNextCharge = 0, PowerStrengthGain = 0;
  double PowerDefensePermanent = 100, PowerDefenseCurrent = 100, PowerDefenseNextCharge = 0, PowerDefenseGain = 0;
  double PowerGoldPermanent = 100, PowerGoldCurrent = 100, PowerGoldNextCharge = 0, PowerGoldGain = 0;
  double PowerExpPermanent = 100, PowerExpCurrent = 100, PowerExpNextCharge = 0, PowerExpGain = 0;
  double PowerMeditationPermanent = 100, PowerMeditationCurrent = 100, PowerMeditationNextCharge = 0,
         PowerMeditationGain = 0;
  double PowerDungeonPermanent = 100, PowerDungeonCurrent = 100, PowerDungeonNextCharge = 0, PowerDungeonGain = 0;
  double PowerReincarnatePermanent = 100, PowerReincarnateCurrent = 100, PowerReincarnateNextCharge = 0,
         PowerReincarnateGain = 0;
  double PowerGatheringPermanent = 0, PowerGatheringCurrent = 0, PowerGatheringNextCharge = 0, PowerGatheringGain = 0;
  double PowerBattlefieldPermanent = 0, PowerBattlefieldCurrent = 0, PowerBattlefieldNextCharge = 0,
         PowerBattlefieldGain = 0;
  double PowerSlimesExpPermanent = 0, PowerSlimesExpCurrent = 0, PowerSlimesExpNextCharge = 0, PowerSlimesExpGain = 0;
  double PowerFishingPermanent = 0, PowerFishingCurrent = 0, PowerFishingGain = 0;
  double PowerClassesPermanent = 0, PowerClassesCurrent = 0, PowerClassesGain = 0;
  double PowerSynergyPermanent = 0, PowerSynergyCurrent = 0, PowerSynergyGain = 0;
  double PowerV2DemonsBonusesGain = 0, PowerV2ConjuringBonusesGain = 0, PowerV2GeneratorBonusesGain = 0,
         PowerV2DungeonBonusesGain = 0, PowerV2SlimeBonusesGain = 0, PowerV2AlchemyBonusesGain = 0;
  // (Current / 100 + 1) × (Permanent / 100 + 1) of the base-0 stats, for the features that read them: 1, no
  // bonus, until the generator's first pass.
  double GatheringBonus = 1, BattlefieldBonus = 1, SlimesExpBonus = 1, FishingMastBonus = 1, ClassesBonus = 1,
         SynergyBonus = 1;

  // References, set with the scene.
  PowerTimer* PT = nullptr;
  PowerUse* PU = nullptr;
  TrainingAchievement* TA = nullptr;
  AchievementBattle* AB = nullptr;
  ExpShopSpecial* ESS = nullptr;
  PlazaPrestige* PP = nullptr;
  PlazaTown* PTO = nullptr;
  GameManager* GM = nullptr;

  // The panels' rows, written by each pass while their tab is open (and the locks with them).
  std::array<GeneratorPanel::StatRowDisplay, GeneratorPanel::kStats> StatTexts{};
  std::array<GeneratorPanel::BonusRowDisplay, GeneratorPanel::kBonuses> BonusTexts{};

 private:
  bool TabShown(bool v2) const;
  void ReleaseExtraStep(int stat);
  bool StatGateHolds(int stat, double petStageGateReads) const;  // a minion-stage gate compares this stage

  bool wired_ = false;
  std::shared_ptr<GeneratorPanel::StatsPart> stats_;
  std::shared_ptr<GeneratorPanel::BonusesPart> bonuses_;
  std::array<BigValue*, 9> ChallengeEssences() {
    return {&ManaRefillEssenceBD,      &ManaPowerEssenceBD,        &PowerStrengthEssenceBD,
            &PowerDefenseEssenceBD,    &PowerGoldEssenceBD,        &PowerExpEssenceBD,
            &PowerMeditationEssenceBD, &PowerReincarnateEssenceBD, &PowerDungeonEssenceBD};
  }
};

}  // namespace vork
