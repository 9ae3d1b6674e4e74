#include "Autopilots.h"

namespace playtest {

void RegisterLavaPilot() {}

}  // namespace playtest
