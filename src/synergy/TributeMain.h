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
#include <string_view>

#include "content/TributePages.h"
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
  using Resource = tribute::Resource;
  static constexpr std::int32_t kOpenCompletions = 2;  // completions of challenge 14 that open the feature
  static constexpr double kBatchSeconds = 6000;        // the most of each clock one frame works off
  static constexpr double kUnlockLevel = 100;          // the mech level that opens the next mech or resource
  // The tab's opening, its bottom-menu lock and the clocks ask this.
  static bool Unlocked(std::int32_t challenge14Completion) { return challenge14Completion >= kOpenCompletions; }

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

  // ---- the exchange: raw resources bought with the three synergy energies ----
  void ClickComos() { ClickResource(Resource::Comos); }
  void ClickRomos() { ClickResource(Resource::Romos); }
  void ClickAtomos() { ClickResource(Resource::Atomos); }
  void ClickPomos() { ClickResource(Resource::Pomos); }
  void ClickResource(Resource r);
  void ClickSin() { ClickEnergy(1); }
  void ClickCos() { ClickEnergy(2); }
  void ClickTan() { ClickEnergy(3); }
  void ClickEnergy(int energy);  // 1 Sin, 2 Cos, 3 Tan
  // Buys ExchangeInputAmount units of the selected resource when the selected energy covers them.
  void ClickExchange();
  // The amount field: every change of its text runs ChangeInput (reads it while edited) and InputUpdated (writes
  // the amount while not); the end of editing runs ExitInput.
  void ChangeInput();
  void ExitInput();
  void InputUpdated();
  static char ValidateInput(std::string_view text, int charIndex, char addedChar);
  void ResourceSelectedOff() { ResourceSelected.fill(false); }
  void EnergySelectedOff() { EnergySelected.fill(false); }
  void InfoUpdate();  // the description, and the field and exchange button shown once both are chosen
  // The price of one unit of resource r (0 to 3) in energy e (1 to 3).
  static double ExchangePrice(int r, int e);

  // ---- the converter: raw resource invested, the stages' panels and tiers ----
  void ClickComosBox() { ClickConverter(1); }
  void ClickComosTierLevel() { ClickConverter(2); }
  void ClickRefinedComosBox() { ClickConverter(3); }
  void ClickRefinedComosTierLevel() { ClickConverter(4); }
  void ClickPureComosBox() { ClickConverter(5); }
  void ClickRomosBox() { ClickConverter(6); }
  void ClickRomosTierLevel() { ClickConverter(7); }
  void ClickRefinedRomosBox() { ClickConverter(8); }
  void ClickRefinedRomosTierLevel() { ClickConverter(9); }
  void ClickPureRomosBox() { ClickConverter(10); }
  void ClickAtomosBox() { ClickConverter(11); }
  void ClickAtomosTierLevel() { ClickConverter(12); }
  void ClickRefinedAtomosBox() { ClickConverter(13); }
  void ClickRefinedAtomosTierLevel() { ClickConverter(14); }
  void ClickPureAtomosBox() { ClickConverter(15); }
  void ClickPomosBox() { ClickConverter(16); }
  void ClickPomosTierLevel() { ClickConverter(17); }
  void ClickRefinedPomosBox() { ClickConverter(18); }
  void ClickRefinedPomosTierLevel() { ClickConverter(19); }
  void ClickPurePomosBox() { ClickConverter(20); }
  // The twenty panels by code (the table in content/TributePages.h).
  void ClickConverter(int code);
  void AddComos() { AddRaw(Resource::Comos); }
  void RemoveComos() { RemoveRaw(Resource::Comos); }
  void AddRomos() { AddRaw(Resource::Romos); }
  void RemoveRomos() { RemoveRaw(Resource::Romos); }
  void AddAtomos() { AddRaw(Resource::Atomos); }
  void RemoveAtomos() { RemoveRaw(Resource::Atomos); }
  void AddPomos() { AddRaw(Resource::Pomos); }
  void RemovePomos() { RemoveRaw(Resource::Pomos); }
  void AddRaw(Resource r);     // the transfer amount from the raw stock into the raw stage
  void RemoveRaw(Resource r);  // ... and back
  void ClickTieringUp();       // the next tier of the selected tier panel's stage
  void ConverterSelectedOff() { ConverterSelected.fill(false); }
  void ConverterUISlider();  // the sixteen bar and experience sliders
  // Romos opens at level 100 of the Comos mech 9, Atomos of the Romos one, Pomos of the Atomos one.
  bool ResourceUnlocked(Resource r) const;

  // ---- the mechs: panels, investment, locks and sliders ----
#define VORK_TRIBUTE_MECH_CLICK(stem) \
  void Click##stem() { ClickMech(tribute::MechId::stem); }
  VORK_TRIBUTE_MECHS(VORK_TRIBUTE_MECH_CLICK)
