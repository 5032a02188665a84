// Steps that shift the picture and then complete.

#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "scene_ops/navigation/scroll_keepers.h"
#include "scene_ops/navigation/view_step.h"
#include "scene_ops/views/scene_view.h"

namespace sb {
namespace {

/// Sets how far a wide view is scrolled, whether or not it is open.
class changeScenePosition final : public baseGuizi {
public:
    static void describe(Schema<changeScenePosition>& schema) {
        schema.field("ChangeSceneIndex", &changeScenePosition::ChangeSceneIndex);
        schema.field("changeValue", &changeScenePosition::changeValue);
    }

private:
    void onEnable() override {
        const std::string name = fmt::format("scene{}", ChangeSceneIndex);
        prefs().setFloat(MoveMap::keyOf(name), changeValue);
        const Handle<Object> view = gameSceneManager::instance->FindGlobalOBJ(name);
        if (view && view->get<MoveMap>()) view->get<MoveMap>()->setPos(changeValue);
        OtherCheck();
    }

    int ChangeSceneIndex = 0;
    float changeValue = 0;
};

/// Lets a `MoveC` scroll its view.
class MoveSceneC final : public Component {
public:
    static void describe(Schema<MoveSceneC>& schema) {
        schema.child("View/Content", &MoveSceneC::content);
        schema.method("MoveScene", &MoveSceneC::MoveScene);
    }

private:
    void MoveScene(float xpos) { tween::moveX(content, xpos, 1); }

    Handle<Object> content;
};

/// Asks a view to scroll, and completes without waiting for it.
class MoveC final : public ViewStep {
public:
    static void describe(Schema<MoveC>& schema) { schema.field("xPos", &MoveC::xPos); }

private:
    void onEnable() override {
        if (!view()) return;
        view()->call("MoveScene", xPos);
        if (GetCanOp()) onOpen();
    }

    float xPos = 0;
};

/// Moves a whole view up or down.
class moveScene final : public ViewStep {
public:
    static void describe(Schema<moveScene>& schema) {
        schema.field("time", &moveScene::time);
        schema.field("posy", &moveScene::posy);
    }

private:
    void onStart() override {
        if (view()) tween::moveY(view(), posy, time).onEnd({this, &moveScene::onOpen});
    }

    float time = 0;
    float posy = 0;
};

/// Moves a view's root sideways.
class moveScene_X final : public ViewStep {
public:
    static void describe(Schema<moveScene_X>& schema) {
        schema.field("time", &moveScene_X::time);
        schema.field("posx", &moveScene_X::posx);
    }

private:
    void onStart() override {
        const auto controller = view() ? view()->get<scenePanel_common>() : Handle<scenePanel_common>();
        if (controller) tween::moveX(controller->root, posx, time).onEnd({this, &moveScene_X::onOpen});
    }

    float time = 0;
    float posx = 0;
};

/// Moves any content sideways, in two seconds.
class moveSceneContent final : public baseGuizi {
public:
    static void describe(Schema<moveSceneContent>& schema) {
        schema.field("Content", &moveSceneContent::Content);
        schema.field("targetPos", &moveSceneContent::targetPos);
    }

private:
    void onStart() override { tween::moveX(Content, targetPos, 2).onEnd({this, &moveSceneContent::onOpen}); }

    Handle<Object> Content;
    float targetPos = 0;
};

/// Moves one object to where another is.
class MoveSceneCamera final : public baseGuizi {
public:
    static void describe(Schema<MoveSceneCamera>& schema) {
        schema.field("startGo", &MoveSceneCamera::startGo);
        schema.field("endGo", &MoveSceneCamera::endGo);
        schema.field("time", &MoveSceneCamera::time);
    }

private:
    void onEnable() override {
        if (!GetCanOp()) return;
        tween::moveWorld(startGo, endGo->worldPosition(), time).onEnd({this, &MoveSceneCamera::onOpen});
    }

    Handle<Object> startGo;
    Handle<Object> endGo;
    float time = 0;
};

/// An operation with nothing of its own.
class MoveBox final : public baseGuizi {};

}  // namespace

SB_COMPONENT_BASE(ViewStep);
SB_COMPONENT(changeScenePosition);
SB_COMPONENT(MoveSceneC);
SB_COMPONENT(MoveC);
SB_COMPONENT(moveScene);
SB_COMPONENT(moveScene_X);
SB_COMPONENT(moveSceneContent);
SB_COMPONENT(MoveSceneCamera);
SB_COMPONENT(MoveBox);

}  // namespace sb
