#include "app/start_up.h"

#include <filesystem>

#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/scene/scenes.h"

namespace sb {

std::string besideExecutable(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void startGame() {
    device().setStoreScheme(settings().text("store_scheme"));
    scenes().load("home");
}

}  // namespace sb
