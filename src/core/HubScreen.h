// Puts the hub's display values on the game screen: the labels, bars and panels of the same names, and the
// open tab the header serves. The hub stays free of interface code; this is the one place that knows both.
#pragma once

namespace vork {

class GameManager;
namespace ui {
class GameScreen;
}

namespace HubScreen {

// Binds `gm` to `screen`: the header serves the screen's open tab, and every frame's display values are
// copied into the screen's elements of the same names (elements the screen does not have are skipped).
void Bind(GameManager& gm, ui::GameScreen& screen);
// Binds to the screen of the runtime's screen driver, when there is one (headless runs have none).
void TryBind(GameManager& gm);

}  // namespace HubScreen
}  // namespace vork
