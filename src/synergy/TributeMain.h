// TributeMain (synergy V2): the four resources Comos, Romos, Atomos and Pomos at every stage of their refining,
// the thirty-six mechs and the two clocks that drive them. Every frame from the second completion of challenge 14
// the refining clock (TributeTime) and the mech clock (TributeTime2) take the frame's time and work it off in
// steps: the eight refining bars turn invested raw resource into refined and then pure resource, and the mechs
// turn the pure resource parked in them into levels that other features multiply by. Time away is added to both
// clocks and worked off the same way, at most 6000 s of each a frame.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "synergy/TributeDisplay.h"
#include "synergy/TributeTables.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class AcceptChallenge;
class OpenCloseFeature;
class TributeShop;
namespace TributePanel {
class Binding;
enum class Action : std::uint8_t;
}  // namespace TributePanel

class TributeMain : public platform::Component {
 public:
  static constexpr std::int32_t kOpenCompletions = 2;  // completions of challenge 14 that open the feature
  static constexpr double kBatchSeconds = 6000;        // the most of each clock one frame works off

  TributeMain();
  ~TributeMain() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // The window's opening state, the exchange amount 1, the tab's binding and the tab opening's call.
  void Start() override;
  // The frame clock: both clocks advance and are worked off, then the shown page is refreshed.
  void Update(float deltaTime) override;

  // ---- the frame clock ----
  // From the second completion of challenge 14 the clocks run; before it nothing is banked either.
  bool ClocksRun() const;
  // The offline pass's only call: the seconds away, rounded half to even, added to both clocks while they run.
  void AddTimeAway(double seconds);
  void RefiningStep();  // one branch on TributeTime: 100 passes of 60 s, one of 100 s or one of 1 s
  void MechStep();      // one branch on TributeTime2: 100 passes of 3000, one of 1000 or one of 5 fiftieths
  // The multiplier of all mech experience, from the six features' fields as they stand now.
  double MechExpBonusNow() const;
  // The bonus product B of a stage's output, read at the moment of the fill.
  double OutputBonus(tribute::Stage s) const;

  // ---- the refining bars (the four raw stages' names are spelled with a lower-case f) ----
  void ComosBarfill(float seconds) { BarFill(tribute::Stage::ComosRaw, seconds); }
  void RefinedComosBarFill(float seconds) { BarFill(tribute::Stage::ComosRefined, seconds); }
  void RomosBarfill(float seconds) { BarFill(tribute::Stage::RomosRaw, seconds); }
  void RefinedRomosBarFill(float seconds) { BarFill(tribute::Stage::RomosRefined, seconds); }
  void AtomosBarfill(float seconds) { BarFill(tribute::Stage::AtomosRaw, seconds); }
  void RefinedAtomosBarFill(float seconds) { BarFill(tribute::Stage::AtomosRefined, seconds); }
  void PomosBarfill(float seconds) { BarFill(tribute::Stage::PomosRaw, seconds); }
  void RefinedPomosBarFill(float seconds) { BarFill(tribute::Stage::PomosRefined, seconds); }
  // One fill of a stage's bar by `seconds`: a full bar pays its output and experience and may raise one level.
  void BarFill(tribute::Stage s, float seconds);

