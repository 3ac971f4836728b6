// The classes tab (ClassesFeature): the main and sub class panels with their icons, bars and bonus lines,
// the list of the nine classes with their bars and lock overlays, the class description (ClassesTooltip's
// two labels), the switch to the talent page, and the change popup a class button opens. ClassesMain binds
// and writes it; ClassesTooltip writes the description.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "classes/ClassTable.h"
#include "ui/Element.h"

namespace vork::ui {
class Binder;
}

namespace vork {
struct ClassesDisplay;
}

namespace vork::ClassesPanel {

inline constexpr const char* kFeature = "ClassesFeature";

// The element names: a class row's part ("ClassesConjurerButton"), a slot's icon of class k (0 the empty
// slot) ("ClassesMainBattlemageIcon", "ClassesSubUnknowIcon").
std::string RowName(std::int32_t id, std::string_view part);
std::string IconName(bool sub, std::int32_t id);
// The sprite of class k's emblem (0 the empty slot), shared with the talent page.
std::string Emblem(std::int32_t id);

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

// The popup's and the window's controls.
enum class Control : std::uint8_t { Free, Soul, Sub, Close, Switch };

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void Write(const ClassesDisplay& d) const;
  // Clicks: a class button with its id, or one of the controls.
  void SetHandlers(const std::function<void(std::int32_t)>& onClass,
                   const std::function<void(Control)>& onControl) const;

 private:
  struct Slot {
    std::array<ui::ElementRef, classes::kCount + 1> icons;
    ui::ElementRef bar, name, level, exp, bonus;
  };
  struct Row {
    ui::ElementRef button, bar, level, exp, lock;
  };
  Slot main_, sub_;
  std::array<Row, classes::kCount> rows_;
  ui::ElementRef popup_, title_, free_, soul_, sub_button_, close_, switch_;
};

// The class description's two labels, which ClassesTooltip binds and writes.
struct TooltipLabels {
  explicit TooltipLabels(const ui::Binder& tab);
  ui::ElementRef panel, info, description;  // the card stays hidden until a class has been clicked
};

}  // namespace vork::ClassesPanel
