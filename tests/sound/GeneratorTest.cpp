// The sound generator is reproducible: two runs into two fresh folders write
// the same files byte for byte, and exactly the clips it lists.
#include <cstdlib>
#include <map>
#include <set>

#include "SoundTestSupport.h"

using namespace soundtest;

namespace {

// Keys are bare file names, not paths, so the maps of two different folders can be compared. Only
// the folder's own entries are read, not those of folders inside it.
std::map<std::string, Bytes> FilesIn(const std::string& folder) {
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return files;
}

int RunGenerator(const std::string& arguments) {
    std::string command = Generator() + " " + arguments + " >/dev/null";
    return std::system(command.c_str());
}

// Reads one clip name per line and adds the extension, so the set compares directly with the names
// from FilesIn. A failed run is an EXPECT because ASSERT needs a function returning void.
std::set<std::string> ListedClips(const ScratchFolder& scratch) {
    std::string listing = scratch / "list.txt";
    EXPECT_EQ(std::system((Generator() + " --list >" + listing).c_str()), 0);
    std::set<std::string> names;
    std::ifstream in(listing);
    for (std::string line; std::getline(in, line);) names.insert(line + ".wav");
    return names;
}

TEST(SoundGenerator, TwoRunsWriteIdenticalFiles) {
    ScratchFolder first, second;
    ASSERT_EQ(RunGenerator(first.Path()), 0);
    ASSERT_EQ(RunGenerator(second.Path() + "/nested"), 0) << "the generator makes the folder it is given";
    std::map<std::string, Bytes> a = FilesIn(first.Path()), b = FilesIn(second.Path() + "/nested");
    // Equal sizes plus every name of a found in b make the two name sets equal, so b needs no loop
    // of its own.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        EXPECT_TRUE(bytes == b.at(name)) << name << " differs between runs";
    }
}

TEST(SoundGenerator, WritesExactlyTheClipsItListsAndTheGameExpects) {
    ScratchFolder scratch;
    // The clips go into a subfolder because ListedClips writes list.txt into the scratch folder
    // itself, and that must not count as a clip.
    ASSERT_EQ(RunGenerator(scratch / "out"), 0);
    std::set<std::string> written;
    for (const auto& [name, bytes] : FilesIn(scratch / "out")) written.insert(name);
    EXPECT_EQ(written, ListedClips(scratch));
    for (const ExpectedClip& clip : ExpectedClips())
        EXPECT_TRUE(written.count(clip.name + ".wav")) << clip.name;
}

TEST(SoundGenerator, RefusesAMissingFolderArgument) { EXPECT_NE(RunGenerator(""), 0); }

}  // namespace
