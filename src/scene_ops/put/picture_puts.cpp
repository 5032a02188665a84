// The puts that leave a picture of each item in place.

#include "core/game/game_manager.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/items/result_objects.h"
#include "scene_ops/put/put_operation.h"

namespace sb {

/// Takes each of its items once, and completes when all are in place.
class putItem_op final : public PutOperation {
public:
    putItem_op() : PutOperation({.deselectsKeptItem = true}) {}

    static void describe(Schema<putItem_op>& schema) { schema.field("helpPage", &putItem_op::helpPage); }

private:
    bool checkIsOk() override {
        for (int i = 0; i < itemRoot->childCount() && i < helpPage.size(); ++i) {
            if (itemRoot->child(i).active() && helpPage[i] != 0) markPage(helpPage[i]);
        }
        return PutOperation::checkIsOk();
    }

    List<int> helpPage;  ///< The hint page of each child of "itemRoot"; 0 for none.
};
SB_COMPONENT(putItem_op);

/// A put that marks no hint pages and leaves a kept item selected.
class putItem_op_youhua final : public PutOperation {};
SB_COMPONENT(putItem_op_youhua);

/// A put that completes while a picture is still missing.
class PutItemopMore final : public PutOperation {
    bool checkIsOk() override { return !PutOperation::checkIsOk(); }
};
SB_COMPONENT(PutItemopMore);

/// A put in which the wood ball makes the seed beside it sprout.
class putItem_op_s2_8_chuiDZ final : public PutOperation {
public:
    putItem_op_s2_8_chuiDZ() : PutOperation({.deselectsKeptItem = true}) {}

    void check(ContentReport& report) const override {
        PutOperation::check(report);
        report.require(!useItems.contains(woodBall) || (find(seed) && find(sprout)),
                       "the seed needs its pictures \"1\" and \"2\"");
    }

private:
    static constexpr const char* woodBall = "g7_木元素球-已激活";
    static constexpr const char* seed = "itemRoot/g7_植物种子/1";
    static constexpr const char* sprout = "itemRoot/g7_植物种子/2";

    void showPicture(const std::string& item) override {
        PutOperation::showPicture(item);
        if (item != woodBall) return;
        if (const Handle<Object> picture = find(sprout)) picture->show();
        if (const Handle<Object> picture = find(seed)) picture->hide();
    }
};
SB_COMPONENT(putItem_op_s2_8_chuiDZ);

/// Takes the weighed ash only, and gives way to another object when offered ash that is not weighed.
class putItem_op_put_tu_g2_1_7 final : public PutOperation {
public:
    static void describe(Schema<putItem_op_put_tu_g2_1_7>& schema) {
        schema.field("放没有称过到时候激活物体", &putItem_op_put_tu_g2_1_7::放没有称过到时候激活物体);
    }

    void check(ContentReport& report) const override {
        PutOperation::check(report);
        report.require(useItems.contains(weighedAsh),
                       "useItems lacks the weighed ash, so it is not restored");
        report.require(static_cast<bool>(放没有称过到时候激活物体), "放没有称过到时候激活物体 is not set");
    }

private:
    static constexpr const char* weighedAsh = "g2_xiangluhui14g";

    bool accepts(const std::string& item) const override { return item == weighedAsh; }

    void refuse(const std::string& item) override {
        if (item != "g2_xiangluhui") return PutOperation::refuse(item);
        放没有称过到时候激活物体->show();
        object().hide();
    }

    Handle<Object> 放没有称过到时候激活物体;  ///< Shown in its place for the ash that is not weighed.
};
SB_COMPONENT(putItem_op_put_tu_g2_1_7);

/// Takes any one of its items, and completes with it.
class putItem_op_event_s1_zz1 final : public PutOperation {
    void onStart() override {
        PutOperation::onStart();
        if (firstShownChild(itemRoot)) isOver = true;
    }
    void onPut(const std::string&) override { isOver = true; }
    bool checkIsOk() override { return true; }
};
SB_COMPONENT(putItem_op_event_s1_zz1);

/// Completes for each of its items, opening and closing that item's own objects.
class putItem_op_每个道具都会触发 final : public PutOperation {
public:
    putItem_op_每个道具都会触发() : PutOperation({.deselectsKeptItem = true}) {}

    static void describe(Schema<putItem_op_每个道具都会触发>& schema) {
        schema.field("overOpenList", &putItem_op_每个道具都会触发::overOpenList);
        schema.field("overCloseList", &putItem_op_每个道具都会触发::overCloseList);
    }

private:
    bool checkIsOk() override { return true; }

    void complete(const std::string& item) override {
        const int index = useItems.indexOf(item);
        if (overOpenList.hasIndex(index)) setFirst(完成后要打开的物体列表, overOpenList[index]);
        if (overCloseList.hasIndex(index)) setFirst(完成后要关闭的物体列表, overCloseList[index]);
        onOpen();
    }

    List<Handle<Object>> overOpenList;  ///< In the order of `useItems`, like the next.
    List<Handle<Object>> overCloseList;
};
SB_COMPONENT(putItem_op_每个道具都会触发);

}  // namespace sb
