#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace sb {

/// What an editor offers for reading spreadsheets. The game itself has none.
class SpreadsheetReader {
public:
    using Row = List<std::string>;

    virtual std::string dataFolder() const = 0;
    virtual List<Row> rows(const std::string& file, const std::string& sheet) = 0;

protected:
    ~SpreadsheetReader() = default;
};

/// Reads the numbered rows of a designer's spreadsheet, inside an editor only.
class TestTable final : public Component {
public:
    struct TestInfo {
        int id = 0;
        std::string content;
    };

    /// Null outside an editor.
    static inline SpreadsheetReader* editor = nullptr;

    static void describe(Schema<TestTable>& schema);
    static std::string PathForDocumentsFile(const std::string& fileName);

    bool TableReload = false;  ///< The rows have been read anew.

    void Load();
    int GetTotalCount() const { return static_cast<int>(testInfoList.size()); }
    /// The first with that id.
    std::optional<TestInfo> GetTestInfo(int id) const;

private:
    void ReadInfo();

    std::string FILENAME = " itempro1.xls";
    List<TestInfo> testInfoList;
};

}  // namespace sb
