// WaifuMain: the slime companions. At most one current companion lives (once a second it ages, loses mood,
// learns and levels, and feeds the player's training level); the slime pit and the museum keep the others
// frozen. About twenty-five features ask it for the best companion multiplier or amount of a bonus id. Gifts
// (the want shop and the auto feeder) lift the mood; the pit, the museum, recycling and the franken-slime move
// companions through one confirmation box. Files: WaifuMain.cpp (start, clock, growth), WaifuMainBonuses.cpp
// (the queries), WaifuMainCreate.cpp (rolling and placing), WaifuMainWants.cpp (wants, shop, feeder),
// WaifuMainMoves.cpp (pit, museum, recycling, franken-slime), WaifuMainDisplay.cpp (the slimes tab).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "companions/WaifuBonusTable.h"
#include "companions/WaifuDisplay.h"
#include "companions/WaifuSO.h"
#include "companions/WaifuTooltip.h"
#include "core/base/Persisted.h"
#include "platform/BigValue.h"
#include "platform/Component.h"
#include "save/format/SaveRecords.h"

namespace vork {

namespace platform {
class IRandom;
}
namespace SlimesPanel {
class Binding;
}
struct GameSceneManagers;
class AutoFeeder;
class GameManager;
class AchievementsWaifu;
class NotificationManager;
class SecretCodeInput;
class InfosPanel;

// The kinds of want and gift (WantsData::WantType); −1 is no want.
namespace Wants {
inline constexpr int NONE = -1, GOLD = 0, LOGS = 1, ORE = 2, GEMS = 3, FISH = 4, COOK = 5, SOULS = 6, SLIMEJUICE = 7;
inline constexpr int SARDINE = 3, GREEDIE = 5;  // the fish kinds a fish want names
std::string_view Description(const WantsData& w, bool waifuMode);
// A new want drawn with one fraction of `random`, by the pet stage (gold only below 140; no fish wants once
// they are removed from pet stage 275).
void Randomize(WantsData& w, platform::SeededRandom& random, double petStage, bool fishRemoved);
}  // namespace Wants

class WaifuMain : public platform::Component, public WaifuBonusIds {
 public:
  // The slime companions open from pet stage 40: the tab's opening, the tutorial's covers, its gift of the
  // first companion and the guide's step ask this, and no companion is made before.
  static constexpr double kUnlockPetStage = 40;
  static bool Unlocked(double petStage) { return petStage >= kUnlockPetStage; }
  // What the confirmation box's yes button does (ToAcademy).
  static constexpr int DISMISS = 0, TOACADEMY = 1, CONFIRMSOULS = 2, TOMUSEUM = 3, CONFIRMAUTOFEEDER = 4,
                       CONFIRMAGGRESSIVETRAINING = 5;

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  static WaifuMain* i();                                // the scene's WaifuMain, made on first use when there is none
  void Start() override;                  // templates, slime skin, want shop, the clock, other features' calls, tab
  void Update(float deltaTime) override;  // the slimes tab while it shows

  // ---- bonus queries (WaifuMainBonuses.cpp) -----------------------------------------------------------------
  // A companion's value for one id and the diminishing factor of its last matching slot (1: none).
  struct BonusPart {
    double value = 0;
    double factor = 1;
  };
  // The game-wide multiplier (at least 1) and amount (at least 0) of an id: the best single source among the
  // current companion (mood-scaled, live only) and the museum (scaled by MuseumMod); 1 and 0 in challenges 13, 14.
  double GetBonusMultiMood(int modifier, bool offline) const;
  double GetBonusAddMood(int modifier, bool offline) const;
  // One companion's full value; `museum` applies MuseumMod.
  BonusPart GetBonusMulti(const WaifuData& wd, int modifier, bool museum) const;
  BonusPart GetBonusAdd(const WaifuData& wd, int modifier, bool museum) const;
  BonusPart GetBonusMultiMood(const WaifuData& wd, int modifier, bool museum) const;
  BonusPart GetBonusAddMood(const WaifuData& wd, int modifier, bool museum) const;
  static double MoodMulti(const WaifuData& wd);  // 0 at mood 0.2 or less, 1 from 0.75, linear between
  BonusPart DiminishedValue(int bonus, double effect) const;
  double DiminishingRate() const;  // r, 0.85 to 0.998
  // The diminishing of `effect` above `limit` at rate r: each further half-limit band shrunk by one more power of
  // r. Diminish takes long runs of bands in closed form; DiminishLoop walks them one by one.
  static BonusPart Diminish(double limit, double r, double effect);
  static BonusPart DiminishLoop(double limit, double r, double effect);
  // Diminish for many slots of one limit and rate (a query): the rate's powers r^(2^b) are made once, so a slot
  // finds its pass count by comparisons and products alone.
  class Diminisher {
   public:
    Diminisher(double limit, double r);
    BonusPart operator()(double effect) const;

