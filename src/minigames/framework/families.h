#pragma once

#include <string>
#include <tuple>

#include "minigames/framework/controller.h"

// The kinds of member that register with a controller. Two more register with another member: swap
// behaviours (swaps.h) and node-state presenters (node_states.h).

namespace sb {

/// A component that works with the `MiniGameController` on its own object. A subclass with its own
/// `onCreate` calls its base's first.
class MiniGameMember : public Component {
public:
    void check(ContentReport& report) const override {
        report.require(static_cast<bool>(get<MiniGameController>()), "has no MiniGameController beside it");
    }

    /// An `Error` when there is none.
    MiniGameController& controller() const { return sibling<MiniGameController>("MiniGameController"); }

protected:
    /// A `check` for a member with a list that needs one entry for each node.
    void checkOneEach(ContentReport& report, const char* field, int entries) const;

    template <class T>
    T& sibling(const char* className) const {
        const Handle<T> found = get<T>();
        if (!found) fail("找不到{}", className);
        return found;
    }
};

/// Says what a tap does to a node, and to each object of its click group.
class MiniGameNodeClick : public MiniGameMember {
public:
    /// A coroutine even where it never waits, so that its error lets the other behaviours finish.
    virtual Task NodeClick(Handle<Object> clickedGO) = 0;

protected:
    void onCreate() override;
};

/// Says whether a tap is taken at all.
class MiniGameClickCheck : public MiniGameMember {
public:
    virtual bool Check(const Object& go) const = 0;

protected:
    void onCreate() override;
};

/// Says whether the game is solved, and changes nothing.
class MiniGameCompletionCheck : public MiniGameMember {
public:
    virtual bool Check(const MiniGameController& game) const = 0;

protected:
    void onCreate() override;
};

/// Acts each time that the game is found solved.
class MiniGameCompleteAction : public MiniGameMember {
public:
    /// A coroutine, like `NodeClick`.
    virtual Task OnComplete() = 0;

protected:
    void onCreate() override;
};

/// Prepares the nodes when the controller starts, or whenever it is disabled or enabled. To catch the first
/// enabling it must come before the controller on their object.
class MiniGameSetUp : public MiniGameMember {
public:
    enum class Type { OnStart, OnDisable, OnEnable };

    static void describe(Schema<MiniGameSetUp>& schema);
    virtual void SetUp() = 0;

protected:
    void onCreate() override;

private:
    Type SetUpType = Type::OnStart;
};

List<std::string> enumNames(MiniGameSetUp::Type);

/// Saves after each tap, and loads when the controller starts.
class MiniGameSQLOperation : public MiniGameMember {
public:
    static void describe(Schema<MiniGameSQLOperation>& schema);
    virtual void Load() = 0;
    virtual void Save(const Object& go) = 0;
    /// The level and view of its records and the start of their names, which no other board may share.
    std::tuple<int, int, std::string> recordsKey() const { return {LevelInGame, SceneInLevel, Key}; }

protected:
    void onCreate() override;

    // Taken as they are: 0 does not stand for the current level or view.
    int LevelInGame = 0;
    int SceneInLevel = 0;
    std::string Key;  ///< The start of its records' names.
};

}  // namespace sb