  // ---- the mech fills: stem + BarFill, `offline` the span covered in fiftieths of a second ----
#define VORK_TRIBUTE_MECH_FILL(stem) \
  void stem##BarFill(double offline) { MechBarFill(tribute::MechId::stem, offline); }
  VORK_TRIBUTE_MECHS(VORK_TRIBUTE_MECH_FILL)
#undef VORK_TRIBUTE_MECH_FILL
  void MechBarFill(tribute::MechId m, double offline);
  double& MechQty(tribute::MechId m) { return this->*tribute::MechRowOf(m).qty; }
  double MechQty(tribute::MechId m) const { return this->*tribute::MechRowOf(m).qty; }
  double& MechExp(tribute::MechId m) { return this->*tribute::MechRowOf(m).exp; }
  double MechExp(tribute::MechId m) const { return this->*tribute::MechRowOf(m).exp; }
  double& MechLevel(tribute::MechId m) { return this->*tribute::MechRowOf(m).level; }
  double MechLevel(tribute::MechId m) const { return this->*tribute::MechRowOf(m).level; }
  // The mech's experience slider in its resource's mech window (stem + ExpSlider), 0 to 1.
  float ExpSlider(tribute::MechId m) const { return expSliders_[static_cast<std::size_t>(m)]; }
  // A mech window is open by its own flag, whether or not the tab around it shows.
  bool& MechWindow(tribute::Resource r);
  bool MechWindow(tribute::Resource r) const;

  // ---- the window ----
  void OpenCloseInfo();  // the window's opening state (the tab's opening calls it)
  void OpenTributeShop();
  void OpenTributeShopPage2() { ShowShopPage(2); }
  void OpenTributeShopPage3() { ShowShopPage(3); }
  bool PanelShown() const;  // the Synergy V2 tab shows
  // A control of the tab: the buttons call the operation they stand for (an item button passes its number).
  void Act(TributePanel::Action action, int item);
  const TributeDisplay& Display() const { return display_; }

  GameManager* GM = nullptr;
  AcceptChallenge* AC = nullptr;
  OpenCloseFeature* OCF = nullptr;
  TributeShop* TRS = nullptr;

