#pragma once

#include <string>

#include "core/game/collaborators.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace sb {

class baseGuizi;
class Graphic;

/// The direct children of `root` that are operations with a save key.
List<Handle<baseGuizi>> savedOperationsUnder(const Object& root);

/// Shows or hides each of those as the save has it. With `flattenPopUps`, a closed pop-up goes to scale 0.
void restoreOperations(const Object& root, int level, int scene, bool flattenPopUps);

/// What the controllers of all level panels share: restoring the panel's operations, and the way back.
class CloseUp : public Component {
public:
    static void describe(Schema<CloseUp>& schema);

    /// Acts only for the panel's "return".
    void Click(Object& tapped);
    /// Closes the panel as its "return" does, once however often it is asked.
    void pressReturn();

    virtual void initChildRoot() = 0;

protected:
    void onDisable() override { closing = false; }

    /// Finds "return" under the panel and binds it; also settles the level.
    void setUp(Handle<Object> returnButton);
    void callOtherPanel();
    /// Scales `root` to full size and then offers "return".
    void growRoot(float seconds);
    /// Hides "return", scales `root` away with a sound, and goes back.
    void shrinkRoot(float toScale, float seconds);
    void over();
    virtual void close() { over(); }

    std::string CallObjName;     ///< An open panel...
    std::string openOverMethod;  ///< ...and a method to call on it when this one opens.
    int levelInGame = 0;
    bool OnEnableReInit = false;  ///< Restore the operations each time the panel is shown.
    Handle<Object> root;
    Handle<Object> returnBtn;
    bool isInit = false;

private:
    bool closing = false;
};

/// A close-up of something in a view.
class guiziContl final : public CloseUp, public CoveredPanelPolicy {
public:
    static void describe(Schema<guiziContl>& schema);

    void initChildRoot() override;
    bool keptWhenCovered() const override { return DontAotoDestory; }

private:
    void onCreate() override;
    void onEnable() override;
    void close() override;

    void showAnim();
    void fadeBackdrop(float alpha, float seconds);

    bool DontAotoDestory = false;
    bool OnEnableAnim = false;
    int OverChangeHelpPage = 0;  ///< The hint page that opening it marks.
    Handle<Graphic> bgImage;
    Tween backdropFade;
};

/// A close-up opened by an event: no animation, and its operations' records have scene 0.
class guiziContl_Event final : public CloseUp {
public:
    void initChildRoot() override;

private:
    void onStart() override;
    void onEnable() override;
};

/// An item or event panel: modal, and its operations' records have scene 0.
class Event_guiziContl final : public CloseUp {
public:
    static void describe(Schema<Event_guiziContl>& schema);

    void initChildRoot() override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void close() override;

    bool isScaleZero = false;  ///< The root keeps its size.
};

}  // namespace sb
