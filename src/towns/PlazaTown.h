// PlazaTown (towns and plaza): the plaza's twelve lasting buildings (PlazaTable.h). A level is paid with mana
// cap, the next life's pending mana first, and the same amount from each of the three gathering stocks of the
// building's kind; each level raises a bonus another feature reads (the save levels, the Hell Well's sum, the
// Ancient Library and Demon Market levels). The prestige sets the first ten back to 0; reincarnation leaves
// the plaza as it is. Prices are stored and recomputed by PlazaPrice from the levels.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/BigValue.h"
#include "platform/Component.h"
#include "towns/PlazaTable.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class Gathering;
class PlazaPrestige;
class AutoConjuring;
class OtherAchievements;
class BattlefieldUpgrade;
class BattlefieldAchievements;
class OpenCloseFeature;
namespace PlazaPanel {
class BuildingsPart;
}

// What the plaza's counters, levels and covers show (PlazaTown fills it).
struct PlazaCountersDisplay {
  std::string perks, manaCap, log, ore, gem;
  std::array<std::string, kPlazaCount> current;
  std::array<std::string, kPlazaSaveCount> high;
};

class PlazaTown : public platform::Component {
 public:
  // The plaza tab opens from pet stage 165 once the first dimensional portal is broken, outside challenges 13
  // and 14: its opening, its bottom-menu lock and the lock's tooltip all ask here.
  static bool Unlocked(double petStage, std::int32_t dimensionalDead, std::int32_t challenge);

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // level-0 prices, the openings' calls, the screen
  void Update(float deltaTime) override;                // the counters, while the plaza tab shows

  // The buy handlers: one level when the building is open and affordable, else nothing.
  void ClickHellWellUpgrade() { Buy(PlazaId::HellWell); }
  void ClickAqueductUpgrade() { Buy(PlazaId::Aqueduct); }
  void ClickArenaUpgrade() { Buy(PlazaId::Arena); }
  void ClickCommandoPostUpgrade() { Buy(PlazaId::CommandoPost); }
  void ClickMagicCircleUpgrade() { Buy(PlazaId::MagicCircle); }
  void ClickGeneticLaboratoryUpgrade() { Buy(PlazaId::GeneticLaboratory); }
  void ClickDwarvenWorkshopUpgrade() { Buy(PlazaId::DwarvenWorkshop); }
  void ClickAdventuresGuildUpgrade() { Buy(PlazaId::AdventuresGuild); }
  void ClickTrainingsDummyUpgrade() { Buy(PlazaId::BlazingFields); }
  void ClickScoutCampUpgrade() { Buy(PlazaId::UnderworldAcademy); }
  void ClickAncientLibraryUpgrade() { Buy(PlazaId::AncientLibrary); }
  void ClickDemonMarketUpgrade() { Buy(PlazaId::DemonMarket); }
  void Buy(PlazaId id);
  // The buy's own rule: the pet stage and the pair before, or the prestiges done (levels only, no prices).
  bool BuyOpen(PlazaId id) const;
  // The pair rule alone, which the covers and the window's lock texts show.
  bool PairOpen(PlazaId id) const;
  bool Affordable(PlazaId id) const;

  // Every price from the current levels under the current price factors.
  void PlazaPrice();
  // The lock covers, shown while their rule does not hold.
  void UnlockPlazaBuild();
  void ShowPlazaBuyButton(bool shown);

  // The price curves: the price of the step from level L to L + 1 under the current price factors (the
  // battlefield's building-cost upgrade and the plaza-price perk). They read nothing else of the game.
  BigValue HellWellManaCost(double L) const { return ManaCost(PlazaCurve::HellWell, L); }
  BigValue AqueductManaCost(double L) const { return ManaCost(PlazaCurve::Aqueduct, L); }
  BigValue T2ManaCost(double L) const { return ManaCost(PlazaCurve::T2, L); }
  BigValue T3ManaCost(double L) const { return ManaCost(PlazaCurve::T3, L); }
  BigValue T4ManaCost(double L) const { return ManaCost(PlazaCurve::T4, L); }
  BigValue T5ManaCost(double L) const { return ManaCost(PlazaCurve::T5, L); }
  double HellWellResCost(double L) const { return ResCost(PlazaCurve::HellWell, L); }
  double AqueductResCost(double L) const { return ResCost(PlazaCurve::Aqueduct, L); }
  double T2ResCost(double L) const { return ResCost(PlazaCurve::T2, L); }
  double T3ResCost(double L) const { return ResCost(PlazaCurve::T3, L); }
  double T4ResCost(double L) const { return ResCost(PlazaCurve::T4, L); }
  double T5ResCost(double L) const { return ResCost(PlazaCurve::T5, L); }
  BigValue ManaCost(PlazaCurve curve, double L) const;  // the Ancient Library's too; not the Demon Market's
  double ResCost(PlazaCurve curve, double L) const;
  // The two factors every price but the Demon Market's takes: divided by D, multiplied by P.
  double BuildingCostDivisor() const;  // D = 1 + the battlefield's building-cost level / 100
  double PricePerkFactor() const;      // P = 1 − the plaza-price perk / 100

