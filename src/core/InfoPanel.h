// The info tab's panel: the help buttons, the title and the scrolling body, the two links and the
// patch-notes button. InfosPanel binds them and owns their handlers.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/Element.h"

namespace vork {

class InfosPanel;
struct InfoDisplay;
namespace ui {
class Binder;
}

namespace InfoPanel {

void Build(ui::Element& content);

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void Write(const InfoDisplay& d) const;

  // In the order: GeneralInfos, AchievementInfos, ManaCapLimit, then InfosPanel::FeatureHandlers().
  std::vector<ui::ElementRef> buttons;
  ui::ElementRef chat, wiki, patchNotes;

 private:
  ui::ElementRef title_, body_, scroll_;
};

void Bind(const ui::Binder& tab);
std::shared_ptr<const Binding> TryBind(InfosPanel& panel);
void Write(const std::shared_ptr<const Binding>& binding, const InfoDisplay& d);

}  // namespace InfoPanel
}  // namespace vork
