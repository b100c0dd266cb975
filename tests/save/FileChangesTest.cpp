// The count of file changes, which tells the browser build when to copy the data
// folder to its persistent storage: a save that changed a file and was not
// counted would be lost at the next reload.
#include <cctype>
#include <cerrno>
#include <functional>

#include "SaveTestSupport.h"
#include "engine/core/FileIO.h"
#include "engine/core/FileSet.h"

namespace ff::test {
namespace {

struct Call {
    const char* name;
    std::function<bool(const std::string& folder)> run;  // true when the call did what it was asked
    bool changes;                                        // whether the folder's files changed
};

const Bytes kContent = {1, 2, 3};

std::string In(const std::string& folder, const char* name) { return folder + "/" + name; }

class FileChangesTest : public testing::TestWithParam<Call> {
   protected:
    void SetUp() override {
        // Every call below finds these in the folder.
        ASSERT_TRUE(engine::WriteFileAtomically(In(folder.Path(), "old"), kContent).ok);
        ASSERT_TRUE(engine::WriteFileAtomically(In(folder.Path(), "other"), kContent).ok);
    }
    void TearDown() override {
        engine::SetFileFault(nullptr);
        engine::ForgetFileContents();
    }
    ScratchFolder folder;
};

TEST_P(FileChangesTest, ACallMovesTheCountExactlyWhenItChangedTheFolder) {
    const Call& call = GetParam();
    std::uint64_t before = engine::FileChanges();
    ASSERT_TRUE(call.run(folder.Path())) << call.name;
    if (call.changes)
        EXPECT_GT(engine::FileChanges(), before) << call.name;
    else
        EXPECT_EQ(engine::FileChanges(), before) << call.name;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, FileChangesTest,
    testing::Values(
        Call{"WriteFileAtomically",
             [](const std::string& f) { return engine::WriteFileAtomically(In(f, "old"), kContent).ok; },
             true},
        Call{"WriteNewFile",
             [](const std::string& f) { return engine::WriteNewFile(In(f, "new"), kContent).ok; }, true},
        Call{"RenameFile",
             [](const std::string& f) { return engine::RenameFile(In(f, "old"), In(f, "moved")).ok; }, true},
        Call{"RemoveFile", [](const std::string& f) { return engine::RemoveFile(In(f, "old")).ok; }, true},
        Call{"ReplaceFileSet",
             [](const std::string& f) {
                 static const Bytes changed = {9, 9};
                 engine::SetFile file{In(f, "old"), changed};
                 return engine::ReplaceFileSet(f, std::span(&file, 1)).ok;
             },
             true},
        Call{"ReadWholeFile",
             [](const std::string& f) {
                 return engine::ReadWholeFile(In(f, "old")).status == engine::ReadStatus::Ok;
             },
             false},
        Call{"RemoveFile of a file not there",
             [](const std::string& f) { return engine::RemoveFile(In(f, "gone")).ok; }, false},
        Call{"a write the disk refuses",
             [](const std::string& f) {
                 engine::SetFileFault([](engine::FileCall, const std::string&) { return ENOSPC; });
                 return !engine::WriteFileAtomically(In(f, "old"), kContent).ok;
             },
             false}),
    [](const testing::TestParamInfo<Call>& param) {
        std::string name;
        for (const char* c = param.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
}  // namespace ff::test