  // The fields of a building, through the table.
  double& Level(PlazaId id);
  double Level(PlazaId id) const;
  double* SaveLevel(PlazaId id);  // none for the Ancient Library and the Demon Market
  const double* SaveLevel(PlazaId id) const;
  BigValue& ManaPrice(PlazaId id);
  const BigValue& ManaPrice(PlazaId id) const;
  double& ResPrice(PlazaId id);
  double ResPrice(PlazaId id) const;
  // The three stocks of a kind (1 logs, 2 ore, 3 gems), Void, Astral, Divine, and the lowest of them.
  std::array<double*, 3> Stocks(int kind) const;
  double LowestStock(int kind) const;
  // The mana cap a buy may still take: min(cap, current) + the next life's pending − the 5,000,000 floor,
  // never below 0 (the counter's figure).
  double FreeManaCap() const;
  // Pays `price` as a plaza price is paid: the next life's pending mana first, the rest from the cap, the
  // total and the current mana. The offline prestige pays its cycles this way too.
  void PayMana(const BigValue& price);
  // The plaza prestige's reset: buildings 1 to 10 and the Hell Well's sum back to 0, the save levels
  // too unless the save perk keeps them.
  void ResetForPrestige(bool keepSaveLevels);
  bool TabShown() const;

  GameManager* GM = nullptr;
  Gathering* GT = nullptr;
  PlazaPrestige* PP = nullptr;
  AutoConjuring* ACJ = nullptr;
  OtherAchievements* OA = nullptr;
  BattlefieldUpgrade* BFU = nullptr;
  BattlefieldAchievements* BFA = nullptr;
  OpenCloseFeature* OCF = nullptr;

  // Not saved: the build button, the lock covers (Unlock1 ... Unlock10, then AutoPlazaLock) and the counters.
  static constexpr int kCovers = 11;
  bool PlazaBuyButtonShown = false;
  std::array<bool, kCovers> Covers = [] {
    std::array<bool, kCovers> a{};
    a.fill(true);
    return a;
  }();
  PlazaCountersDisplay Counters;

  // The twelve levels challenges 13 and 14 set aside (aqueduct, magic circle, genetic laboratory, training
  // dummy, scout camp, ancient library, demon market, then the saved levels of the aqueduct, magic circle,
  // genetic laboratory, training dummy and scout camp): taken at 0 for the run, copied back after it. The
  // hell well, arena, commando post, dwarven workshop and adventurers' guild keep theirs.
  std::array<double, 12> TakeChallengeLevels() {
    std::array<double, 12> kept;
    std::array<double*, 12> l = ChallengeLevels();
    for (std::size_t i = 0; i < l.size(); ++i) {
      kept[i] = *l[i];
      *l[i] = 0;
    }
    return kept;
  }
  void RestoreChallengeLevels(const std::array<double, 12>& kept) {
    std::array<double*, 12> l = ChallengeLevels();
    for (std::size_t i = 0; i < l.size(); ++i) *l[i] = kept[i];
  }
  std::array<double*, 12> ChallengeLevels() {
    return {&AqueductLevel,  &MagicCircleLevel,    &GeneticLaboratoryLevel, &TrainingsDummyLevel,
            &ScoutCampLevel, &AncientLibraryLevel, &DemonMarketLevel,       &AqueductSaveLevel,
            &MagicSaveLevel, &GeneticSaveLevel,    &TrainingSaveLevel,      &ScoutSaveLevel};
  }

  // Saved.
  BigValue HellWellManaLimitCostBD;
  double HellWellGatheringCost = 0;
  double HellWellLevel = 0;
  double HellWellBonus = 0;
  BigValue AqueductManaLimitCostBD;
  double AqueductGatheringCost = 0;
  double AqueductLevel = 0;
  BigValue ArenaManaLimitCostBD;
  double ArenaGatheringCost = 0;
  double ArenaLevel = 0;
  BigValue CommandoPostManaLimitCostBD;
  double CommandoPostGatheringCost = 0;
  double CommandoPostLevel = 0;
  BigValue MagicCircleManaLimitCostBD;
  double MagicCircleGatheringCost = 0;
  double MagicCircleLevel = 0;
  BigValue GeneticLaboratoryManaLimitCostBD;
  double GeneticLaboratoryGatheringCost = 0;
  double GeneticLaboratoryLevel = 0;
  BigValue DwarvenWorkshopManaLimitCostBD;
  double DwarvenWorkshopGatheringCost = 0;
  double DwarvenWorkshopLevel = 0;
  BigValue AdventuresGuildManaLimitCostBD;
  double AdventuresGuildGatheringCost = 0;
  double AdventuresGuildLevel = 0;
  BigValue TrainingsDummyManaLimitCostBD;
  double TrainingsDummyGatheringCost = 0;
  double TrainingsDummyLevel = 0;
  BigValue ScoutCampManaLimitCostBD;
  double ScoutCampGatheringCost = 0;
  double ScoutCampLevel = 0;
  BigValue AncientLibraryManaLimitCostBD;
  double AncientLibraryGatheringCost = 0;
  double AncientLibraryLevel = 0;
  BigValue DemonMarketManaLimitCostBD;
  double DemonMarketGatheringCost = 0;
  double DemonMarketLevel = 0;
  double HellWellSaveLevel = 0;
  double HellWellSaveBonus = 0;
  double AqueductSaveLevel = 0;
  double ArenaSaveLevel = 0;
  double CommandoSaveLevel = 0;
  double MagicSaveLevel = 0;
  double GeneticSaveLevel = 0;
  double DwarvenSaveLevel = 0;
  double AdventureSaveLevel = 0;
  double TrainingSaveLevel = 0;
  double ScoutSaveLevel = 0;

 private:
  void RecomputeDemonMarketPrice();
  void FillCounters();
  void WriteScreen() const;
  void TryBind();

  bool wired_ = false;
  std::shared_ptr<PlazaPanel::BuildingsPart> part_;
};

}  // namespace vork
