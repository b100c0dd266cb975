// A fresh folder under the system's temporary folder for one test, removed
// again afterwards. Shared by the test areas that write files.
#pragma once

#include <filesystem>
#include <string>

#include <stdlib.h>

namespace fftest {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "ff") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace fftest
