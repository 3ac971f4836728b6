/*
 * Sets the fishing manager up and runs its frame. SetSceneReferences has to come before Start,
 * because Start installs the timers, the hooks and the window's handlers only when the references
 * are complete. From then on the timers move the rounds forward, while Update stops rounds, checks
 * the level, reads the keys and hands Display to the binding. Key presses and window handlers end
 * in the same rule methods, and these share their state through the manager's fields and Display.
 */
#include "fishing/FishingMain.h"

#include "achievements/GathCraftAchievement.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/Utils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "fishing/FishingPanel.h"
#include "fishing/FishingTexts.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/Input.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "save/SaveManager.h"

namespace vork {

// The last twelve references are reached through GM, so GM is tested first in the chain and a null
// one ends the test before it is used.
void FishingMain::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  Saves = m.Get<SaveManager>();
  GCA = m.Get<GathCraftAchievement>();
  // The one test of the references: the rules use them plainly.
  wired_ = GM && Saves && GCA && GM->OCF && GM->ESS && GM->PTF && GM->PP && GM->AC && GM->MBQ && GM->SS && GM->DG &&
           GM->TM && GM->AS && GM->PM && GM->POM && GM->LAS;
}

void FishingMain::Start() {
  Rand = services().random;
  IdleFishSpeed = 1;
  ActiveFishSpeed = 1;
  RodMasteryGain = 1;
  FishingSkill = 1;
  FatigueCurrent = 5000;
  FishEatCurrent = 100;
  FishEatTimer = 86400;
  FishingRound = 0;
  IdleRound = 0;
  FatigueMax = 5000;
  FishingActionTimer = 0;
  EnduranceCost = 5;
  BulkAmount = 1;
  ActionTimer = 0;
  FishingActionRoundTimer = 0;

  Display.FishingActiveBox = false;
  Display.PromptButtons = {};
  Display.FishingNukeButton = true;
  Display.Box = FishingBox::FishInventory;
  Display.FishInventoryItem = true;
  Display.InfoText = FishingTexts::Window("ClickAFish");
  Display.StartStopText = FishingTexts::Window("Start");
  for (int rod = 1; rod <= fishing::kRods; ++rod)
    Display.RodText[static_cast<std::size_t>(rod)] = FishingTexts::Window("ClickToEquip");
  // Stops one short of the last bait, whose label starts as locked.
  for (int bait = 1; bait < fishing::kBaits; ++bait)
    Display.BaitText[static_cast<std::size_t>(bait)] = FishingTexts::Window("ClickToEquip");
  Display.BaitText[fishing::kBaits] = FishingTexts::Window("MasterBaitLocked");

  // The start values and labels above are set even without the references; the timers, hooks and
  // binding below are not, and Update returns early too.
  if (!wired_) return;
  CancelInvoke("FishingActionTime");
  InvokeRepeating("FishingActive", 1.0f, 0.02f, [this] { FishingActive(); });
  InvokeRepeating("FishingDisplayRefresh", 1.0f, 0.02f, [this] { FishingDisplayRefresh(); });
  // Ten ticks a second: when IdleSpeed gives 1, the 600 marks of a catch take 600 ticks, or 60
  // seconds.
  InvokeRepeating("IdleFishing", 1.0f, 0.1f, [this] { IdleFishing(); });
  InvokeRepeating("FishingTitleRefresh", 1.0f, 2.0f, [this] { FishingTitleRefresh(); });

  OpeningCalls& calls = GM->OCF->Calls;
  calls.FishingMain.FishingUnlock = platform::WeakCall(this, &FishingMain::FishingUnlock);
  calls.FishingMain.FishingRodBaitStates = platform::WeakCall(this, &FishingMain::FishingRodBaitStates);
  calls.FishingMain.FishingRodBaitText = platform::WeakCall(this, &FishingMain::FishingRodBaitText);
  calls.FishingMain.BulkStates = platform::WeakCall(this, &FishingMain::BulkStates);
  TryBind();
}

// Without a screen binding_ stays empty: Update still applies the rules and reads the keys, but
// writes nothing to the window.
void FishingMain::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ = std::make_shared<FishingPanel::Binding>(s->TabBinder("FishingFeature"));
  // The screen outlives the scene.
  FishingPanel::Handlers h;
  h.startStop = platform::WeakCall(this, &FishingMain::StartFishing);
  h.prompt = platform::WeakCall(this, &FishingMain::ClickActionButton);
  h.box = platform::WeakCall(this, [](FishingMain& fm, int box) { fm.OpenBox(static_cast<FishingBox>(box)); });
  h.cooking = platform::WeakCall(this, &FishingMain::OpenCookInventory);
  // Kinds above 32 share one handler that is not told which kind was pressed.
  h.selectFish = platform::WeakCall(this, [](FishingMain& fm, int kind) {
    if (kind > MaxFishType)
      fm.SelectSpecialFish();
    else
      fm.SelectFish(kind);
  });
  h.eat = platform::WeakCall(this, &FishingMain::ClickEatButton);
  h.rod = platform::WeakCall(this, &FishingMain::EquipFishingRod);
  h.bait = platform::WeakCall(this, [](FishingMain& fm, int bait) { fm.SetBait(bait); });
  h.dropdown = platform::WeakCall(this, [](FishingMain& fm, int slot, int value) {
    // The value is stored first because the handlers read the field, not an argument.
    fm.Dropdown(slot) = value;
    if (slot == 0) fm.OnValueChanged1();
    if (slot == 1) fm.OnValueChanged2();
    if (slot == 2) fm.OnValueChanged3();
  });
  binding_->SetHandlers(h);
}