   private:
    static constexpr int kBits = 20;  // 2^20 passes: more than the largest double can take at r = 0.998
    double limit_, r_, half_, fixed_, stop_;
    bool closed_;  // 0 < r < 1: the closed form holds
    void MakePowers() const;
    mutable bool powersMade_ = false;
    mutable double powers_[kBits];
  };
  double MuseumMod() const;
  static double GetBonusLimit(int bonus) { return WaifuBonusTable::Limit(bonus); }
  static double BonusAdjust(int bonus) { return WaifuBonusTable::Adjust(bonus); }
  static bool IsBonusAdditive(int modifier) { return WaifuBonusTable::IsAdditive(modifier); }
  static std::string_view GetBonusName(int modifier) { return WaifuBonusTable::Name(modifier); }
  static std::string_view GetUnlockName(int modifier) { return WaifuBonusTable::UnlockName(modifier); }
  static double RarityMod(double rarity) { return 1 - 0.1 * rarity; }

  // ---- record, templates and creation (WaifuMainCreate.cpp) ------------------------------------------------
  // A new companion of template `waifuid`; power1 and power2 (when 0 or more) force the first two ids,
  // initrarity above −6 the rarity. None below pet stage 40, for an unknown template or an exhausted pool.
  std::shared_ptr<WaifuData> CreateWaifu(int waifuid, int power1, int power2, double initrarity);
  std::shared_ptr<WaifuData> GenerateWaifu(int maxZone);  // a random drop of adventure zone `maxZone`
  void AddWaifu(std::shared_ptr<WaifuData> wd);           // current slot, else a pit bed, else lost
  int nextWaifuID() const;
  const WaifuSO* GetWaifuTemplateByID(int id) const;
  const WaifuSO* TemplateOf(const WaifuData& wd) const { return GetWaifuTemplateByID(wd.WaifuSOID); }
  // The template's pair for an id (percent ids divided by 100); (0, 0) without a pair.
  static WaifuBonusPair GetBonusRange(int modifier, const WaifuSO* so);
  static int MaxBonuses(int ancestryLevel);
  static void RemoveOne(std::vector<int>& list, int item);
  static std::string_view RareToName(double rarity);
  static std::string_view sRareToName(double rarity);
  static double DecimalDecimator(double value);
  std::string RandomCondolence();
  // The setter of the current slot (none clears it); rebuilds the bonus text.
  void SetCurrentWaifu(std::shared_ptr<WaifuData> wd);
  // A companion read from a save that the game can hold: parallel slot arrays, ids 0 to 49, a known template.
  // Otherwise `why` says what is wrong.
  bool Loadable(const WaifuData& wd, std::string& why) const;
  // The load's part: the current companion set through the setter, the pit's and museum's records checked.
  // A record the game cannot hold is logged and read as missing; a last-gifts list is held to its five.
  void LoadCurrent();
  void LoadList(std::vector<std::shared_ptr<WaifuData>>& list);
  std::shared_ptr<platform::SeededRandom> NewGenerator();    // unseeded: drawn from the runtime's source
  std::string_view NameOf(const WaifuData& wd) const;        // in the present skin
  std::string_view RarityWordOf(const WaifuData& wd) const;  // in the present skin
  std::string IconOf(const WaifuData& wd) const;

