// A fresh folder under the system's temporary folder for one test, removed
// again afterwards: the one way every test area gets a place to write files.
// Its name starts with the running test's suite ("ff-SaveFilesTest-a1B2c3"),
// so a folder left behind by a crashed run says which test made it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fftest {

class ScratchFolder {
   public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / (Prefix() + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
        else
            ADD_FAILURE() << "cannot make a scratch folder like " << pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // Writes text as the whole of the named file in the folder; gives back its path.
    std::string Write(const std::string& name, std::string_view text) const {
        const std::string path = *this / name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

   private:
    // "ff-" and the running test's suite, with the slash of a parameterised one made safe.
    static std::string Prefix() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string prefix = test ? std::string("ff-") + test->test_suite_name() : std::string("ff");
        for (char& c : prefix)
            if (c == '/') c = '_';
        return prefix;
    }

    std::string path_;
};

}  // namespace fftest
