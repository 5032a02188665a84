#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace sb {

/// Keeps the seven flags of the HUD's achievement list, one to a line of a text file.
class WRText final : public Component {
public:
    static constexpr const char* fileName = "MyData.txt";

    static inline Handle<WRText> instance;

    static void describe(Schema<WRText>& schema);

    /// False for a flag that the file does not have.
    static bool GetInfo(int index);
    /// Unless it is the one being set, the last flag becomes whether flags 2 to 5 were all set before.
    static void SetInfo(int index);
    /// Sets flag 5 when flags 2 to 4 are set.
    static void GetAllCJ();

    // Any file of lines. `path` is a folder inside the data folder, or empty.
    /// Appends a line, to a new file if need be.
    static void CreateFile(const std::string& path, const std::string& name, const std::string& info);
    static std::optional<List<std::string>> LoadFile(const std::string& path, const std::string& name);
    static void DeleteFile(const std::string& path, const std::string& name);

private:
    void onStart() override;
};

}  // namespace sb
