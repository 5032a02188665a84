/*
 * Turns two paths fixed by the build into plain constants.
 */
#include "support/resource_roots.h"

namespace sb {

const char* const gameResourceRoot = GAME_RESOURCE_ROOT;
const char* const testResourceRoot = TEST_RESOURCE_ROOT;

}  // namespace sb
