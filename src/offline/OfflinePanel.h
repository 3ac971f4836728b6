// The report window of the offline pass (the "OfflineGain" slot of the game screen): the report's text in a
// scroll view and the close button. The window and its open button are the frame's; TimeSpanComponent binds
// them and owns their handlers.
#pragma once

#include <string>
#include <string_view>

#include "ui/Element.h"

namespace vork {
namespace ui {
class Binder;
}

namespace OfflinePanel {

void Build(ui::Element& content);

class Binding {
 public:
  // `window` binds the slot; `frame` the whole screen, for the open button in the settings.
  Binding(const ui::Binder& window, const ui::Binder& frame);
  void SetOpen(bool open) const;
  bool Open() const;
  void SetCloseShown(bool shown) const;
  // The settings' report button, drawn disabled while it cannot open the report; `why` is then its hover.
  void SetOpenable(bool openable, const std::string& why) const;
  void SetText(std::string_view text) const;  // scrolled back to the top when it changes

  ui::ElementRef openButton, closeButton;

 private:
  ui::ElementRef window_, scroll_, text_;
};

void Bind(const ui::Binder& window);

}  // namespace OfflinePanel
}  // namespace vork