  // ---- growth, mood and training (WaifuMain.cpp) ------------------------------------------------------------
  void Tick();  // the companion clock, once a second
  static double WaifuLevelCost(int level);
  static double AncestryLevelCost(int level);
  void LevelUp();
  void AncestryLevelUp();
  double WaifuXPPerSecond(bool offlineTime) const;
  double AncestryXPPerSecond(int levels, bool offline) const;  // training experience a second for a shown level
  static double GetWantsBenefit(const WaifuData& wd, const WantsData& gift);
  void ApplyWant(WaifuData& wd, const WantsData& gift);  // a gift: mood, a new want when wanted, the last five
  // A training level the current companion has not reached: its button asks for the confirmation. Each
  // training button is drawn disabled while its level is not open, as a press then changes nothing.
  bool TrainingOpen(int level) const;
  void SetTraining(int level);  // asks to raise the training level (1 to 3): nothing unless TrainingOpen
  void ToggleAngel();
  void ToggleDevil();
  void ExpInjection();
  // Whether the injector's press would change anything: a level its experience already covers, or banked
  // seconds to spend (InjectionSeconds). Its look and its press both ask this.
  bool InjectionActs() const;
  double InjectionSeconds() const;  // the seconds one press spends; 0 or less spends none
  double OfflineTimeToUse() const;
  static double TrainingExpMod(int level);
  static double TrainingMoodMod(int level);
  // Mood a second the current companion loses (the trophies' easing only where the clock applies it).
  double MoodLossPerSecond(const WaifuData& wd, bool withTrophies) const;
  bool Frozen() const;  // challenges 13 and 14 switch the companions off

  // ---- wants, the want shop and the feeder (WaifuMainWants.cpp) ---------------------------------------------
  struct WantsButton {
    WantsData Wants;
    std::int32_t StageRequirement = 0;
    std::int32_t FishingMasteryRequirement = 0;
  };
  BigValue GoldCost() const;  // prices of the current companion's gifts, 0 without one
  double LogCost() const;
  double OreCost() const;
  double GemCost() const;
  double FishCost() const;
  double JuiceCost() const;
  double SoulsCost() const;
  double PriceOf(const WantsData& gift) const;  // the price as a double (gold limited to the largest double)
  double StockOf(const WantsData& gift) const;  // what the player holds to pay it with
  bool CanBuy(const WantsData& gift) const;
  void Buy(const WantsData& gift);
  void SetupWantShop();
  bool RowVisible(const WantsButton& row) const;
  void ClickedWant();
  double FeederThreshold() const;  // the mood below which the feeder acts
  void AutoFeederCheck();
  void ToggleAutoFeeder();
  void ToggleAutoFeederVisible();
  void ShowAutoFeeder(bool open);
  void ConfirmAutoFeederSouls();

  // ---- pit, museum, recycling and the franken-slime (WaifuMainMoves.cpp) -----------------------------------
  double MaxBeds() const;
  double MaxMuseum() const;
  double DismissEssence() const;  // E: slime essence for letting a companion go (paid from pet stage 275)
  double LostDropEssence() const;
  // A companion in the card: the card's pit, museum and letting-go buttons act only with one, and are drawn
  // disabled without it.
  bool HasCurrent() const { return wired_ && currentWaifu != nullptr; }
  // Sending companion `id` (the current one, else the last in the pit with that id) on the slime adventure
  // asks for a confirmation: from pet stage 275, with such a companion. The adventure buttons ask it.
  bool AdventureTakes(int id) const;
  void EquipWaifu(int id);
  void ToHarem(bool swap);
  void ToMuseum();
  void ToAdventure(int id);
  void ToAdventure();
  void DismissWaifu(int id);
  void DismissWaifu();
  void IsSoulshopOK(int id);
  void DismissWaifuConfirmed();
  void CancelDismiss();
  void RecycleV2(int id);
  void RecycleV2Confirmed();
  void CancelRecycle();
  void NewSelection(int position);
  WaifuData* GetWaifu(int id) const;
  void DeleteWaifu(int id);
  // A franken-slime pick row: a bonus id with points and the boxes ticked (1 to 3 available).
  struct PickFrankenBonus {
    int bonusid = 0;
    std::array<bool, 3> checks{};
    bool twoAvailable = false;
    bool threeAvailable = false;
    int cost = 0;
  };
  void PickFrankenSlimeBase(int id);
  void ToggleFrankenPick(int row, int box);  // a check box of a pick row
  void UpdateFrankenSlimeBonusPicks();
  double FrankenSlimeJuiceCost() const;
  double FrankenSlimeEssenceCost() const;
  double FrankenMultiplier() const;  // 4 when any id is taken three times, else 1
  int FrankenPointsChosen() const;
  void CreateButtonClicked();
  void CreateSlimeConfirmed();

