// AutoConjuring (conjuring spells): the automatic mode of the conjuring screen. Its step ConjuringAuto runs
// every 0.1 s for the whole game: it recomputes the conjuring summaries other features read (ConjTotalLvl,
// ConjuringBonusTotal), grants the conjuring classes their experience once a second and, at the refill
// speed of the soul shop, tops every switched-on spell's pool up to one effective cost (reclaiming all mana
// first when the Auto Spell mode is on and the spells need more than is free), then refills the training
// modules and arena skills to their goals (AutoSpellRefill.cpp). The column and spell switches and their
// markers are here too.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "conjuring/ConjuringDisplay.h"
#include "conjuring/SpellSet.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class SanctuaryTown;
class Dungeon;
class ExpShopSpecial;
class SoulShop;
class AcceptChallenge;
class PlazaPrestige;
class TrainingManager;
namespace ConjuringPanel {
class SpellRow;
class ColumnSwitch;
}  // namespace ConjuringPanel

class AutoConjuring : public platform::Component {
 public:
  AutoConjuring();

  // The conjuring tab opens from best stage 4 of the life, never in the no-conjuring challenge: its opening
  // (which waits for the tutorial's step 13 as well), its bottom-menu lock and the tutorial's cover ask this.
  // The automatic conjuring and the guide's steps count from the same stage.
  static constexpr double kUnlockStage = 4;
  static bool TabUnlocked(double maxStage, int challenge);

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // The repeating ConjuringAuto (after 0.05 s, then every 0.1 s; never cancelled), the tab opening's marker
  // refresh and the screen's switches.
  void Start() override;

  void ConjuringAuto();  // one step

  // The column switches (nothing while auto-conjuring is not owned).
  void AutoLeftOnOff();
  void AutoRightOnOff();
  // A click on a spell flips its switch, only in the conjuring setup mode of the info panel.
  void OnOffClick(SpellId id);
  void AbracaOnOffClick() { OnOffClick(SpellId::Abraca); }
  void HocusOnOffClick() { OnOffClick(SpellId::Hocus); }
  void OpenOnOffClick() { OnOffClick(SpellId::Open); }
  void IzzyOnOffClick() { OnOffClick(SpellId::Izzy); }
  void SimsaOnOffClick() { OnOffClick(SpellId::Simsa); }
  void AlakOnOffClick() { OnOffClick(SpellId::Alak); }
  void HappisOnOffClick() { OnOffClick(SpellId::Happis); }
  void BibbidiOnOffClick() { OnOffClick(SpellId::Bibbidi); }
  void JantarMantarOnOffClick() { OnOffClick(SpellId::JantarMantar); }
  void ShabaOnOffClick() { OnOffClick(SpellId::Shaba); }
  void DabraOnOffClick() { OnOffClick(SpellId::Dabra); }
  void PocusOnOffClick() { OnOffClick(SpellId::Pocus); }
  void SesameOnOffClick() { OnOffClick(SpellId::Sesame); }
  void WizzyOnOffClick() { OnOffClick(SpellId::Wizzy); }
  void LabimOnOffClick() { OnOffClick(SpellId::Labim); }
  void AzamOnOffClick() { OnOffClick(SpellId::Azam); }
  void CrappisOnOffClick() { OnOffClick(SpellId::Crappis); }
  void BobbidiOnOffClick() { OnOffClick(SpellId::Bobbidi); }
  void JaduMantarOnOffClick() { OnOffClick(SpellId::JaduMantar); }
  void LabalaOnOffClick() { OnOffClick(SpellId::Labala); }
  // The conjuring tab's opening: the spell markers from the switches (all hidden while not owned).
  void AutoConjStates();

  // A spell's switch (1 or more: refilled).
  std::int32_t& SwitchOf(SpellId id) { return *switches_[static_cast<std::size_t>(IndexOf(id))]; }

  // Set in the scene: the twenty spells in table order (the game's AS, HS, ... LBS), the managers the
  // refill reads.
  SpellSet Spells{};
  GameManager* GM = nullptr;
  SanctuaryTown* STW = nullptr;
  Dungeon* DG = nullptr;
  ExpShopSpecial* ESS = nullptr;
  SoulShop* SOS = nullptr;
  AcceptChallenge* AC = nullptr;
  PlazaPrestige* PP = nullptr;

  // What the markers show (AutoLeftOff, AutoRightOff, <X>On, <X>Off); written to the screen when bound.
  AutoConjuringMarkers Markers;

  // Saved. A new game refills no column until the player switches it on, and every spell once a column is.
  std::int32_t AbracaOnOff = 1;
  std::int32_t HocusOnOff = 1;
  std::int32_t OpenOnOff = 1;
  std::int32_t IzzyOnOff = 1;
  std::int32_t SimsaOnOff = 1;
  std::int32_t AlakOnOff = 1;
  std::int32_t HappisOnOff = 1;
  std::int32_t BibbidiOnOff = 1;
  std::int32_t JantarMantarOnOff = 1;
  std::int32_t ShabaOnOff = 1;
  std::int32_t DabraOnOff = 1;
  std::int32_t PocusOnOff = 1;
  std::int32_t SesameOnOff = 1;
  std::int32_t WizzyOnOff = 1;
  std::int32_t LabimOnOff = 1;
  std::int32_t AzamOnOff = 1;
  std::int32_t CrappisOnOff = 1;
  std::int32_t BobbidiOnOff = 1;
  std::int32_t JaduMantarOnOff = 1;
  std::int32_t LabalaOnOff = 1;
  double ConjTotalLvl = 0;  // the ten left spells' levels
  double ConjuringBonusTotal = 1;
  std::int32_t AutoRight = 0;
  std::int32_t AutoLeft = 0;

  // Not saved.
  std::int32_t ClassesExp = 0;      // steps towards the next class-experience grant, 0 to 9
  std::int32_t AutoSpeed = 0;       // steps from one refill to the next (50, 25, 10 or 1)
  std::int32_t AutoSpeedTimer = 0;  // steps since the last refill

 private:
  void BonusTotal();
  void ClassExperience();
  void Refill();
  void Fill(ConjuringSpell& spell);
  void AutoSpellRefill();  // the training modules and arena skills (AutoSpellRefill.cpp)
  void SkillRefilled(int skill, bool shadow);
  void ColumnOnOff(std::int32_t& column, bool left);
  void ShowMarkers() const;
  void BindScreen();

  TrainingManager* training_ = nullptr;
  std::array<std::int32_t*, kSpellCount> switches_;
  std::array<std::shared_ptr<ConjuringPanel::SpellRow>, kSpellCount> rows_;
  std::shared_ptr<ConjuringPanel::ColumnSwitch> leftSwitch_, rightSwitch_;
  bool wired_ = false;
};

}  // namespace vork
