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

// The challenge window's buttons. `CancelChallenge` closes its panel like CancelReincarnation.
// `ConfirmationChallenge` and `ConfirmationClose` show their object and close the two others; at start the
// first shows its object, the second hides it. Which panels they act on is the challenge window's wiring.
struct SceneObject {
  bool active = false;  // an object shown by its active flag
};

class CancelChallenge {
 public:
  void Start() { ToggleVisibility(); }
  void ToggleVisibility() {
    if (Dialog != nullptr) Dialog->shown = false;
  }

  DialogPanel* Dialog = nullptr;
};

class ConfirmationChallenge {
 public:
  void Start() {
    if (Dialog != nullptr) Dialog->active = true;
  }
  void ToggleVisibility() { ShowOnly(Dialog, Close1, Close2); }
  static void ShowOnly(SceneObject* dialog, DialogPanel* close1, SceneObject* close2) {
    if (dialog != nullptr) dialog->active = true;
    if (close1 != nullptr) close1->shown = false;
    if (close2 != nullptr) close2->active = false;
  }

  SceneObject* Dialog = nullptr;
  DialogPanel* Close1 = nullptr;
  SceneObject* Close2 = nullptr;
};

class ConfirmationClose {
 public:
  void Start() {
    if (Dialog != nullptr) Dialog->active = false;
  }
  void ToggleVisibility() { ConfirmationChallenge::ShowOnly(Dialog, Close1, Close2); }

  SceneObject* Dialog = nullptr;
  DialogPanel* Close1 = nullptr;
  SceneObject* Close2 = nullptr;
};

}  // namespace vork
