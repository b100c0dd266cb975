// The published mode keepers and the switches over them.
#include "common/ToolModes.h"

#include "engine/core/RunStatics.h"
#include "engine/scene/GameObject.h"

namespace ff {

// Holds one pointer per farm mode to its published keeper, so callers can switch a mode or find
// its ghost by FarmMode alone; a keeper fills its slot in Awake and gives it up in OnDestroy, and
// an empty slot reads as a mode that is off.
std::array<ModeKeeper*, kFarmModeCount> ToolModes::keepers_{};

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add(&ToolModes::Reset);
}  // namespace

namespace {
std::size_t IndexOf(FarmMode mode) { return static_cast<std::size_t>(mode); }
}  // namespace

void ModeKeeper::Awake() { ToolModes::Publish(*this); }
void ModeKeeper::OnDestroy() { ToolModes::Withdraw(*this); }

ModeKeeper* ToolModes::Keeper(FarmMode mode) { return keepers_[IndexOf(mode)]; }

void ToolModes::Switch(FarmMode mode, bool on) {
    if (ModeKeeper* keeper = Keeper(mode)) keeper->SetEnabled(on);
}

bool ToolModes::IsOn(FarmMode mode) {
    ModeKeeper* keeper = Keeper(mode);
    return keeper && keeper->Enabled();
}

glm::vec3 ToolModes::GhostPosition(FarmMode mode) {
    if (!IsOn(mode)) return glm::vec3(0.0f);
    engine::GameObject* ghost = Keeper(mode)->gecici.Get();
    return ghost ? ghost->transform().Position() : glm::vec3(0.0f);
}

void ToolModes::Publish(ModeKeeper& keeper) { keepers_[IndexOf(keeper.Mode())] = &keeper; }

void ToolModes::Withdraw(const ModeKeeper& keeper) {
    ModeKeeper*& slot = keepers_[IndexOf(keeper.Mode())];
    // If another keeper of the same mode has published itself since, the slot belongs to that one
    // and must survive the older keeper's destruction.
    if (slot == &keeper) slot = nullptr;
}

void ToolModes::Reset() { keepers_.fill(nullptr); }

}  // namespace ff
