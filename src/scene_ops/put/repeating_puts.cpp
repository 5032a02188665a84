// The puts that leave no picture, and so can be made again.

#include "core/level/level_manager.h"
#include "core/sound/audio_manager.h"
#include "scene_ops/items/click_lock.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/result_objects.h"
#include "scene_ops/put/put_operation.h"

namespace sb {

/// Takes a can or a shampoo bottle, and opens the object that belongs to it.
class putItem_op_Event_s1_zz1_2 final : public PutOperation {
public:
    putItem_op_Event_s1_zz1_2()
        : PutOperation(
              {.pictures = false, .recorded = false, .spendsBeforeLanding = true, .waitAfterFlight = 0}) {}

    static void describe(Schema<putItem_op_Event_s1_zz1_2>& schema) {
        schema.field("item1", &putItem_op_Event_s1_zz1_2::item1);
        schema.field("item2", &putItem_op_Event_s1_zz1_2::item2);
        schema.field("item3", &putItem_op_Event_s1_zz1_2::item3);
        schema.field("item4", &putItem_op_Event_s1_zz1_2::item4);
    }

    void check(ContentReport& report) const override {
        PutOperation::check(report);
        ResultTable{vessels, results()}.require(report, useItems);
    }

private:
    static inline const List<std::string> vessels{
        "g2_s10_300Can",  "g2_s10_300Shampoo",        "g2_s10_FullCan",
        "g2_s10_HalfCan", "g2_s10_FullShampooBottle", "g2_s10_HalfShampooBottle"};

    List<Handle<Object>> results() const { return {item1, item2, item3, item3, item4, item4}; }

    void complete(const std::string& item) override {
        ResultTable{vessels, results()}.choose(item, 完成后要打开的物体列表);
        onOpen();
    }

    Handle<Object> item1, item2, item3, item4;
};
SB_COMPONENT(putItem_op_Event_s1_zz1_2);

/// Completes at every put. Only a put without a fly-in is the last.
class EveryPutCompletes : public PutOperation {
protected:
    EveryPutCompletes() : PutOperation({.pictures = false, .waitAfterFlight = 0}) {}

    void complete(const std::string&) override {
        onOpen();
        if (!putFlyAnim) isOver = true;
    }
};

/// Takes a ball, again and again.
class putItem_op_fan_qiu final : public EveryPutCompletes {};
SB_COMPONENT(putItem_op_fan_qiu);

/// Takes a powder, and opens the object of its colour.
class putItem_op_fan_fm final : public EveryPutCompletes {
public:
    static void describe(Schema<putItem_op_fan_fm>& schema) {
        schema.field("showOBJs", &putItem_op_fan_fm::showOBJs);
    }

    void check(ContentReport& report) const override {
        PutOperation::check(report);
        ResultTable{powders(), showOBJs}.require(report, useItems);
    }

private:
    void complete(const std::string& item) override {
        ResultTable{powders(), showOBJs}.choose(item, 完成后要打开的物体列表);
        EveryPutCompletes::complete(item);
    }

    List<Handle<Object>> showOBJs;
};
SB_COMPONENT(putItem_op_fan_fm);

/// A door that answers a key or a hammer with an object of its own, and leaves the item selected.
class putItem_op_scene6_men final : public PutOperation {
public:
    putItem_op_scene6_men() : PutOperation({.pictures = false}) {}

    static void describe(Schema<putItem_op_scene6_men>& schema) {
        schema.field("objList", &putItem_op_scene6_men::objList);
    }

    void check(ContentReport& report) const override {
        PutOperation::check(report);
        ResultTable{tools, objList}.require(report, useItems);
    }

private:
    static inline const List<std::string> tools{"g1_s13_ys", "g1_s13_dcz"};

    void put(const std::string& item) override {
        ResultTable{tools, objList}.choose(item, 完成后要打开的物体列表);
        audioManager::playButtonSound();
        onOpen();
    }

    List<Handle<Object>> objList;
};
SB_COMPONENT(putItem_op_scene6_men);

/// Takes the empty milk bottle, at most once in two seconds.
class s11_putItem_op_kongnaip final : public PutOperation {
public:
    s11_putItem_op_kongnaip() : PutOperation({.pictures = false}) {}

    static void describe(Schema<s11_putItem_op_kongnaip>& schema) {
        schema.field("useItem", &s11_putItem_op_kongnaip::useItem);
    }

private:
    bool accepts(const std::string& item) const override { return item == "g1_s11_knnp"; }
    bool mayPut(const std::string&) override { return cooldown.take(*this); }

    /// Nothing is saved until the bottle arrives, so leaving before that loses nothing.
    void put(const std::string& item) override {
        audioManager::playButtonSound();
        flyIconTo(click_btn, {this, [this, item] {
                                  onOpen();
                                  gameSceneManager::instance->useItem(item);
                              }});
    }

    std::string useItem;  ///< Has no effect.
    ClickLock cooldown{2};
};
SB_COMPONENT(s11_putItem_op_kongnaip);

}  // namespace sb
