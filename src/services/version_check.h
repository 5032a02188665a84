#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sb {

class Task;

/// Compares the installed version with the version server's, and offers a newer one. Without a server in
/// the settings it asks for nothing.
class WX_ZFB_PayManager final : public Component {
public:
    static void describe(Schema<WX_ZFB_PayManager>& schema);
    static WX_ZFB_PayManager& GetInstance();

    int Version = 0;  ///< As the platform reported it.
    int NewVersion = 0;
    std::string updataURL;  ///< The download page, untrimmed.

    /// Asks the platform, whose answer starts the check.
    void getVersion();
    void checkVersion();

private:
    void onCreate() override;

    void onReqGetVersion(const std::string& code);
    Task UploadConfig();

    static inline Handle<WX_ZFB_PayManager> Instance;
};

}  // namespace sb
