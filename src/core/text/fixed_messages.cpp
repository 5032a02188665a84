/*
 * Picks one fixed sentence by the device's language, so no table has to be loaded first.
 * Unspecified Chinese shares the simplified wording, and a language without its own case gets
 * English.
 */
#include "core/text/fixed_messages.h"

#include "engine/device/device.h"

namespace sb {

std::string langChange::text1() {
    switch (device().language()) {
        case Language::Chinese:
        case Language::ChineseSimplified: return "请先通过上一关。";
        case Language::ChineseTraditional: return "請先通過上一關。";
        case Language::French: return "Terminez d’abord le niveau précédent.";
        case Language::German: return "Schließe zuerst das vorherige Level ab.";
        case Language::Japanese: return "先に前のステージをクリアしてください。";
        case Language::Korean: return "이전 단계를 먼저 완료하세요.";
        default: return "Finish the previous level first.";
    }
}

}  // namespace sb
