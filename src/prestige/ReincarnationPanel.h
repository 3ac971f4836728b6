// The reincarnation tab (ReincarnationFeature): what the last reincarnation banked ("current") beside what
// one now would bank ("next"), the reincarnate button with its description, and the confirmation box the
// button opens. ReincarnationBonus binds and writes it.
#pragma once

#include <string>

#include "ui/Element.h"

namespace vork::ui {
class Binder;
}  // namespace vork::ui

namespace vork::ReincarnationPanel {

inline constexpr const char* kFeature = "ReincarnationFeature";

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  // The two columns, the description and whether the confirmation box shows.
  void Write(const std::string& oldBonus, const std::string& newBonus, const std::string& description,
             bool boxShown) const;
  void ShowBox(bool shown) const;  // at once, from the buttons

  ui::ElementRef reincarnate;
  ui::ElementRef info;  // the "?" in the title strip
  ui::ElementRef accept, cancel;

 private:
  ui::ElementRef old_, new_, description_, box_;
};

}  // namespace vork::ReincarnationPanel
