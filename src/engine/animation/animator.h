#pragma once

#include <map>
#include <string>

#include "engine/animation/animation_clip.h"

namespace sb {

/// Plays one of several clips, and switches between them on triggers and integer parameters. It begins in
/// its first state whenever it is shown.
class Animator final : public Component {
public:
    struct State {
        static void describe(RecordSchema<State>& schema);

        std::string name;
        AnimationClip clip;
    };

    /// Taken when all the conditions that it names hold.
    struct Transition {
        static void describe(RecordSchema<Transition>& schema);

        std::string from;  ///< Any state without one.
        std::string to;
        std::string trigger;
        std::string integer;
        int equals = 0;
    };

    static void describe(Schema<Animator>& schema);
    void check(ContentReport& report) const override;

    /// It stays set until a transition uses it, or the object is hidden.
    void setTrigger(const std::string& name);
    void setInteger(const std::string& name, int value) { integers_[name] = value; }
    /// The name of the state; empty while nothing plays.
    std::string playing() const;

private:
    void onEnable() override { enter(0); }
    void onDisable() override;
    void onFrame() override;

    bool allows(const Transition& transition) const;
    int indexOf(const std::string& state) const;
    void enter(int state);

    List<State> states_;
    List<Transition> transitions_;
    std::map<std::string, int> integers_;
    List<std::string> triggers_;
    int current_ = -1;
    double time_ = 0;
};

}  // namespace sb
