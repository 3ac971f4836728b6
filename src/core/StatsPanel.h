// The statistics tab's panel: the label column, the value column AllStats writes, and the play clock's card
// (the time of this life or challenge and the current challenge, written by the Timer).
#pragma once

namespace vork {
namespace ui {
class Binder;
class Element;
}  // namespace ui

namespace StatsPanel {

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

}  // namespace StatsPanel
}  // namespace vork
