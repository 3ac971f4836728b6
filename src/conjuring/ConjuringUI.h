// ConjuringUI (conjuring spells): the conjuring tab's per-frame refresh while the tab is open: the pool text
// and progress bar of eighteen spells (Wizzy and Azam draw their own) and the level of all twenty.
#pragma once

#include <array>
#include <memory>

#include "conjuring/ConjuringDisplay.h"
#include "conjuring/SpellSet.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
namespace ConjuringPanel {
class SpellRow;
}

class ConjuringUI : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // binds the twenty rows
  void Update(float deltaTime) override;                // the refresh, only while the tab is open

  std::array<SpellRowDisplay, kSpellCount> Display;  // in table order

 private:
  bool TabOpen() const;

  GameManager* GM = nullptr;
  SpellSet spells_{};
  std::array<std::shared_ptr<ConjuringPanel::SpellRow>, kSpellCount> rows_;
  bool bound_ = false;
};

}  // namespace vork
