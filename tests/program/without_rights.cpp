// Linked into a copy of the program in place of the platform's own check: the program as it
// runs for a user without administrator rights, who may carry the skin engine beside it. Wine
// runs every program with those rights, and has no way to start one without them.
#include "platform/administrator_rights.h"

namespace wavoro {

bool hasAdministratorRights() noexcept {
    return false;
}

} // namespace wavoro
