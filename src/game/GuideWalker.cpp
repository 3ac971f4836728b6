#include "game/GuideWalker.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "core/screen/GameScreen.h"
#include "core/screen/Tabs.h"
#include "game/GameScene.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "shops/SoulShop.h"
#include "ui/Canvas.h"
#include "ui/Label.h"

namespace vork {
namespace {

constexpr float kTapFrame = 1.0f / 30;  // the frames of a tap and of a box's first showing
constexpr float kPlayFrame = 1.0f / 3;  // the frames of play (the fight runs all of its steps in them)
constexpr double kPlayEvery = 2;        // seconds of game time between two rounds of play
constexpr double kStuckAfter = 10;      // seconds without a new best stage before the walk adds mana

}  // namespace

GuideWalker::GuideWalker(platform::Runtime& runtime, ui::Canvas& canvas, screen::GameScreen& screen)
    : runtime_(runtime), canvas_(canvas), screen_(screen) {}

void GuideWalker::Managers() {
  if (gm_ != nullptr && gm_ == GameScene::Find(runtime_).Get<GameManager>()) return;
  const GameSceneManagers m = GameScene::Find(runtime_);
  gm_ = m.Get<GameManager>();
  guide_ = m.Get<Tutorial>();
  soulShop_ = m.Get<SoulShop>();
}

int GuideWalker::Step() const { return guide_ != nullptr ? static_cast<int>(guide_->TutorialCount) : -2; }

ui::Element* GuideWalker::Find(std::string_view name) {
  auto it = found_.find(name);
  if (it == found_.end()) it = found_.emplace(std::string(name), canvas_.Find(name)).first;
  return it->second;
}

bool GuideWalker::Shown(std::string_view name) {
  const ui::Element* e = Find(name);
  return e != nullptr && e->ActiveInHierarchy() && e->EffectiveAlpha() > 0;
}

std::string GuideWalker::Text(std::string_view name) {
  auto* label = dynamic_cast<ui::Label*>(Find(name));
  return label != nullptr ? label->Text() : std::string();
}

// A click as the pointer gives it, to the interface and the engine alike; false when the element does not show
// or a click at its centre would reach something else.
bool GuideWalker::Click(std::string_view name) {
  ui::Element* e = Find(name);
  if (e == nullptr || !Shown(name)) return false;
  if (!laidOut_) canvas_.Layout();
  laidOut_ = true;
  const ui::Box b = e->WorldBox();
  const ui::Vec2 at{b.x + b.w / 2, b.y + b.h / 2};
  ui::Element* hit = canvas_.HitTest(at);
  if (hit == nullptr || !e->Contains(hit)) return false;
  platform::Input& input = *runtime_.services().input;
  canvas_.PointerMove(at);
  canvas_.PointerDown(ui::PointerButton::Left);
  input.PressButton(platform::PointerButton::Left);
  canvas_.PointerUp(ui::PointerButton::Left);
  input.ReleaseButton(platform::PointerButton::Left);
  return true;
}

void GuideWalker::OpenTab(const std::string& feature) {
  if (screen_.OpenTabName() == feature) return;
  const screen::TabInfo* tab = screen::FindTab(feature);
  if (tab == nullptr) return;
  if (!Shown(feature + "Button"))
    for (const screen::MainBarEntry& entry : screen::MainBar())
      if (const screen::TabInfo* first = screen::FindTab(entry.feature); first && first->menu == tab->menu)
        Click("Main" + std::string(entry.caption) + "Button");
  Click(feature + "Button");
}

// A tap on the screen: the press in one frame, the release in the next.
void GuideWalker::Tap(const std::function<void(float)>& frame) {
  platform::Input& input = *runtime_.services().input;
  input.PressButton(platform::PointerButton::Left);
  frame(kTapFrame);
  input.ReleaseButton(platform::PointerButton::Left);
  frame(kTapFrame);
  laidOut_ = false;
}

// The tab a step's box shows on, where it needs one.
const char* GuideWalker::TabOfStep(int n) {
  static const std::map<int, const char*> tabs = {
      {0, "SpellFeature"},      {1, "SpellFeature"},          {5, "SpellFeature"},      {6, "SpellFeature"},
      {7, "SpellFeature"},      {10, "SpellFeature"},         {11, "SpellFeature"},     {14, "ConjuringFeature"},
      {15, "ConjuringFeature"}, {19, "SpellFeature"},         {20, "SpellFeature"},     {21, "SpellFeature"},
      {22, "DemonFeature"},     {23, "DemonFeature"},         {24, "DemonFeature"},     {25, "DemonFeature"},
      {30, "MinionFeature"},    {31, "MinionFeature"},        {33, "AdventureFeature"}, {34, "AdventureFeature"},
      {35, "AdventureFeature"}, {38, "ReincarnationFeature"}, {41, "SlimesFeature"},    {43, "SpellFeature"},
      {44, "DemonFeature"},     {46, "GeneratorFeature"},     {48, "GeneratorFeature"}, {50, "ReincarnationFeature"},
      {51, "ChallengeFeature"}, {52, "ChallengeFeature"},     {55, "InfoFeature"},      {56, "TrophyFeature"},
      {57, "TrophyFeature"},    {60, "GatheringFeature"},     {61, "GatheringFeature"}};
  const auto it = tabs.find(n);
  return it != tabs.end() ? it->second : nullptr;
}

// What the step's box asks for, with the control it names.
void GuideWalker::Answer(int n, const std::string& prompt, const std::function<void(float)>& frame) {
  // A box that shows only on its tab: the player goes there first.
  if (TabOfStep(n) != nullptr && screen_.OpenTabName() != TabOfStep(n)) return OpenTab(TabOfStep(n));
  if (prompt == "Press anywhere to continue") return Tap(frame);
  switch (n) {
    case -1:
    case 9: return OpenTab("SpellFeature");
    case 7: Click("MainMoreButton"); return;
    case 13: return OpenTab("ConjuringFeature");
    case 15: Click("ConjuringAbracaAdd"); return;
    case 21: return OpenTab("DemonFeature");
    case 29: Click("MainMinionButton"); return;
    case 32: return OpenTab("AdventureFeature");
    case 37: Click("ChallengeTimerButton"); return;
    case 38: Click("ReincarnationInfoButton"); return;
    case 40: return OpenTab("SlimesFeature");
    case 43: return OpenTab("DemonFeature");
    case 45:  // the demons in reproduction make the spirit that opens the generator
      OpenTab("DemonFeature");
      Click("DemonMana100Button");
      Click("ReproductionAddButton");
      return OpenTab("GeneratorFeature");
    case 47: return Release();
    case 50: return OpenTab("ChallengeFeature");
    case 54: return OpenTab("InfoFeature");
    case 55: return OpenTab("TrophyFeature");
    case 59: return OpenTab("GatheringFeature");
    default: break;
  }
}

// An essence release on the generator tab: spirit invested, then a charge released, a frame between the
// clicks as a player's (each button shows what the click before it changed).
void GuideWalker::Release() {
  auto next = [this] {
    runtime_.Step(kTapFrame);
    laidOut_ = false;
  };
  OpenTab("GeneratorFeature");
  next();
  Click("GeneratorMana100Button");
  next();
  Click("PowerAdd");
  next();
  Click("ManaRefillReleaseButton");
}

// The game between the guide's steps: a tenth of the mana cap into each of the first training modules, the
// stage moved on by the automatic push.
void GuideWalker::Play(bool stuck) {
  GameManager& gm = *gm_;
  if (stuck) {
    gm.ManaLimitBD = gm.ManaLimitBD * BigValue(100);
    gm.CurrentManaBD = gm.ManaLimitBD;
  }
  OpenTab("SpellFeature");
  Click("SpellMana10Button");
  for (const char* module : {"Sword", "Axe", "Bow", "Spear", "Claymore", "Mace", "Partisan", "Crossbow", "Katana"})
    Click(std::string("Spell") + module + "Add");
  if (soulShop_->StageAutoOnOff != 3) Click("StageAutoPushButton");
  // The player waits on the info tab: the spells tab trains fifty times a second while it shows. The steps
  // that move on only while the spells tab shows keep it.
  const int n = Step();
  if (n != 1 && n != 12 && n != 18) OpenTab("InfoFeature");
}

std::string GuideWalker::Box() {
  if (Shown("TutorialBox")) return Text("TutorialText") + " [" + Text("ButtonText") + "]";
  if (Shown("TutorialBox2")) return Text("TutorialText2") + " [" + Text("ButtonText2") + "]";
  return "(no box)";
}

std::string GuideWalker::Prompt() {
  if (Shown("TutorialBox")) return Text("ButtonText");
  if (Shown("TutorialBox2")) return Text("ButtonText2");
  return {};
}

bool GuideWalker::Turn(const std::function<void(float)>& frame) {
  if (gm_ == nullptr) Managers();
  // Every frame may move the guide on: each step is noted as it comes, with its box once it shows.
  auto note = [&] {
    while (Step() != step_) {
      step_ = Step();
      stepWaited_ = 0;
      newStep_ = true;
      frame(kTapFrame);  // its box shows
      frame(kTapFrame);
      // A step that moved on at once (its stage was reached already) showed nothing.
      seen_.push_back({step_, Step() == step_ ? Box() : "(no box)", runtime_.Time()});
    }
  };
  auto run = [&](float dt) {
    frame(dt);
    laidOut_ = false;
    note();
  };
  newStep_ = false;
  if (seen_.empty()) {
    frame(kTapFrame);
    step_ = Step();
    frame(kTapFrame);
    seen_.push_back({step_, Box(), runtime_.Time()});
    newStep_ = true;
    note();
    return true;
  }
  const int n = step_;
  if (n >= kLastStep || stepWaited_ > patience) return false;
  const std::string prompt = Prompt();
  Answer(n, prompt, run);
  // Between the boxes (and while the first one asks for levels) the player plays.
  const bool waiting = prompt.empty() && TabOfStep(n) == nullptr;
  if ((waiting || n == 1) && (playIn_ -= kPlayFrame) <= 0) {
    playIn_ = kPlayEvery;
    const bool stuck = stageWaited_ > kStuckAfter;
    if (stuck) stageWaited_ = 0;
    Play(stuck);
  }
  run(kPlayFrame);
  stepWaited_ += kPlayFrame;
  const double stage = gm_->PetStage;
  stageWaited_ = stage > lastStage_ ? 0 : stageWaited_ + kPlayFrame;
  lastStage_ = std::max(lastStage_, stage);
  return true;
}

}  // namespace vork
