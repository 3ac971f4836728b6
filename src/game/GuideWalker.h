// GuideWalker: a scripted player that follows the guide (the tutorial) of a new game through the screen's own
// controls, as a player would: where a box asks for a tap it taps, where it names a control it uses that
// control, and in between it plays (mana into the training, the automatic push). The tests walk it headless;
// the desktop's --guide walks it in the window.
//
// Where a step waits only for a stage that this hero does not reach soon, the walker stands in for the hours
// a player would spend: it raises the mana cap as a longer game would have it, and puts the mana in through the
// same buttons. It never skips a step and never sets the guide's step itself.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vork::platform {
class Runtime;
}
namespace vork::ui {
class Canvas;
class Element;
}  // namespace vork::ui
namespace vork::screen {
class GameScreen;
}

namespace vork {

class GameManager;
class SoulShop;
class Tutorial;

class GuideWalker {
 public:
  GuideWalker(platform::Runtime& runtime, ui::Canvas& canvas, screen::GameScreen& screen);

  // What the walk met: each step once, with its box's message and prompt as it first showed.
  struct Seen {
    int step = 0;
    std::string box;  // "(no box)" for the steps that wait without one
    double gameTime = 0;
  };

  // One turn: answers the current box or plays, then runs one frame through `frame` (the runtime's step, and
  // what a front-end does around it). False once the walk has ended: the guide's last step, or a step that has
  // waited `patience` seconds of game time.
  bool Turn(const std::function<void(float dt)>& frame);

  int Step() const;                          // the guide's current step
  bool NewStep() const { return newStep_; }  // the last turn met a step for the first time
  const std::vector<Seen>& Walk() const { return seen_; }
  double patience = 900;  // seconds of game time a step may wait before the walk ends

  static constexpr int kLastStep = 62;

 private:
  ui::Element* Find(std::string_view name);
  bool Shown(std::string_view name);
  std::string Text(std::string_view name);
  bool Click(std::string_view name);
  void OpenTab(const std::string& feature);
  void Tap(const std::function<void(float)>& frame);
  void Answer(int step, const std::string& prompt, const std::function<void(float)>& frame);
  void Play(bool stuck);
  void Release();
  std::string Box();
  std::string Prompt();
  static const char* TabOfStep(int step);
  void Managers();  // the game scene's, looked up once

  platform::Runtime& runtime_;
  ui::Canvas& canvas_;
  screen::GameScreen& screen_;
  std::map<std::string, ui::Element*, std::less<>> found_;  // the screen's elements live as long as it
  bool laidOut_ = false;
  GameManager* gm_ = nullptr;
  Tutorial* guide_ = nullptr;
  SoulShop* soulShop_ = nullptr;
  std::vector<Seen> seen_;
  int step_ = -2;
  bool newStep_ = false;
  double stepWaited_ = 0, stageWaited_ = 0, lastStage_ = 0, playIn_ = 0;
};

}  // namespace vork
