// A copy of the game's shipped assets for a test that spoils one part of them:
// every folder of assets/ linked into `target`, but those named in `except`,
// which the test writes itself. A folder added to the assets later is linked
// too, so such a test never starts the game on content that lacks it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fftest {

inline const std::string kShippedAssetFolder = std::string(FF_SOURCE_DIR) + "/assets";

inline void LinkShippedAssets(const std::string& target,
                              std::initializer_list<std::string_view> except = {}) {
    namespace fs = std::filesystem;
    fs::create_directories(target);
    for (const fs::directory_entry& entry : fs::directory_iterator(kShippedAssetFolder)) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        if (std::find(except.begin(), except.end(), name) != except.end()) continue;
        fs::create_directory_symlink(entry.path(), fs::path(target) / name);
    }
}

}  // namespace fftest
