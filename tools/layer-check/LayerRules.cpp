// Walks the game's folders and compares each quoted include against the rule.
#include "LayerRules.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace layers {

namespace {

// CheckTree visits the folder of each layer, reads its source files line by line, and hands every
// quoted include to CheckInclude, which adds any violation to one shared list. A folder's rank is
// its index in kLayers, which runs from the lowest layer to the highest, and a file may include
// its own rank or lower. Names that are not layers get -1. Includes that pass this test are then
// held against the engine's own rules.
int RankOf(const std::string& folder) {
    auto found = std::find(kLayers.begin(), kLayers.end(), folder);
    return found == kLayers.end() ? -1 : static_cast<int>(found - kLayers.begin());
}

std::string Below(int rank) {
    std::string list;
    for (int i = 0; i < rank; ++i) list += (i ? ", " : "") + kLayers[static_cast<std::size_t>(i)];
    return list.empty() ? "nothing of the game" : list;
}

// Without a slash, find returns npos and the whole path comes back, so a bare "Engine.h" is not
// taken for a layer.
std::string FirstFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// Matches whole folder names only: "engine/scene" covers "engine/scene/World.h" but not
// "engine/scenes/World.h".
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0 &&
           (text.size() == prefix.size() || text[prefix.size()] == '/');
}

void CheckInclude(const std::string& file, int line, const std::string& target, std::vector<Violation>& out) {
    const std::string from = FirstFolder(file), to = FirstFolder(target);
    const int fromRank = RankOf(from), toRank = RankOf(to);
    // An unknown target has rank -1, which is never above the file's own, so bare names and
    // outside libraries pass here.
    if (toRank > fromRank) {
        out.push_back(
            {file, line,
             "includes \"" + target + "\", but " + from + "/ may include only " + Below(fromRank) +
                 " and itself (the layers below it); reach upward through a face in common/ or a signal"});
        // An upward include is reported once, without the engine rules adding to it.
        return;
    }
    for (const EngineRule& rule : kEngineRules)
        if (StartsWith(file, rule.from) && StartsWith(target, rule.to))
            out.push_back({file, line,
                           "includes \"" + target + "\", but " + rule.from + "/ never includes " + rule.to +
                               "/: " + rule.why});
}

void CheckFile(const std::filesystem::path& root, const std::filesystem::path& path,
               std::vector<Violation>& out) {
    // Angle-bracket includes do not match. The backslash before the last quote keeps the raw
    // string from ending there; the pattern still matches a plain quote.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    // generic_string() gives forward slashes on every platform, which the folder comparisons rely
    // on.
    const std::string file = std::filesystem::relative(path, root).generic_string();
    std::ifstream in(path);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (std::regex_search(text, match, include)) CheckInclude(file, line, match[1].str(), out);
    }
}

bool IsSource(const std::filesystem::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".inl";
}

}  // namespace

std::vector<Violation> CheckTree(const std::filesystem::path& root) {
    std::vector<Violation> out;
    for (const std::string& layer : kLayers) {
        const std::filesystem::path folder = root / layer;
        // A layer without a folder is skipped, since the iterator below would throw on a missing
        // path.
        if (!std::filesystem::is_directory(folder)) continue;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
        std::sort(files.begin(), files.end());  // the same report on every file system
        for (const auto& file : files) CheckFile(root, file, out);
    }
    return out;
}

}  // namespace layers
