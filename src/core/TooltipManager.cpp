#include "core/TooltipManager.h"

#include "core/GameManager.h"
#include "core/base/ManagerLookup.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "platform/NumberFormat.h"
#include "platform/Runtime.h"
#include "platform/WeakCall.h"
#include "ui/Canvas.h"

namespace vork {

TooltipManager* TooltipManager::i() {
  static platform::Ref<TooltipManager> cache;
  return ManagerLookup::GetManager(cache, "TooltipManager");
}

ui::Canvas* TooltipManager::Canvas() const {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  return s != nullptr ? &s->GetCanvas() : nullptr;
}

void TooltipManager::Awake() { Hide(); }

void TooltipManager::Show() {
  shown_ = true;
  if (ui::Canvas* canvas = Canvas()) canvas->Tooltip().Show();
}

void TooltipManager::Hide() {
  shown_ = false;
  // A tooltip that hovering put up belongs to the canvas; only the game's own is taken down here.
  if (ui::Canvas* canvas = Canvas(); canvas != nullptr && canvas->Tooltip().Owner() == nullptr)
    canvas->Tooltip().Hide();
}

void TooltipManager::Text(std::string_view body) {
  body_ = std::string(body);
  if (ui::Canvas* canvas = Canvas()) canvas->Tooltip().Text(body);
}

int TooltipManager::NumberFormat() const {
  const GameManager* gm = GameManager::MyInstance();
  return gm != nullptr ? gm->NumberFormat : StringUtils::DefaultNumberFormat;
}

void TooltipManager::Update(float /*deltaTime*/) {
  for (const auto& module : modules_)
    if (module->isShown) module->Update();
  // The window follows the pointer; the canvas places it beside what the pointer is on.
  if (ui::Canvas* canvas = Canvas(); canvas != nullptr && shown_)
    canvas->Tooltip().SetAnchor(canvas->PointerPosition());
}

TooltipUGUI& TooltipManager::AttachModuleTooltip(ui::Element& button, std::string moduleName, std::string title) {
  modules_.push_back(std::make_unique<TooltipUGUI>(*this, std::move(moduleName), std::move(title)));
  // The button outlives the scene and its tooltips: the handlers reach the tooltip through the manager, and
  // do nothing once it is gone. Tooltips are never removed, so the index stays theirs.
  const std::size_t k = modules_.size() - 1;
  button.On(ui::PointerEventType::Enter,
            platform::WeakCall(this, [k](TooltipManager& tm, const ui::PointerEvent&) { tm.modules_[k]->Show(); }));
  button.On(ui::PointerEventType::Exit,
            platform::WeakCall(this, [k](TooltipManager& tm, const ui::PointerEvent&) { tm.modules_[k]->Hide(); }));
  return *modules_.back();
}

void TooltipUGUI::Show() {
  isShown = true;
  manager_->Show();
}

void TooltipUGUI::Hide() {
  isShown = false;
  manager_->Hide();
}

std::string TooltipUGUI::Text(const TrainingModuleView& m, int numberFormat) {
  std::string s = "Increase your ";
  s += m.trainingType == 1 ? "defense" : "strength";
  s += " by " + FormatDouble(m.bonusIncrement, "F0") +
       " per level\n\nCurrent Level: " + FormatDouble(m.currentLevel, "F0") +
       "\n\nCurrent Bonus: " + m.currentBonusBD.ToString("F0") +
       "\n\nExp: " + StringUtils::ToShortString(m.currentPowerBD, 9, 3, numberFormat) + "/" +
       StringUtils::ToShortString(m.powerRequiredBD, 9, 3, numberFormat);
  return s;
}

// A name that matches no module leaves the window as it is. The spell's title heads the figures.
void TooltipUGUI::Update() {
  const std::optional<TrainingModuleView> module = manager_->Calls.GetModule(Name);
  if (!module) return;
  const std::string figures = Text(*module, manager_->NumberFormat());
  manager_->Text(Title.empty() ? figures : "<b>" + Title + "</b>\n" + figures);
}

}  // namespace vork
