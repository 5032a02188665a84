#pragma once

#include <map>

#include "engine/scene/component.h"
#include "screens/text_table.h"

namespace sb {

/// Loads the texts of the hint pages, once a run.
class readTipData final : public Component {
public:
    static inline Handle<readTipData> instance;

    /// A miss is logged and gives the empty text.
    static std::string getInfo(int level, int page);

private:
    void onStart() override;

    static inline std::map<std::string, TextTable> langhuageDire;  ///< The pages of each level.
};

}  // namespace sb
