// TooltipManager (game core): the one floating tooltip window that follows the pointer, and the tooltips of the
// spell-training module buttons (TooltipUGUI) that fill it with a module's figures while the pointer is over
// the button. With a game screen present the window is the canvas's tooltip; headless it is kept here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Hook.h"
#include "platform/BigValue.h"
#include "platform/Component.h"
#include "ui/Element.h"

namespace vork {

namespace ui {
class Canvas;
}

// The figures of one training module the tooltip shows.
struct TrainingModuleView {
  std::int32_t trainingType = 0;  // Attack 0, Defense 1
  double bonusIncrement = 0;
  double currentLevel = 0;
  BigValue currentBonusBD, currentPowerBD, powerRequiredBD;
};

class TooltipManager;

// The tooltip of one training module's button.
class TooltipUGUI {
 public:
  TooltipUGUI(TooltipManager& manager, std::string name, std::string title)
      : Name(std::move(name)), Title(std::move(title)), manager_(&manager) {}
  void Show();    // the pointer enters the button
  void Hide();    // the pointer leaves it
  void Update();  // once per frame while shown: the module's current figures

  // "Increase your defense by 5 per level\n\nCurrent Level: 12\n\n..." for a module.
  static std::string Text(const TrainingModuleView& module, int numberFormat);

  bool isShown = false;
  std::string Name = "Sword";  // the training module's name
  std::string Title;           // what the screen calls it, the window's heading ("" for none)

 private:
  TooltipManager* manager_;
};

class TooltipManager : public platform::Component {
 public:
  static TooltipManager* i();  // the scene's TooltipManager, made on first use when there is none

  void Awake() override;  // the window starts hidden
  void Update(float deltaTime) override;

  void Show();
  void Hide();
  void Text(std::string_view body);
  bool IsShown() const { return shown_; }
  const std::string& Body() const { return body_; }

  // Gives `button` a training module's tooltip, shown while the pointer is over it.
  TooltipUGUI& AttachModuleTooltip(ui::Element& button, std::string moduleName, std::string title = {});

  // The training manager's module by name (TrainingManager.GetModule), set by TrainingManager at its start.
  struct {
    Hook<std::optional<TrainingModuleView>(std::string_view)> GetModule{std::nullopt};
  } Calls;
  int NumberFormat() const;

 private:
  ui::Canvas* Canvas() const;
  bool shown_ = false;
  std::string body_;
  std::vector<std::unique_ptr<TooltipUGUI>> modules_;
};

}  // namespace vork
