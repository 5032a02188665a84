#include "app/start_up.h"

#include <filesystem>

#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/scene/scenes.h"
#include "services/version_check.h"

namespace sb {

std::string besideExecutable(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void startGame() {
    device().setStoreScheme(settings().text("store_scheme"));
    scenes().load("home");
    WX_ZFB_PayManager::GetInstance().getVersion();
}

}  // namespace sb