bool FishingMain::FishingWindowShown() const { return GM->OCF->Shown(TabObject::FishingFeature); }

bool FishingMain::KeptTextsLive() const { return Unlocked(GM->PetStage) && FishingWindowShown(); }

// Returns the saved field itself, so callers can assign through it. A slot other than 0 or 1 means
// the third dropdown.
std::int32_t& FishingMain::Dropdown(int slot) {
  return slot == 0 ? MasterBaitDropdown1 : slot == 1 ? MasterBaitDropdown2 : MasterBaitDropdown3;
}

// The steps down to MasteryLevelCheck run with the window closed as well; keys and drawing need it
// shown. Write comes last so that it copies what this frame changed.
void FishingMain::Update(float /*deltaTime*/) {
  if (!wired_) return;
  const bool shown = FishingWindowShown();
  // Closing the window ends a round under way (every frame while it is closed; a stopped round has nothing
  // left to stop).
  if (!shown && (Display.FishingActiveBox || FishingActionTimer != 0 || FishingRound != 0 || ActionTimer != 0 ||
                 FishingActionRoundTimer != 0))
    StopFishing();
  // The two texts are looked up once and kept; later frames only compare, and the label is
  // assigned when it differs.
  static const std::string& kStop = FishingTexts::Window("Stop");
  static const std::string& kStart = FishingTexts::Window("Start");
  const std::string& label = Display.FishingActiveBox ? kStop : kStart;
  if (Display.StartStopText != label) Display.StartStopText = label;
  // At 0.02 seconds a tick, 2000 ticks are 40 seconds. StopFishing has to clear the counter, or
  // the lost line would be logged again every frame.
  if (FishingActionTimer > 1999) {
    StopFishing();
    Log(FishingTexts::Log("Lost"));
  }
  // One call gives at most one level, so experience banked for three levels is worked off over
  // three frames.
  MasteryLevelCheck();
  if (!shown) return;
  if (!Utils::IsUIElementActive(*services().input)) KeyStep();
  if (!binding_) return;
  // The frame's own figures, not the last refresh's: a change made since shows in this frame (below the stage
  // that opens fishing the refresh builds none, and neither does this).
  if (KeptTextsLive()) RefreshKeptTexts();
  for (int rod = 1; rod <= fishing::kRods; ++rod) Display.RodOwned[static_cast<std::size_t>(rod)] = RodOwned(rod);
  binding_->Write(Display, {MasterBaitDropdown1, MasterBaitDropdown2, MasterBaitDropdown3});
}

// Judges at most one prompt a frame, the first one shown in the order up, down, left, right. F is
// read before that and works without a prompt.
void FishingMain::KeyStep() {
  using K = platform::Key;
  const platform::Input& in = *services().input;
  if (in.GetKeyDown(K::F)) StartFishing();
  // Each prompt's own keys hit; the other letters and a release of the pointer that did not answer it miss.
  struct Keys {
    std::array<K, 2> hit;
    std::array<K, 5> miss;  // K::None ends a short list
  };
  // Rows follow the order of FishingPrompt. Z or W and A or Q are paired so that both WASD and
  // ZQSD layouts work; each row holds all six letters, split between hit and miss.
  static constexpr Keys kKeys[4] = {{{K::Z, K::W}, {K::S, K::A, K::Q, K::D, K::None}},
                                    {{K::S, K::None}, {K::Z, K::W, K::A, K::Q, K::D}},
                                    {{K::A, K::Q}, {K::Z, K::W, K::S, K::D, K::None}},
                                    {{K::D, K::None}, {K::Z, K::W, K::A, K::Q, K::S}}};
  auto any = [&in](std::span<const K> keys) {
    for (K k : keys)
      if (k != K::None && in.GetKeyDown(k)) return true;
    return false;
  };
  const bool release = in.GetButtonUp(platform::PointerButton::Left);
  for (int p = 0; p < 4; ++p) {
    if (!Display.PromptButtons[static_cast<std::size_t>(p)]) continue;
    // Hits are tested first, so a right and a wrong key pressed in the same frame count as a hit.
    if (any(kKeys[p].hit))
      SuccessHit();
    else if (any(kKeys[p].miss) || release)
      MissedHit();
    // Leaves after the first shown prompt, so the same key press is not judged again should the
    // hit or miss have changed which prompt shows.
    return;
  }
}

}  // namespace vork
