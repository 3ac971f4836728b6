// ChallengeTime (reincarnation and challenges): the challenge clock, the seconds spent in the running
// challenge (the play clock adds one each second while a challenge runs, the offline pass the time away),
// and the last-completion texts it writes into the selection window when a regular challenge completes.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <string>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AcceptChallenge;
class ChooseChallenge;

class ChallengeTime : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // The clock at 0 and the window's time texts emptied, all but those of challenges 12 and 14 (a loaded
  // save replaces every one a second later).
  void Start() override;

  // "00:59", "1:02:05", "1 Days 1:01:01": whole seconds, floored; minutes and seconds two digits.
  static std::string Format(double seconds);
  // The writer of regular challenge `id` (1 to 14): the clock's text into that challenge's time field of
  // the window. Any other id writes nothing.
  void ChallengeTimeFor(int id);

  // Set in the scene.
  AcceptChallenge* AC = nullptr;
  ChooseChallenge* CC = nullptr;

  // Saved.
  double C1Second = 0;
};

}  // namespace vork
