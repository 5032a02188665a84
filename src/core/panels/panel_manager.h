#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace sb {

/// The paths of the layer roots, from back to front.
namespace layer {

inline constexpr const char* scene = "Canvas_scene/PanelRoot";
inline constexpr const char* ui = "Canvas_ui/Root";
inline constexpr const char* animation = "Canvas_anim/Root";
inline constexpr const char* talk = "Canvas_talk/Root";

}  // namespace layer

/// Whether a panel is a view rather than a close-up or an item viewer: a view's name holds "scene".
bool isView(const std::string& name);

/// The back-stack of a level's views, close-ups and item viewers. A hidden panel waits under this object
/// to be used again, and may be destroyed after 200 s.
class PanelManager final : public Component {
public:
    /// A modal panel is open. Those panels set and clear it themselves.
    static inline bool isUiShow = false;

    /// One for each engine scene.
    static PanelManager& GetInstance();

    /// Opens a one-off panel outside the stack: a new copy at every call. Empty when it cannot.
    static Handle<Object> LoadOther(const std::string& path, Handle<Object> parent);
    /// The same under a layer root, or any other object by its path from the top of the scene.
    static Handle<Object> openOnLayer(const std::string& path, const std::string& layerPath);

    /// Pushes the panel `folder + name`. Empty when it cannot.
    Handle<Object> Load(const std::string& folder, const std::string& name, bool HeidLastPanel,
                        bool isAotoDestory);
    /// Goes back one panel; `dele` destroys the one in front instead of hiding it.
    void lastPanel(bool showInit = false, bool dele = false);
    /// Goes back from this panel, and first from whatever has been opened over it. A panel that is hidden
    /// has been left already.
    void goBackFrom(Object& panel);
    /// Drops the panel in front without showing the one below.
    void heidPanel(bool dele = false);

    /// A panel of the running level by name, shown or hidden.
    Handle<Object> GetPanel(const std::string& name) const;
    Handle<Object> frontPanel() const {
        return panelList.empty() ? Handle<Object>() : panelList.back().panel;
    }

private:
    struct Entry {
        Handle<Object> panel;
        std::string folder;
        std::string name;
    };
    struct Queued {
        Handle<Object> panel;
        std::int64_t hiddenAt;
    };

    void onFrame() override;

    static Handle<Object> GetShowRoot(const std::string& name);
    /// Shows the panel last opened under that name, or a new copy.
    Handle<Object> showPanel(const std::string& folder, const std::string& name);
    /// Hides the close-ups and item viewers in front, down to the view that they were opened over.
    void leaveCloseUps();
    void putAway(Object& panel, bool queueForDestruction);
    void unqueue(Handle<Object> panel);
    void destoryTimerOverOBJ();

    List<Entry> panelList;  ///< The panel in front is the last.
    List<Queued> AutoDestoryPanelList;
    std::map<std::string, Handle<Object>> allPanelDic;
    float checkTime = 0;
};

}  // namespace sb
