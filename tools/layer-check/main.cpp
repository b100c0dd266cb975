// layer-check: checks that no folder of the game includes one above it.
//
//   layer-check SOURCE_ROOT
//
// Prints one line per include that breaks the rule, "file:line: message", and
// exits 1 when there is any; 0 when the tree keeps the rule; 2 on bad arguments.
#include <filesystem>
#include <iostream>

#include "LayerRules.h"

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "usage: layer-check SOURCE_ROOT (a folder holding engine/, common/, ...)\n";
        return 2;
    }
    const auto violations = layers::CheckTree(argv[1]);
    for (const auto& v : violations) std::cerr << v.file << ':' << v.line << ": " << v.message << '\n';
    if (!violations.empty()) {
        std::cerr << violations.size() << " include(s) break the layer rule (see ARCHITECTURE.md)\n";
        return 1;
    }
    std::cout << "layer-check: every include keeps the layer rule\n";
    return 0;
}
