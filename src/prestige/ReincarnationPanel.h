// The reincarnation tab (ReincarnationFeature): what the last reincarnation banked ("current") beside what
// one now would bank ("next"), the reincarnate button with its description, and the confirmation box the
// button opens. ReincarnationBonus binds and writes it.
#pragma once

#include <string>

namespace vork::ui {
class Binder;
class Button;
class Element;
class Label;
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

  ui::Button& reincarnate;
  ui::Button& info;  // the "?" in the title strip
  ui::Button& accept;
  ui::Button& cancel;

 private:
  ui::Label& old_;
  ui::Label& new_;
  ui::Label& description_;
  ui::Element& box_;
};

}  // namespace vork::ReincarnationPanel
