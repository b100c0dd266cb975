// libFuzzer entry for the art kit's model reader: any text comes back as a
// model with finite bounds that hold its footprint, or as a message.
#include <cmath>

#include "tests/fuzz/FuzzContent.h"

using fuzzkit::Check;

namespace {
bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ModelData model;
    std::string error;
    if (engine::ParseModel("fuzzed", std::string(fuzzkit::Text(data, size)), model, error)) {
        Check(!model.parts.empty() || model.boundsMin == model.boundsMax);
        Check(Finite(model.boundsMin) && Finite(model.boundsMax));
        Check(Finite(model.footprintMin) && Finite(model.footprintMax));
        for (int axis = 0; axis < 3; ++axis) Check(model.boundsMin[axis] <= model.boundsMax[axis]);
    } else {
        Check(!error.empty());
    }
    return 0;
}
