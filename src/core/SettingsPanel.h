// The settings window's contents (the "SettingsFeature" slot of the game screen): the number format, the
// notification speed, the fancy bars, the dungeon automation, the reloads with their confirmations and the
// last-save line. SettingOnOff binds them and owns their handlers.
#pragma once

#include <memory>

#include "ui/Element.h"

namespace vork {

class SettingOnOff;
struct SettingsDisplay;
namespace ui {
class Binder;
}

namespace SettingsPanel {

void Build(ui::Element& content);

class Binding {
 public:
  explicit Binding(const ui::Binder& window);
  void Write(const SettingsDisplay& d) const;

  ui::ElementRef numberFormat[3], notification[3];
  ui::ElementRef fancy, dungeonAuto, loadOffline, loadOnline, confirmOffline, confirmOnline, cancelOffline,
      cancelOnline;

 private:
  ui::ElementRef fancyOn_, fancyOff_, dungeonAutoOn_, dungeonAutoText_, offlineBox_, onlineBox_;
};

void Bind(const ui::Binder& window);
// Binds `settings` to the settings window of the runtime's game screen, when there is one.
std::shared_ptr<const Binding> TryBind(SettingOnOff& settings);
void Write(const std::shared_ptr<const Binding>& binding, const SettingsDisplay& d);

}  // namespace SettingsPanel
}  // namespace vork