  // Saved.
  double TributeTime = 0;
  double TributeTime2 = 0;
  double LoopMax = 0;
  double ComosCurrent = 0;
  double ComosTotal = 0;
  double RomosCurrent = 0;
  double RomosTotal = 0;
  double AtomosCurrent = 0;
  double AtomosTotal = 0;
  double PomosCurrent = 0;
  double PomosTotal = 0;
  std::int32_t ExchangeInputAmount = 0;
  double ComosExpCurrent = 0;
  double ComosLevel = 0;
  double ComosTier = 0;
  double ComosInvested = 0;
  float ComosToRefinedComosTimer = 0;
  double RefinedComosTotal = 0;
  double RefinedComosExpCurrent = 0;
  double RefinedComosLevel = 0;
  double RefinedComosTier = 0;
  double RefinedComosInvested = 0;
  float RefinedComosToPureComosTimer = 0;
  double PureComosTotal = 0;
  double PureComosCurrent = 0;
  double RomosExpCurrent = 0;
  double RomosLevel = 0;
  double RomosTier = 0;
  double RomosInvested = 0;
  float RomosToRefinedRomosTimer = 0;
  double RefinedRomosTotal = 0;
  double RefinedRomosExpCurrent = 0;
  double RefinedRomosLevel = 0;
  double RefinedRomosTier = 0;
  double RefinedRomosInvested = 0;
  float RefinedRomosToPureRomosTimer = 0;
  double PureRomosTotal = 0;
  double PureRomosCurrent = 0;
  double AtomosExpCurrent = 0;
  double AtomosLevel = 0;
  double AtomosTier = 0;
  double AtomosInvested = 0;
  float AtomosToRefinedAtomosTimer = 0;
  double RefinedAtomosTotal = 0;
  double RefinedAtomosExpCurrent = 0;
  double RefinedAtomosLevel = 0;
  double RefinedAtomosTier = 0;
  double RefinedAtomosInvested = 0;
  float RefinedAtomosToPureAtomosTimer = 0;
  double PureAtomosTotal = 0;
  double PureAtomosCurrent = 0;
  double PomosExpCurrent = 0;
  double PomosLevel = 0;
  double PomosTier = 0;
  double PomosInvested = 0;
  float PomosToRefinedPomosTimer = 0;
  double RefinedPomosTotal = 0;
  double RefinedPomosExpCurrent = 0;
  double RefinedPomosLevel = 0;
  double RefinedPomosTier = 0;
  double RefinedPomosInvested = 0;
  float RefinedPomosToPurePomosTimer = 0;
  double PurePomosTotal = 0;
  double PurePomosCurrent = 0;
  double ComosOffDefExpCurrent = 0;
  double ComosOffDefLevel = 0;
  double ComosOffDefQty = 0;
  double ComosGoldExpCurrent = 0;
  double ComosGoldLevel = 0;
  double ComosGoldQty = 0;
  double ComosManaPowExpCurrent = 0;
  double ComosManaPowLevel = 0;
  double ComosManaPowQty = 0;
  double ComosMeditationExpCurrent = 0;
  double ComosMeditationLevel = 0;
  double ComosMeditationQty = 0;
  double ComosManaRefExpCurrent = 0;
  double ComosManaRefLevel = 0;
  double ComosManaRefQty = 0;
  double ComosTrainingExpCurrent = 0;
  double ComosTrainingLevel = 0;
  double ComosTrainingQty = 0;
  double ComosExpExpCurrent = 0;
  double ComosExpLevel = 0;
  double ComosExpQty = 0;
  double ComosDungeonExpCurrent = 0;
  double ComosDungeonLevel = 0;
  double ComosDungeonQty = 0;
  double ComosEssenceExpCurrent = 0;
  double ComosEssenceLevel = 0;
  double ComosEssenceQty = 0;
  double RomosHManaRefExpCurrent = 0;
  double RomosHManaRefLevel = 0;
  double RomosHManaRefQty = 0;
  double RomosSlimeExpExpCurrent = 0;
  double RomosSlimeExpLevel = 0;
  double RomosSlimeExpQty = 0;
  double RomosPFExpCurrent = 0;
  double RomosPFLevel = 0;
  double RomosPFQty = 0;
  double RomosBFDmgExpCurrent = 0;
  double RomosBFDmgLevel = 0;
  double RomosBFDmgQty = 0;
  double RomosDemonsBonusesExpCurrent = 0;
  double RomosDemonsBonusesLevel = 0;
  double RomosDemonsBonusesQty = 0;
  double RomosGathExpExpCurrent = 0;
  double RomosGathExpLevel = 0;
  double RomosGathExpQty = 0;
  double RomosArenaPointExpCurrent = 0;
  double RomosArenaPointLevel = 0;
  double RomosArenaPointQty = 0;
  double RomosClassExpExpCurrent = 0;
  double RomosClassExpLevel = 0;
  double RomosClassExpQty = 0;
  double RomosDungeonBonusesExpCurrent = 0;
  double RomosDungeonBonusesLevel = 0;
  double RomosDungeonBonusesQty = 0;
  double AtomosHSpiRefExpCurrent = 0;
  double AtomosHSpiRefLevel = 0;
  double AtomosHSpiRefQty = 0;
  double AtomosSlimeAtkExpCurrent = 0;
  double AtomosSlimeAtkLevel = 0;
  double AtomosSlimeAtkQty = 0;
  double AtomosMCRExpCurrent = 0;
  double AtomosMCRLevel = 0;
  double AtomosMCRQty = 0;
  double AtomosBFSmnExpCurrent = 0;
  double AtomosBFSmnLevel = 0;
  double AtomosBFSmnQty = 0;
  double AtomosConjBonusesExpCurrent = 0;
  double AtomosConjBonusesLevel = 0;
  double AtomosConjBonusesQty = 0;
  double AtomosArenaTokenExpCurrent = 0;
  double AtomosArenaTokenLevel = 0;
  double AtomosArenaTokenQty = 0;
  double AtomosSlimeJuiceExpCurrent = 0;
  double AtomosSlimeJuiceLevel = 0;
  double AtomosSlimeJuiceQty = 0;
  double AtomosSynExpExpCurrent = 0;
  double AtomosSynExpLevel = 0;
  double AtomosSynExpQty = 0;
  double AtomosSlimeBonusesExpCurrent = 0;
  double AtomosSlimeBonusesLevel = 0;
  double AtomosSlimeBonusesQty = 0;
  double PomosDEExpCurrent = 0;
  double PomosDELevel = 0;
  double PomosDEQty = 0;
  double PomosSlimeEssExpCurrent = 0;
  double PomosSlimeEssLevel = 0;
  double PomosSlimeEssQty = 0;
  double PomosGathResExpCurrent = 0;
  double PomosGathResLevel = 0;
  double PomosGathResQty = 0;
  double PomosPerkExpCurrent = 0;
  double PomosPerkLevel = 0;
  double PomosPerkQty = 0;
  double PomosSynPowExpCurrent = 0;
  double PomosSynPowLevel = 0;
  double PomosSynPowQty = 0;
  double PomosArenaExpExpCurrent = 0;
  double PomosArenaExpLevel = 0;
  double PomosArenaExpQty = 0;
  double PomosAlchemyBonusesExpCurrent = 0;
  double PomosAlchemyBonusesLevel = 0;
  double PomosAlchemyBonusesQty = 0;
  double PomosReincExpCurrent = 0;
  double PomosReincLevel = 0;
  double PomosReincQty = 0;
  double PomosGeneratorBonusesExpCurrent = 0;
  double PomosGeneratorBonusesLevel = 0;
  double PomosGeneratorBonusesQty = 0;

