#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "scene_ops/operation.h"

namespace sb {

/// Whenever it is shown, moves an object out, holds it and moves it back, and then completes.
class QGXQ2 final : public baseGuizi {
public:
    static void describe(Schema<QGXQ2>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("tra", &QGXQ2::tra);
        schema.field("isClick", &QGXQ2::isClick);
        schema.field("start", &QGXQ2::start);
        schema.field("end", &QGXQ2::end);
        schema.field("time", &QGXQ2::time);
        schema.method("Click", &QGXQ2::Click);
    }

    void Click() {
        if (!isClick) return;
        isClick = false;
        tween::sequence(*this)
            .append(tween::move(tra, end, time))
            .interval(time * 1.2f)
            .append(tween::move(tra, start, time))
            .onComplete({this, [this] {
                             isClick = true;
                             onOpen();
                         }});
    }

private:
    void onEnable() override { Click(); }

    Handle<Object> tra;
    bool isClick = true;  ///< Ready to play.
    Vec2 start;
    Vec2 end;
    float time = 0;  ///< For each way.
};

/// Counts the first conversation as held whenever it is shown.
class Qgxq1 final : public baseGuizi {
    void onEnable() override { prefs().setInt("startTalkOne", 1); }
};

SB_COMPONENT(QGXQ2);
SB_COMPONENT(Qgxq1);

}  // namespace sb
