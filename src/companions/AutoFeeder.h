// AutoFeeder (slime companions, slime adventure and alchemy): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class AutoFeeder : public platform::Component {
 public:
  // Saved.
  double goldlimit = 0;           // saved as goldfeedlimit
  double loglimit = 0;            // saved as logfeedlimit
  double orelimit = 0;            // saved as orefeedlimit
  double gemlimit = 0;            // saved as gemfeedlimit
  double sardinelimit = 0;        // saved as sardinefeedlimit
  double greedielimit = 0;        // saved as greediefeedlimit
  double slimelimit = 0;          // saved as slimejuicefeedlimit
  double soullimit = 0;           // saved as soulfeedlimit
  double soultriggerpercent = 0;  // saved as soulfeedtriggerpercent
};

}  // namespace vork
