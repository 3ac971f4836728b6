// The reincarnation tab's buttons. `Reincarnation` is the reincarnate button: it opens the confirmation box
// once the life's best stage has reached 20 outside challenge 11, and keeps the description below it,
// chosen by the challenge completions. `CancelReincarnation` closes the box. The box's accept button calls
// AcceptReincarnation::Reincarnate. Nothing here is saved.
#pragma once

#include <string>

namespace vork {

class AcceptChallenge;
class GameManager;

// A panel shown by alpha: shown, it is opaque, interactable and blocks the pointer; hidden, none of these.
struct DialogPanel {
  bool shown = false;
};

class Reincarnation {
 public:
  // The three descriptions: C before two completions of challenge 8, then B with a completion of challenge
  // 11 (the battlefield share), else A.
  static constexpr const char* kTextA =
      "(Reincarnation bonus is applied to Mana Refill & Mana Power / Offense & Defense /\nMeditation / Essence / "
      "Dungeon)\nIf you reincarnate Spell, Conjuring, Demons, Meditation, Town & Shadow are reset";
  static constexpr const char* kTextB =
      "(Reincarnation bonus is applied to Mana Refill & Mana Power / Offense & Defense /\nMeditation / Essence / "
      "Dungeon + 1/50000th to BF Damage)\nIf you reincarnate Spell, Conjuring, Demons, Meditation, Town & Shadow "
      "are reset";
  static constexpr const char* kTextC =
      "(Reincarnation bonus is applied to Mana Refill & Mana Power / Offense & Defense /\nMeditation / Essence / "
      "Dungeon)\nIf you reincarnate Spell, Conjuring, Demons,\nMeditation, Town & Shadow are reset and your current "
      "spirit refill is halved";

  void Start();             // the box hidden, description C
  void ToggleVisibility();  // shows the box when allowed; an open box stays open
  void RCDescription();     // every 10 s (first after 5 s)

  GameManager* GM = nullptr;
  AcceptChallenge* AC = nullptr;
  DialogPanel* Dialog = nullptr;
  std::string ReincDescription;
};

class CancelReincarnation {
 public:
  void Start() { ToggleVisibility(); }
  void ToggleVisibility() {
    if (Dialog != nullptr) Dialog->shown = false;
  }

  DialogPanel* Dialog = nullptr;
};

}  // namespace vork
