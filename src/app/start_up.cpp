#include "app/start_up.h"

#include <filesystem>

#include <malloc.h>

#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/scene/scenes.h"
#include "services/version_check.h"

namespace sb {

std::string besideExecutable(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void allocateFromOneHeap() {
#ifdef __GLIBC__
    // In arenas of their own, the blocks that the reading threads leave could not serve the next picture
    // uploaded on the main thread, and the process would hold both. The number of arenas is fixed when the
    // first thread besides the main one allocates.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void startGame() {
    device().setStoreScheme(settings().text("store_scheme"));
    scenes().load("home");
    WX_ZFB_PayManager::GetInstance().getVersion();
}

}  // namespace sb
