/*
 * Keeps the sprites of a game's nodes across visits by recording, for a node, the index of its
 * sprite in a shared list. Loading walks the controller's nodes and turns each usable index back
 * into a sprite. Saving handles the one object it is given, so a tap that changes several nodes
 * needs the second operation, which passes the save on for the whole controller. The content check
 * ties the two together.
 */
#include "core/save/records.h"
#include "engine/base/strings.h"
#include "minigames/framework/swaps.h"

namespace sb {

/// Saves the sprite of each tapped object as its place in `sprites`, and restores the nodes from that.
class MiniGameNodeSpriteSQLOperation final : public MiniGameSQLOperation {
public:
    static void describe(Schema<MiniGameNodeSpriteSQLOperation>& schema) {
        schema.field("sprites", &MiniGameNodeSpriteSQLOperation::sprites);
    }
    void check(ContentReport& report) const override;

    void Load() override {
        for (const Object& node : controller().Nodes) {
            const std::string saved =
                SQLManager::GetOtherInfo(Key + node.name, "", LevelInGame, SceneInLevel);
            // A record that is no number becomes -1, and an index outside the list leaves the node
            // with the sprite it already has.
            const int index = parseInt(saved).value_or(-1);
            if (sprites.hasIndex(index)) spriteOf(node) = sprites[index];
        }
    }

    void Save(const Object& go) override {
        // A sprite that is not in the list is saved as -1, which `Load` skips.
        const int index = sprites.indexOf(spriteOf(go));
        SQLManager::SetOtherInfo(Key + go.name, std::to_string(index), LevelInGame, SceneInLevel);
    }

private:
    List<SpriteRef> sprites;  ///< All that a node can show. Saves depend on the order.
};

/// Has a node-sprite operation save all of its nodes at every tap.
class MiniGameSaveAllNodeSpriteSQLOperation final : public MiniGameSQLOperation {
public:
    Handle<MiniGameNodeSpriteSQLOperation> operation;

    static void describe(Schema<MiniGameSaveAllNodeSpriteSQLOperation>& schema) {
        schema.field("operation", &MiniGameSaveAllNodeSpriteSQLOperation::operation);
    }

    void check(ContentReport& report) const override {
        MiniGameSQLOperation::check(report);
        report.require(static_cast<bool>(operation), "needs an operation");
    }

    // Nothing to do here: the records belong to `operation`, which loads them itself.
    void Load() override {}
    void Save(const Object&) override {
        for (const Object& node : operation->controller().Nodes) operation->Save(node);
    }
};

// Defined down here because it reads a member of the save-all class, which must be complete by
// then.
void MiniGameNodeSpriteSQLOperation::check(ContentReport& report) const {
    report.require(LevelInGame > 0, "needs its LevelInGame");
    MiniGameMember::check(report);
    if (!get<MiniGameController>()) return;

    List<std::string> names;
    for (const Object& node : controller().Nodes) {
        report.require(!names.contains(node.name),
                       "two nodes named \"" + node.name + "\" would share a record");
        names.push_back(node.name);
    }

    bool savesAll = false;
    // A save-all operation counts only if it points at this one, since one that points elsewhere
    // would write other records.
    for (const auto& other : object().getAll<MiniGameSaveAllNodeSpriteSQLOperation>()) {
        savesAll |= other->operation == this;
    }
    report.require(savesAll || !get<MiniGameSwapClick>(),
                   "would save only one node of a swap: add a MiniGameSaveAllNodeSpriteSQLOperation");
}

SB_COMPONENT(MiniGameNodeSpriteSQLOperation);
SB_COMPONENT(MiniGameSaveAllNodeSpriteSQLOperation);

}  // namespace sb
