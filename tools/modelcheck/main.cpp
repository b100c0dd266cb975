// modelcheck: the art kit's checker.
//   modelcheck [FOLDER]   loads every *.model file of FOLDER (the game's
//                         assets/models by default) and prints one line per
//                         model: name, part count, triangle count (what one
//                         copy costs to draw), rest bounds and the footprint
//                         on the ground (x and z), in metres.
// Any bad file is reported with its error and the exit code is 1, so the
// checker can guard a commit or a build step. Wrong arguments exit 2.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelData.h"

namespace {

constexpr int kUsageError = 2;

void PrintModel(const engine::ModelData& model) {
    std::printf(
        "%-28s %3zu parts %5zu triangles  min (%6.2f %6.2f %6.2f)  max (%6.2f %6.2f %6.2f)  footprint x "
        "%.2f..%.2f z %.2f..%.2f\n",
        model.name.c_str(), model.parts.size(), engine::BakeModel(model).TriangleCount(), model.boundsMin.x, model.boundsMin.y, model.boundsMin.z,
        model.boundsMax.x, model.boundsMax.y, model.boundsMax.z, model.footprintMin.x, model.footprintMax.x,
        model.footprintMin.z, model.footprintMax.z);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: modelcheck [FOLDER]\nchecks every *.model file of FOLDER (default %s)\n",
                     FF_SOURCE_DIR "/assets/models");
        return kUsageError;
    }
    std::string folder = argc == 2 ? argv[1] : FF_SOURCE_DIR "/assets/models";
    engine::Log::SetConsoleEcho(false);  // errors are printed below, once
    engine::ModelLibrary library;
    std::vector<std::string> errors;
    bool ok = library.LoadFolder(folder, errors);
    for (const engine::ModelData& model : library.All()) PrintModel(model);
    for (const std::string& error : errors) std::fprintf(stderr, "error: %s\n", error.c_str());
    std::printf("%zu models, %zu errors\n", library.Count(), errors.size());
    return ok ? 0 : 1;
}