  // ---- the slimes tab (WaifuMainDisplay.cpp) -----------------------------------------------------------------
  void SetWaifuMode(bool on);
  void ShowHarem(bool show);
  void ShowMuseum(bool show);
  void ShowPickFrankenslime(bool show);
  void CloseFrankenslimeBonus();
  void ToggleHarem();
  void ToggleMuseum();
  void ToggleFrankenSlime();
  void CloseSubPanels();  // the navigation's close-all: the lists, the bonus panel, the feeder panel
  void UpdateView();
  void UpdateBonusDisplay();
  bool WindowShown() const;
  void FillDisplay(WaifuDisplay& out) const;
  // The bonus lines of a companion (the window, the pit and museum rows, the dismissal box).
  std::string GetBonusDisplay(const WaifuData& wd, bool big, bool museum) const;
  double SlotGrowth(double rarity) const;  // a slot's increase factor in the bonus lines' ranges
  // A bonus line is its figures (kBonusLineFigures a line, appended by BonusFigures) and the text they make.
  static constexpr std::size_t kBonusLineFigures = 10;
  void BonusFigures(const WaifuData& wd, bool big, bool museum, std::vector<double>& out) const;
  void MultiFigures(const WaifuData& wd, int modifier, bool big, bool museum, std::vector<double>& out) const;
  void AddFigures(const WaifuData& wd, int modifier, bool big, bool museum, std::vector<double>& out) const;
  std::string BonusLinesText(const double* figures, std::size_t lines, bool big, bool museum) const;

  AutoFeeder* AutofeederGO = nullptr;  // the auto feeder, set in the scene
  WaifuTooltip Tooltip;                // the tab's help label
  platform::IRandom* Rand = nullptr;   // unseeded draws: the platform's, set at start (tests may replace it)

  // Saved.
  std::int32_t AncestryLevel = 1;
  double AncestryExp = 0;
  double TotalTickTime = 0;  // saved as TotalAncestryTime
  double OfflineTime = 0;    // saved as WaifuOffline
  NetArray<std::int32_t> frankenSlimeBonuses =
      MakeNetArray<std::int32_t>(std::vector<std::int32_t>(kPointSlots));  // saved as frankenbonus

  // The current companion, the slime pit and the museum (saved as CurrentWaifu, HaremWaifu, MuseumWaifu).
  std::shared_ptr<WaifuData> currentWaifu;
  std::vector<std::shared_ptr<WaifuData>> harem;
  std::vector<std::shared_ptr<WaifuData>> museum;
  bool waifuMode = false;  // saved as WaifuMode, 1 when set

  const WaifuTemplateList* WaifuTemplates = &AuthoredWaifuTemplates().templates;  // authored
  std::vector<WantsButton> WBList;                                                // the want shop's rows, in order

  // The dialogs' state (not saved).
  std::int32_t dismissingId = -1;
  std::int32_t ToAcademy = 0;
  std::int32_t recycleSelection = -1;
  double lastMuseum = 0.25;
  std::vector<std::string> Condolences = {"but there are plenty of fish in the sea."};
  std::string ConfirmMessage, RecycleMessage;
  bool confirmShown = false, recycleShown = false;
  std::vector<int> recycleChoices;  // the slot index of each bonus row of the recycle box
  bool haremShown = false, museumShown = false, pickerShown = false, bonusPanelShown = false;
  bool autoFeederShown = false;
  std::string feederInstructions;  // the feeder panel's help line, written when it opens
  std::vector<PickFrankenBonus> frankenPicks;
  bool createShown = false, confirmCreateShown = false;
  std::string frankenPointsText, frankenJuiceText, frankenEssenceText;
  std::string bonusText;  // the bonus lines of the window (UpdateBonusDisplay)

  GameManager* GM = nullptr;
  AchievementsWaifu* AW = nullptr;
  NotificationManager* NM = nullptr;
  SecretCodeInput* SCI = nullptr;  // the hidden skin switch
  InfosPanel* IP = nullptr;        // the help texts, which name the skin

 private:
  void TryBind();
  void NotifyLevel(const WaifuData& wd);
  void PayDismissEssence();
  void ConvertToAdventure(const std::shared_ptr<WaifuData>& wd);
  bool PartyFull() const;
  void PartyFullNotice();
  void MuseumFullNotice();
  std::string HeadLines(const WaifuData& wd, bool levelSplit) const;

  bool wired_ = false;           // every reference above is set: the scene builder wired the companions
  mutable WaifuKeptTexts kept_;  // the tab's number texts with the figures they were built from
  std::shared_ptr<SlimesPanel::Binding> binding_;
  // Where each template id sits in `WaifuTemplates` (-1: none), made for the list it was made from. Every bonus
  // query looks up the template of each companion it reads, so a scan of the list per companion adds up.
  mutable const WaifuTemplateList* indexedTemplates_ = nullptr;
  mutable std::vector<int> templateAt_;
};

}  // namespace vork
