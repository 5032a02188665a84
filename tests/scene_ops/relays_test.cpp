/*
 * Checks what the button relays report for a full tap and for a press that is released outside the
 * piece. A board above the piece writes down each call it gets, so the text shows how often the
 * relay fired and with which kind of argument.
 */
#include <gmock/gmock.h>

#include "support/player_test.h"

namespace sb {
namespace {

/// Notes what the relays tell it.
class RelayBoard final : public Component {
public:
    static void describe(Schema<RelayBoard>& schema) {
        // Both overloads share one name, so the argument decides which is called, and the noted
        // text tells them apart.
        schema.method("Click1", &RelayBoard::withObject);
        schema.method("Click1", &RelayBoard::withTransform);
    }

    std::string heard;

private:
    void withObject(Object& piece) { heard += piece.name; }
    void withTransform(Transform) { heard += "transform"; }
};
SB_COMPONENT(RelayBoard);

using RelayTest = PlayerTest;

TEST_F(RelayTest, APressThatEndsOutsideCountsForAllButThePlainClick) {
    struct Case {
        const char* relay;
        const char* receiver;
        const char* heard;
        bool showsPress = false;
    };
    // A name noted twice means that the tap and the press released outside both counted; the plain
    // relay notes only the tap.
    for (const Case& each : {Case{"btnClick: {}", ".", "piece"},
                             {"btnClick: {hasDown: true}", ".", "piecepiece", true},
                             {"btnClick_g7_s3_2: {hasDown: true, showItem: up}", ".", "piecepiece", true},
                             {"btnClick_c: {}", ".", "piecepiece"},
                             {"btnClick_one: {}", "row", "transformtransform"}}) {
        SCOPED_TRACE(each.relay);
        Object& board =
            spawn(fmt::format(R"({{RelayBoard: {{}}, children: [{{name: row, RelayBoard: {{}}, children: [
            {{name: piece, size: 80, Hotspot: {{}}, {}, children: [{{name: down, active: false}}, {{name: up}}]}}]}}]}})",
                              each.relay));
        runFrames();
        tap("piece");
        player.pointerDown("piece");
        EXPECT_EQ(isShown("down"), each.showsPress);
        // Leaves the piece before the release, which must still put the up and down pictures back.
        player.pointerTo({200, 0}, 0.1);
        player.pointerUp();
        EXPECT_TRUE(isShown("up") && !isShown("down"));
        EXPECT_EQ(board.find(each.receiver)->get<RelayBoard>()->heard, each.heard);
        // Removes the board at once, so that the next case finds its own piece by the same name.
        board.destroyNow();
    }
}

}  // namespace
}  // namespace sb
