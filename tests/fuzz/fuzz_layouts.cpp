// libFuzzer entry for the scene layouts' reader, against the game's art kit:
// every piece it takes lays out into placements of art kit models at finite
// places (without running out of memory or time); a refused text leaves the
// parts it was read into as they were and says why.
#include <cmath>

#include "scenes/SceneLayout.h"
#include "tests/fuzz/FuzzContent.h"

using fuzzkit::Check;

namespace {
const ff::ModelNames& Names() {
    static const ff::ModelNames names = [] {
        ff::ModelNames all;
        for (const engine::ModelData& model : fuzzkit::Models().All()) all.insert(model.name);
        return all;
    }();
    return names;
}

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<ff::LayoutPart> parts(1);
    parts[0].push_back(ff::FenceSquare{7.0f});
    std::string error;
    if (ff::SceneLayout::Parse(fuzzkit::Text(data, size), Names(), parts, error)) {
        for (const ff::LayoutPart& part : parts) {
            std::vector<ff::Placement> placed;
            for (const ff::LayoutPiece& piece : part) ff::Lay(placed, piece);
            for (const ff::Placement& p : placed) {
                Check(Names().count(p.model) == 1);
                Check(Finite(p.position) && Finite(p.scale) && std::isfinite(p.yaw));
            }
        }
    } else {
        Check(!error.empty() && parts.size() == 1 && parts[0].size() == 1 &&
              std::get<ff::FenceSquare>(parts[0][0]).half == 7.0f);
    }
    return 0;
}
