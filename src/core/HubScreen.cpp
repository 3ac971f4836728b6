/*
 * Finds the hub's elements by name once, then copies a display struct into them each time the hub
 * calls DisplayWritten. The Binding constructor and Write both walk ForEachText and ForEachSlider,
 * so an element's place in the stored lists is its only tie to its value. TryBind looks up the
 * runtime's screen and hands it to Bind, which connects the clicks and the callback. The callback
 * holds a share of the Binding and so keeps it alive.
 */
#include "core/HubScreen.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/Fighting.h"
#include "core/GameManager.h"
#include "core/HubDisplay.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "platform/Runtime.h"
#include "platform/WeakCall.h"
#include "shops/SoulShop.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Slider.h"

namespace vork::HubScreen {
namespace {

bool NotShownYet(std::string_view name) {
  return std::find(std::begin(Binding::kNotShownYet), std::end(Binding::kNotShownYet), name) !=
         std::end(Binding::kNotShownYet);
}

// A live stage arrow's hover where the clamp keeps the stage: what its click still does ("" while it moves).
std::string_view EndOfStagesTip(const GameManager& gm, std::int32_t change) {
  // A clamp that gives another stage back means the click moves, so there is nothing to explain.
  if (gm.ClampedStage(gm.Stage, change) != gm.Stage) return {};
  const bool kills = gm.FT->CurrentKill != 0, quest = gm.SS->StageAutoOnOff == 4;
  // clang-format off
  constexpr std::string_view kTips[2][3] = {
      {"There is no stage below this one: the kill count starts again",
       "There is no stage below this one: the quest auto mode stops",
       "There is no stage below this one: the kill count starts again and the quest auto mode stops"},
      {"Beat this stage to open the next one: the kill count starts again",
       "Beat this stage to open the next one: the quest auto mode stops",
       "Beat this stage to open the next one: the kill count starts again and the quest auto mode stops"}};
  // clang-format on
  if (!kills && !quest) return {};  // drawn disabled: its own reason
  // The row is the direction, the column what the click resets. With change 1 and both flags set
  // this reads kTips[1][2]; with change -1 and only the quest flag it reads kTips[0][1].
  return kTips[change > 0 ? 1 : 0][kills && quest ? 2 : (quest ? 1 : 0)];
}

}  // namespace

Binding::Binding(const ui::Binder& screen) {
  // A default display is made just to walk its names; its values are ignored.
  const HubDisplay names;
  names.ForEachText([&](std::string_view name, const std::string&) {
    if (NotShownYet(name)) {
      screen.ExpectAbsent(name, "listed in HubScreen::Binding::kNotShownYet");
      // The empty reference holds the place. Without it every later label would shift: Spirit2 is
      // at index 10, so its text would land in the StageText label.
      labels_.emplace_back();
    } else {
      labels_.push_back(screen.Bind<ui::Label>(name).Ref());
    }
  });
  names.ForEachSlider([&](std::string_view name, float) { sliders_.push_back(screen.Bind<ui::Slider>(name).Ref()); });
  ratePanel_ = screen.Bind<ui::Element>("RateTheDamnGame").Ref();
  rateText_ = screen.Bind<ui::Label>("RateTheDamnGameText").Ref();
  closeRateGame = screen.Bind<ui::Button>("CloseRateGameButton").Ref();
  savePanel_ = screen.Bind<ui::Element>("GameSave").Ref();
  saveText_ = screen.Bind<ui::Label>("GameSaveText").Ref();
  closeGameSaved = screen.Bind<ui::Button>("CloseGameSavedButton").Ref();
  previousStage = screen.Bind<ui::Button>("PreviousStageButton").Ref();
  nextStage = screen.Bind<ui::Button>("NextStageButton").Ref();
  gold_ = screen.Bind<ui::Label>("GoldHeader").Ref();
  exp_ = screen.Bind<ui::Label>("ExpHeader").Ref();
}

void Binding::Write(const HubDisplay& d, const std::string& gold, const std::string& exp) const {
  // Counts along the same walk the constructor made, so labels_[k] belongs to the k-th text. The
  // count restarts for the bars, which have a list of their own.
  std::size_t k = 0;
  d.ForEachText([&](std::string_view, const std::string& text) { SetText(labels_[k++], text); });
  k = 0;
  d.ForEachSlider([&](std::string_view, float value) { ui::SetBar(sliders_[k++], value); });
  ui::Show(ratePanel_, d.RateTheDamnGame);
  SetText(rateText_, d.RateTheDamnGameText);
  ui::Show(savePanel_, d.GameSave);
  SetText(saveText_, d.GameSaveText);
  SetText(gold_, gold);
  SetText(exp_, exp);
}

void Binding::WriteStageArrows(const GameManager& gm) const {
  ui::SetLive(previousStage, gm.PreviousStageCanAct(), "This is the first stage: there is no stage below it.",
              EndOfStagesTip(gm, -1));
  ui::SetLive(nextStage, gm.NextStageCanAct(), "Beat this stage to open the next one.", EndOfStagesTip(gm, 1));
}

void Bind(GameManager& gm, screen::GameScreen& screen) {
  auto binding = std::make_shared<const Binding>(screen.FrameBinder("HubScreen"));
  // The buttons outlive a scene change; the hub may not.
  ui::OnClick(binding->closeRateGame, platform::WeakCall(&gm, &GameManager::CloseRateGame));
  ui::OnClick(binding->closeGameSaved, platform::WeakCall(&gm, &GameManager::CloseGameSaved));
  ui::OnClick(binding->previousStage, platform::WeakCall(&gm, &GameManager::ClickPreviousStage));
  ui::OnClick(binding->nextStage, platform::WeakCall(&gm, &GameManager::ClickNextStage));
  // The binding is captured by value to share ownership, but gm by reference: the callback must
  // not be run after gm is gone.
  gm.DisplayWritten = [binding, &gm](const HubDisplay& d) {
    // The screen's gold and experience chips sit outside the hub's own display references.
    binding->Write(d, StringUtils::ToShortString(gm.GoldCurrentBD, 9, 3, gm.NumberFormat),
                   StringUtils::ToShortString(gm.CurrentExpBD, 9, 3, gm.NumberFormat));
    binding->WriteStageArrows(gm);
  };
}

// With no screen the hub's DisplayWritten stays as it was and no click is connected.
void TryBind(GameManager& gm) {
  if (screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(gm.runtime())) Bind(gm, *s);
}

}  // namespace vork::HubScreen