#undef VORK_TRIBUTE_MECH_CLICK
  void ClickMech(tribute::MechId m);   // selects the mech and writes its window's title and description
  void AddMech(tribute::MechId m);     // the transfer amount from the pure stock into the mech
  void RemoveMech(tribute::MechId m);  // ... and back; experience and level stay
  // The time left to the mech's next level at the rate its quantity gives (else the resource's whole pure
  // amount would give), at least 0.1 experience a second.
  std::string TributeTimeleft(double QtyInvested, double TotalQty, double Target, double Current) const;
  void TributeComosMechUnlock() { MechUnlock(Resource::Comos); }
  void TributeRomosMechUnlock() { MechUnlock(Resource::Romos); }
  void TributeAtomosMechUnlock() { MechUnlock(Resource::Atomos); }
  void TributePomosMechUnlock() { MechUnlock(Resource::Pomos); }
  void MechUnlock(Resource r);  // the eight mech locks of a resource
  void TributeUILock();         // the locks of Romos, Atomos and Pomos
  void ComosMechSliderUI() { MechSliderUI(Resource::Comos); }
  void RomosMechSliderUI() { MechSliderUI(Resource::Romos); }
  void AtomosMechSliderUI() { MechSliderUI(Resource::Atomos); }
  void PomosMechSliderUI() { MechSliderUI(Resource::Pomos); }
  void MechSliderUI(Resource r);  // the nine experience sliders, whatever the flicker guard
  std::int32_t& CurrentMech(Resource r);
  bool MechLocked(tribute::MechId m) const { return MechLocks[static_cast<std::size_t>(m)]; }
  bool ResourceLocked(Resource r) const { return ResourceLocks[static_cast<std::size_t>(r)]; }

  // ---- the window ----
  void OpenCloseInfo();  // the window's opening state (the tab's opening calls it)
  void OpenExchange() { Open(content::tribute::OpenerId::Exchange); }
  void OpenConverter() { Open(content::tribute::OpenerId::Converter); }
  void OpenComosMech() { Open(content::tribute::OpenerId::ComosMech); }
  void OpenRomosMech() { Open(content::tribute::OpenerId::RomosMech); }
  void OpenAtomosMech() { Open(content::tribute::OpenerId::AtomosMech); }
  void OpenPomosMech() { Open(content::tribute::OpenerId::PomosMech); }
  void OpenTributeShop() { Open(content::tribute::OpenerId::Shop); }
  void OpenTributeShopPage2() { Open(content::tribute::OpenerId::ShopPage2); }
  void OpenTributeShopPage3() { Open(content::tribute::OpenerId::ShopPage3); }
  void Open(content::tribute::OpenerId id);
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

  // Not saved: the exchange page.
  std::array<bool, tribute::kResourceCount> ResourceSelected{};  // the selection marks
  std::array<bool, 3> EnergySelected{};
  std::array<std::string, 3> PriceTexts;  // beside Sin, Cos and Tan
  std::string ExchangeDescription;
  bool ExchangeInputShown = false, ExchangeButtonShown = false, ExchangeMaxButtonShown = false;
  std::string ExchangeInputText;      // the amount field's text
  bool ExchangeInputEditing = false;  // the field has the focus
  std::array<std::string, tribute::kResourceCount> ExchangeStockTexts;
  std::array<std::string, 3> ExchangeEnergyTexts;

  // Not saved: the converter page.
  std::string ConverterTitleText, ConverterInfoBonusText, UpgradeButtonText;
  bool UpgradeButton = false;
  std::array<bool, content::tribute::kConverterPanels> ConverterSelected{};  // the marks, by code - 1
  using ConverterRow = TributeConverterRow;
  std::array<ConverterRow, tribute::kResourceCount> ConverterRows;
  std::string ConverterSummaryText;  // the raw stocks, one line per unlocked resource

  // Not saved: the mech windows (title and description by resource, rows by mech) and the locks.
  std::array<std::string, tribute::kResourceCount> MechTitle, MechDescription;
  std::array<std::string, tribute::kResourceCount> MechStockTexts;
  using MechRowTexts = TributeMechRowTexts;
  std::array<MechRowTexts, tribute::kMechCount> MechRows;
  std::array<bool, tribute::kMechCount> MechLocks{};          // mech 1 of a resource has none
  std::array<bool, tribute::kResourceCount> ResourceLocks{};  // Romos, Atomos, Pomos (Comos has none)

 private:
  void BarPass(float seconds);
  void MechPass(double offline);
  // Where the pages of the exchange, the converter and the mechs plug in: the end of every fill and the refresh
  // of the one page shown. Empty until those pages are built.
  void RefiningFillEnd(tribute::Stage s, bool leveled, bool fullBar);
  void MechFillEnd(tribute::MechId m, bool leveled);
  void RefreshExchangePage();
  void RefreshConverterPage();
  void RefreshMechPage(tribute::Resource r);
  void RefreshShopPage();  // the shop's stock label
  void RefreshShownPage();
  // A panel handler's state at once; its text is formatted from the values it saw, now by a click or once a
  // frame after the fills (a batch runs a selected panel's handler up to 800 times, the last one is shown).
  void SelectConverter(int code);
  void SelectMech(tribute::MechId m);
  void FormatConverterPanel();
  void FormatMechPanel(tribute::Resource r);
  void FormatDuePanels();
  void BindTab();
  void WriteTab();
  double CachedMechTarget(tribute::MechId m);

  bool wired_ = false;
  struct ConverterValues {
    int code = 0;
    double amount = 0, tier = 0, level = 0, bonus = 1;
  };
  struct MechValues {
    tribute::MechId mech{};
    double level = 0, qty = 0, exp = 0, expBonus = 0, pureTotal = 0;
  };
  ConverterValues converterPanel_;
  std::array<MechValues, tribute::kResourceCount> mechPanels_{};
  bool converterPanelDue_ = false, convertersSlidersDue_ = false;
  std::array<bool, tribute::kResourceCount> mechPanelDue_{};
  std::array<float, tribute::kMechCount> expSliders_{};
  // T(L) of each mech for the level it was computed at: a level changes at most once a fill, so a catch-up
  // batch evaluates the power only at level-ups.
  std::array<double, tribute::kMechCount> targetLevel_{};
  std::array<double, tribute::kMechCount> target_{};
  TributeDisplay display_;
  std::unique_ptr<TributePanel::Binding> binding_;
};

}  // namespace vork
