// TalentTreeMain (hero classes and talents): the talent tree. The sum of the class levels earns talent
// points on a ladder of four bands; each class has an Active talent (working while the class is main or
// sub) and a Perma talent (working always), five levels each; a reset gives every point back once its
// countdown has run out. Its page is the talent tab (TalentTreePanel), opened from the class window.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "classes/ClassTable.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
namespace TalentTreePanel {
class Binding;
}

// What the talent page shows; TalentTreeMain fills it, TalentTreePanel copies it onto the screen.
struct TalentDisplay {
  std::int32_t icons = 0;  // the icon pair shown: 0 the pair for no class, 1..9 a class's, -1 none
  bool activeButton = false, permaButton = false;
  std::string activeDescription, activeCost, activeUpgrade = "UPGRADE";
  std::string permaDescription, permaCost, permaUpgrade = "UPGRADE";
  std::string points;
  std::array<std::string, 2 * classes::kCount> levels;  // by class: Active, then Perma
};

class TalentTreeMain : public platform::Component {
 public:
  enum class Side : std::uint8_t { Active, Perma };

  TalentTreeMain();
  ~TalentTreeMain() override;

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the page's buttons

  // The points, the countdown text and the page's labels; every second from the page's first opening.
  void TalentPointRefresh();
  // The page's opening from the class window: nothing selected, then the points now and every second.
  void OpenPage();

  // The page's class buttons.
  void Select(std::int32_t id);
  void SelectBattleMage() { Select(classes::kBattleMage); }
  void SelectDruid() { Select(classes::kDruid); }
  void SelectConjurer() { Select(classes::kConjurer); }
  void SelectDemonist() { Select(classes::kDemonist); }
  void SelectBeastmaster() { Select(classes::kBeastmaster); }
  void SelectAnimist() { Select(classes::kAnimist); }
  void SelectMachinist() { Select(classes::kMachinist); }
  void SelectCultist() { Select(classes::kCultist); }
  void SelectNecromancer() { Select(classes::kNecromancer); }
  void UpgradeActiveTalent() { Upgrade(Side::Active); }
  void UpgradePermaTalent() { Upgrade(Side::Perma); }
  void Upgrade(Side side);
  void ResetTalent();
  void CloseIcon();  // hides every icon pair

  // The Active effect of one class for its role now (nothing outside challenges' reach, see the .cpp).
  void TalentBonuses(std::int32_t id);
  void BattleMageTalentBonuses() { TalentBonuses(classes::kBattleMage); }
  void DruidTalentBonuses() { TalentBonuses(classes::kDruid); }
  void ConjurerTalentBonuses() { TalentBonuses(classes::kConjurer); }
  void DemonistTalentBonuses() { TalentBonuses(classes::kDemonist); }
  void BeastmasterTalentBonuses() { TalentBonuses(classes::kBeastmaster); }
  void AnimistTalentBonuses() { TalentBonuses(classes::kAnimist); }
  void MachinistTalentBonuses() { TalentBonuses(classes::kMachinist); }
  void CultistTalentBonuses() { TalentBonuses(classes::kCultist); }
  void NecromancerTalentBonuses() { TalentBonuses(classes::kNecromancer); }
  void PermaTalentBonuses();
  // A class that is neither main nor sub: its Active effect off.
  void ClearActiveEffect(std::int32_t id);
  // Challenges 13 and 14: every effect off but the Beastmaster's three.
  void ClearForChallenge();

  std::int32_t& LevelOf(std::int32_t id, Side side);
  std::int32_t LevelOf(std::int32_t id, Side side) const;
  bool PageShown() const;

  // The countdown as the page shows it ("6 Days 0:00:00", "1:01:01", "01:01", "59").
  static std::string ResetTimeText(double seconds);
  // The reset's countdown: six days, an hour less per level of the Synergy V2 shop item.
  double ResetCountdown() const;

  TalentDisplay Display;

  // Saved; the values are a new game's.
  std::int32_t CurrentTalentPoint = 0;
  std::int32_t TotalTalentPoint = 0;
  std::int32_t SpentTalentPoint = 0;
  double TalentTreeResetTime = 518400;  // six days before the first reset
  std::int32_t NextTalentPoint = 0;
  std::int32_t BattleMageActiveLevel = 0;
  std::int32_t BattleMagePermaLevel = 0;
  std::int32_t DruidActiveLevel = 0;
  std::int32_t DruidPermaLevel = 0;
  std::int32_t ConjurerActiveLevel = 0;
  std::int32_t ConjurerPermaLevel = 0;
  std::int32_t DemonistActiveLevel = 0;
  std::int32_t DemonistPermaLevel = 0;
  std::int32_t BeastmasterActiveLevel = 0;
  std::int32_t BeastmasterPermaLevel = 0;
  std::int32_t AnimistActiveLevel = 0;
  std::int32_t AnimistPermaLevel = 0;
  std::int32_t MachinistActiveLevel = 0;
  std::int32_t MachinistPermaLevel = 0;
  std::int32_t CultistActiveLevel = 0;
  std::int32_t CultistPermaLevel = 0;
  std::int32_t NecromancerActiveLevel = 0;
  std::int32_t NecromancerPermaLevel = 0;
  double BattleMageQuestBonus = 0;
  double BattleMageSpellBonus = 0;
  double DruidSpiritTimerBonus = 0;
  double DruidManaRefBonus = 0;
  double DruidSpiritRefBonus = 0;
  double ConjurerBDBonus = 0;
  double ConjurerRightBonus = 0;
  double DemonistMedExpBonus = 0;
  double DemonistBDExpBonus = 0;
  double BeastmasterBuffStatsBonus = 0;
  double BeastmasterDoubleAutoBonus = 0;
  double BeastmasterExtraItemBonus = 0;
  double AnimistBuffBonus = 0;
  double AnimistTrainingExpBonus = 0;
  double MachinistGenV2Bonus = 0;
  double MachinistGenV2TimeBonus = 0;
  double CultistDungeonBeatBonus = 0;
  double CultistPermaBonus = 0;
  double NecromancerLowSumBonus = 0;
  double NecromancerPriceBonus = 0;
  double TotalClassesLevel = 0;

  // Not saved.
  std::int32_t CurrentClasses = 0;  // the class whose talents the page shows, 0 none
  std::string ResetTime;            // the countdown as the last refresh wrote it

  GameManager* GM = nullptr;

 private:
  bool Challenge13Or14() const;
  void WriteSide(Side side, std::int32_t id);
  void WritePage();  // onto the screen, while the page shows
  void BindPage();

  bool wired_ = false;
  std::unique_ptr<TalentTreePanel::Binding> binding_;
};

}  // namespace vork
