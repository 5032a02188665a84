/*
 * Seven achievement flags live in a text file and are not cached: each query reads the file afresh
 * and each change rewrites it whole. SetInfo reads the list, derives the last flag, sets the
 * requested one and writes everything back; GetAllCJ goes through it too. The HUD panel reads the
 * flags once, as it is created, so a flag set while it is open does not show in it.
 */
#include "screens/achievements/achievement_flags.h"

#include "core/events/click_binding.h"
#include "core/panels/pop_up.h"
#include "core/sound/audio_manager.h"
#include "core/text/labels.h"
#include "engine/storage/user_files.h"

namespace sb {
namespace {

constexpr int flagCount = 7;

/// Always seven, each "0" or "1", whatever has become of the file.
List<std::string> readFlags() {
    const List<std::string> lines = WRText::LoadFile("", WRText::fileName).value_or(List<std::string>());
    List<std::string> flags;
    // A missing or short file gives "0" for the lines it lacks, and text other than "1" also
    // becomes "0", so indexes 0 to 6 can be used without a check.
    for (int i = 0; i < flagCount; ++i) flags.push_back(lines.hasIndex(i) && lines[i] == "1" ? "1" : "0");
    return flags;
}

bool allSet(const List<std::string>& flags, int first, int last) {
    for (int i = first; i <= last; ++i) {
        if (flags[i] != "1") return false;
    }
    return true;
}

}  // namespace

SB_COMPONENT(WRText);

void WRText::describe(Schema<WRText>& schema) {
    schema.method("SetInfo", &WRText::SetInfo);
    schema.method("GetAllCJ", &WRText::GetAllCJ);
}

void WRText::onStart() {
    instance = this;
    if (!userFiles().exists(fileName)) userFiles().writeLines(fileName, readFlags());
}

bool WRText::GetInfo(int index) {
    const List<std::string> flags = readFlags();
    return flags.hasIndex(index) && flags[index] == "1";
}

void WRText::SetInfo(int index) {
    List<std::string> flags = readFlags();
    if (!flags.hasIndex(index)) return log::error("there is no achievement flag {}", index);
    // Comes before the requested flag is set, so that SetInfo(6) overrides the result. With flags
    // 2 to 4 set, SetInfo(5) still writes flag 6 as "0"; the next valid call writes it as "1".
    flags[6] = allSet(flags, 2, 5) ? "1" : "0";
    flags[index] = "1";
    userFiles().writeLines(fileName, flags);
}

void WRText::GetAllCJ() {
    if (allSet(readFlags(), 2, 4)) SetInfo(5);
}

void WRText::CreateFile(const std::string& path, const std::string& name, const std::string& info) {
    // Adding a line means reading the whole file and writing it again.
    List<std::string> lines = LoadFile(path, name).value_or(List<std::string>());
    lines.push_back(info);
    userFiles().writeLines(path + "/" + name, lines);
}

std::optional<List<std::string>> WRText::LoadFile(const std::string& path, const std::string& name) {
    if (!userFiles().exists(path + "/" + name)) return std::nullopt;
    return userFiles().readLines(path + "/" + name);
}

void WRText::DeleteFile(const std::string& path, const std::string& name) {
    userFiles().remove(path + "/" + name);
}

/// The HUD's list of the seven flags.
class CJPanel final : public PopUp {
public:
    static void describe(Schema<CJPanel>& schema) {
        schema.child("root/close", &CJPanel::close_btn1);
        schema.child("root/Scroll View/Viewport/Content", &CJPanel::Content);
        schema.child("root/biaoti", &CJPanel::TitleText);
    }

private:
    void onCreate() override {
        popIn();
        NewEventInterface::AddOnEvent(close_btn1, {this, &CJPanel::onClick});
        setLabel(TitleText, 35);
        for (int i = 0; i < Content->childCount(); ++i) {
            const Object& entry = Content->child(i);
            // Only one icon is touched, so both have to start hidden. Entries past the seventh get
            // icon/2, because GetInfo is false for them.
            entry.find(WRText::instance && WRText::GetInfo(i) ? "icon/1" : "icon/2")->show();
            // Entry 0 takes label 28 and entry 6 takes 34, just below the title's 35.
            setLabel(entry.find("miaoshu"), 28 + i);
        }
    }

    void onClick() {
        audioManager::playButtonSound();
        popOut(0.4f);
    }

    Handle<Object> close_btn1;
    Handle<Object> Content;
    Handle<Object> TitleText;
};
SB_COMPONENT(CJPanel);

}  // namespace sb
