/*
 * Fills a list of id and text pairs from a spreadsheet through the editor's reader, and finds them
 * again by id; without a reader, loading leaves the list as it was.
 */
#include "screens/developer/spreadsheet.h"

#include "engine/base/strings.h"

namespace sb {

SB_COMPONENT(TestTable);

void TestTable::describe(Schema<TestTable>& schema) {
    schema.field("FILENAME", &TestTable::FILENAME);
    schema.method("Load", &TestTable::Load);
}

std::string TestTable::PathForDocumentsFile(const std::string& fileName) {
    return (editor ? editor->dataFolder() : "") + fileName;
}

void TestTable::Load() {
    if (!editor) return;
    ReadInfo();
    TableReload = true;
}

void TestTable::ReadInfo() {
    testInfoList.clear();
    for (const auto& row : editor->rows(PathForDocumentsFile("/StreamingAssets/" + FILENAME), "Sheet1")) {
        // A row that is empty or does not start with a number is skipped; one with only an id gets
        // empty text.
        const std::optional<int> id = row.empty() ? std::nullopt : parseInt(row[0]);
        if (id) testInfoList.push_back({*id, row.size() > 1 ? row[1] : ""});
    }
}

std::optional<TestTable::TestInfo> TestTable::GetTestInfo(int id) const {
    for (const TestInfo& info : testInfoList) {
        if (info.id == id) return info;
    }
    return {};
}

}  // namespace sb
