// The selection state, cleared at the start of every run.
#include "common/Selection.h"

#include "engine/core/RunStatics.h"

namespace ff {

glm::vec3 Selection::SecilenYer{0.0f};
engine::ObjectHandle Selection::SelectedObject;
engine::ObjectHandle Selection::geciciCanvas;
engine::ObjectHandle Selection::TheGhost;
std::uint32_t Selection::WorldPresses = 0;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    Selection::SecilenYer = glm::vec3(0.0f);
    Selection::SelectedObject = {};
    Selection::geciciCanvas = {};
    Selection::TheGhost = {};
    Selection::WorldPresses = 0;
});
}  // namespace

}  // namespace ff
