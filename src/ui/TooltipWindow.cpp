// Tooltip window state.
#include "ui/TooltipWindow.h"

namespace vork::ui {

TooltipWindow::TooltipWindow() : body_("TooltipText", Rect::Sized(360, 0), {}, 15) {}

}  // namespace vork::ui
