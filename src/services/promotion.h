#pragma once

#include <map>
#include <string>

#include "core/game/collaborators.h"
#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

namespace sb {

class Task;

/// Fetches the two lists of our other games with their icons, once a run, and places the title screen's
/// strip of them. Without a promotion server in the settings it asks for nothing.
class MoreGameManager final : public Component, public Promotion {
public:
    using Addresses = std::map<std::string, std::string>;  ///< Store pages by index, as the list writes it.
    using Icons = std::map<int, SpriteRef>;                ///< An icon that did not arrive is left out.

    static constexpr const char* homeStrip = "Prefabs/public/homeMoreGame";
    static constexpr const char* homeStripParent = "Canvas_scene/PanelRoot/homePanel/Root";

    static MoreGameManager& GetInstance();

    // The game list, for the more-games panels.
    Addresses urlList;
    Icons iconInfo;
    bool isHaveInfo = false;    ///< Its text has arrived.
    Signal<bool> downLodeOver;  ///< True after its last icon; false when either list cannot be fetched.

    // The home list, for the title screen's strip.
    Addresses urlList_icon;
    Icons iconInfo_icon;
    bool isHaveInfo_home = false;  ///< Its last icon has arrived.
    Callback<> downLodeOver_icon;

    void init();
    /// Fetches each list that has no entries yet.
    void DownLoadConfig();
    void deleCall(int handler) { downLodeOver.remove(handler); }

    // Each places the template under the object at that path, if its list is there and the object is too.
    void showHomeAD(const std::string& resourcePath, const std::string& uiRootPath);
    void showGameAD(const std::string& resourcePath, const std::string& uiRootPath);

    /// Arms an action for the next level's start. With no ad service, it is one that does nothing.
    void GoGameByHome();
    void inGameShowAD() override;

private:
    enum class Listing { Game, Home };

    void onCreate() override { object().keepAcrossScenes(); }
    void onStart() override;

    std::string addressOf(Listing listing, const std::string& file) const;
    Task UploadConfig(Listing listing);
    Task downLoadImage(Listing listing, std::string index);
    void completed(Listing listing);
    void place(const std::string& resourcePath, const std::string& uiRootPath);

    static inline Handle<MoreGameManager> instance;

    std::string MoreGameURL;
    std::string GameID;
    List<Callback<>> LoadOver;
    std::map<std::string, Handle<Object>> placed;  ///< By the path of the parent.
};

}  // namespace sb
