#pragma once

#include "engine/scene/component.h"
#include "screens/text_table.h"

namespace sb {

/// Loads the texts of the tip bubbles, once a run.
class GameTIshi final : public Component {
public:
    static inline Handle<GameTIshi> instance;

    /// A miss is logged and gives the empty text.
    static std::string getInfo(int id) { return langhuageDire.text(id); }

private:
    void onStart() override;

    static inline TextTable langhuageDire{"美国", TextTable::Winner::LastRow, TextTable::noSuchTip};
};

}  // namespace sb
