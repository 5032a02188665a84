#include "services/platform_bridge.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace sb::platformBridge {

int versionCode() {
    return VERSION_CODE;
}

void getVersion(Component& asker) {
    // Long enough for the title screen to stand when the game asks at its start.
    constexpr float answerSeconds = 1;
    world().after(answerSeconds, {&asker, [] {
                                      if (const Handle<Object> receiver = world().find("WX_ZFB_PayManager")) {
                                          receiver->call("onReqGetVersion", std::to_string(versionCode()));
                                      }
                                  }});
}

}  // namespace sb::platformBridge
