// TabPanel: one row of the table that gives a tab its contents. The feature that owns the tab writes both
// functions in its own folder; the scene's assembly lists the rows (game/TabPanels.cpp), so the frame never
// includes a feature.
#pragma once

#include <string_view>

namespace vork::ui {
class Binder;
class Element;
}  // namespace vork::ui

namespace vork::screen {

struct TabPanel {
  std::string_view feature;  // the tab, as the tab table names it ("SpellFeature")
  // Makes the tab's elements inside `content`: the panel's area below its title and the hub's pool strips.
  void (*build)(ui::Element& content);
  // Binds the tab's elements as the feature's code does at its start, over a binder of the whole tab;
  // throws ui::BindError on a name the build did not make. The screen tests run it for every row.
  void (*bind)(const ui::Binder& tab);
};

}  // namespace vork::screen
