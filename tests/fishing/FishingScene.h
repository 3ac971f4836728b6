// A headless game scene for the fishing tests: every manager, the start frame run, the minion at stage 175 (so
// fishing is open) and a scripted random in the fishing manager's hands. `Ticks(n)` runs n frames of 0.02 s,
// the fishing timers' own period, so each tick fires each 0.02 s timer once.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

#include "../support/HeadlessScene.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "ui/Label.h"

namespace vork::test {

// Float draws take the queued values (each given as the value to return), integer draws the queued integers;
// an empty queue gives the lower end of the range.
class FishRandom final : public platform::IRandom {
 public:
  std::deque<float> floats;
  std::deque<int> ints;
  int floatDraws = 0, intDraws = 0;

  float Range(float lo, float) override {
    ++floatDraws;
    if (floats.empty()) return lo;
    const float v = floats.front();
    floats.pop_front();
    return v;
  }
  int Range(int lo, int) override {
    ++intDraws;
    if (ints.empty()) return lo;
    const int v = ints.front();
    ints.pop_front();
    return v;
  }
};

struct FishingScene : HeadlessScene {
  explicit FishingScene(bool withScreen = false) : HeadlessScene(withScreen) {
    fm = &Get<FishingMain>();
    mbq = &Get<MasterBaitQuest>();
    tip = &Get<FishingTooltip>();
    gm->PetStage = 175;
    fm->Rand = &random;
  }

  void Ticks(int n) { Frames(n, 0.02f); }
  void OpenTab() { Get<OpenCloseFeature>().FishingOpening(); }
  platform::Input& Input() { return *runtime->services().input; }
  // A key pressed in the next frame, and that frame.
  void Press(platform::Key key) {
    Input().PressKey(key);
    Ticks(1);
    Input().ReleaseKey(key);
  }
  const std::string& LastLog() const { return fm->LogList.back(); }
  bool Logged(const std::string& line) const {
    for (const std::string& l : fm->LogList)
      if (l == line) return true;
    return false;
  }

  FishRandom random;
  FishingMain* fm = nullptr;
  MasterBaitQuest* mbq = nullptr;
  FishingTooltip* tip = nullptr;
};

// The fishing window on the screen, opened through the menu as a player opens it.
struct FishingWindowScene : FishingScene {
  FishingWindowScene() : FishingScene(true) {
    Click("MainSkillsButton");
    Click("FishingFeatureButton");
    Frames(2);
  }
  bool Shown(std::string_view name) {
    const ui::Element* e = canvas.Find(name);
    return e != nullptr && e->ActiveInHierarchy();
  }
  std::string TextOf(std::string_view name) { return Element<ui::Label>(name).Text(); }
  // The stocks of kinds first to last as the rows show them, top to bottom, one a line.
  std::string Stocks(int first, int last) {
    std::string out;
    for (int kind = first; kind <= last; ++kind)
      out += (kind == first ? "" : "\n") + TextOf("FishingFishStock" + std::to_string(kind) + "Text");
    return out;
  }
};

}  // namespace vork::test