  // Not saved: 0 whenever the game scene begins.
  std::int32_t CurrentResource = 0;   // exchange: 0 none, 1 Comos ... 4 Pomos
  std::int32_t CurrentEnergy = 0;     // exchange: 0 none, 1 Sin, 2 Cos, 3 Tan
  std::int32_t CurrentConverter = 0;  // converter page: 0 none, else the panel 1 to 20
  std::int32_t CurrentComosMech = 0;  // each mech window's selected place, 0 none
  std::int32_t CurrentRomosMech = 0;
  std::int32_t CurrentAtomosMech = 0;
  std::int32_t CurrentPomosMech = 0;
  double MechExpBonus = 0;          // recomputed before every batch of mech fills; 0 until the first one
  std::int32_t AntiFlickering = 0;  // one flag for every mech window's sliders

  // Not saved: the window's pages, each shown by its own flag (the screen mirrors them).
  bool ExchangeWindow = false;
  bool ConverterWindow = false;
  bool ComosMechWindow = false;
  bool RomosMechWindow = false;
  bool AtomosMechWindow = false;
  bool PomosMechWindow = false;
  bool ShopWindow = false;
  bool TSPage1Window = false;
  bool TSPage2Window = false;
  bool TSPage3Window = false;
  std::string CurrentResourceText;  // the shop's stock label

 private:
  void BarPass(float seconds);
  void MechPass(double offline);
  // Where the pages of the exchange, the converter and the mechs plug in: the end of every fill and the refresh
  // of the one page shown. Empty until those pages are built.
  void RefiningFillEnd(tribute::Stage s);
  void MechFillEnd(tribute::MechId m, bool reachedHundred);
  void RefreshExchangePage() {}
  void RefreshConverterPage() {}
  void RefreshMechPage(tribute::Resource /*r*/) {}
  void TributeUILock() {}  // the resource locks
  void RefreshShopPage();  // the shop's stock label
  void RefreshShownPage();
  void ShowShopPage(int page);
  void BindTab();
  void WriteTab();
  double CachedMechTarget(tribute::MechId m);

  bool wired_ = false;
  std::array<float, tribute::kMechCount> expSliders_{};
  // T(L) of each mech for the level it was computed at: a level changes at most once a fill, so a catch-up
  // batch evaluates the power only at level-ups.
  std::array<double, tribute::kMechCount> targetLevel_{};
  std::array<double, tribute::kMechCount> target_{};
  TributeDisplay display_;
  std::unique_ptr<TributePanel::Binding> binding_;
};

}  // namespace vork
