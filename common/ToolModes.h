// The farm modes the tool buttons switch on and off, and the ghosts they place.
//
// A mode keeper (the sickle's harvest mode, the hoe's tilled-land mode, the
// building placement mode) is a component on the scene's script object that is
// enabled while its mode is on. Keepers live in farming/ and buildings/, above
// the farmer's buttons and walk-to-target in player/, so each keeper publishes
// itself here when it wakes: the buttons switch modes and the walk watches the
// ghosts without knowing the keepers' classes.
//
//   class Harvest : public ModeKeeperOf<Harvest, FarmMode::Harvest> { ... };
//   ToolModes::Switch(FarmMode::Harvest, true);
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/Component.h"

namespace ff {

enum class FarmMode { Harvest, TilledLand, Building };
constexpr int kFarmModeCount = 3;

class ModeKeeper : public engine::Component {
   public:
    engine::ObjectHandle gecici;  // the ghost being placed; none for a mode without one

    FarmMode Mode() const { return mode_; }

    void Awake() override;
    void OnDestroy() override;

   protected:
    explicit ModeKeeper(FarmMode mode) : mode_(mode) {}

   private:
    FarmMode mode_;
};

// A keeper that also publishes itself in its own class's static field, under
// the name the rest of the game knows it by (Harvest::instance, ...).
template <class Self, FarmMode kMode>
class ModeKeeperOf : public ModeKeeper {
   public:
    static inline Self* instance = nullptr;

    ModeKeeperOf() : ModeKeeper(kMode) {}

    void Awake() override {
        [[maybe_unused]] static const bool registered = engine::RunStatics::Add([] { instance = nullptr; });
        ModeKeeper::Awake();
        instance = static_cast<Self*>(this);
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
        ModeKeeper::OnDestroy();
    }
};

struct ToolModes {
    // The keeper of a mode in the running scene, or null.
    static ModeKeeper* Keeper(FarmMode mode);
    // Switches a mode on or off; a scene without that mode's keeper ignores it.
    static void Switch(FarmMode mode, bool on);
    static bool IsOn(FarmMode mode);
    // Where the mode's ghost stands while the mode is on and has one; the origin otherwise.
    static glm::vec3 GhostPosition(FarmMode mode);

    static void Publish(ModeKeeper& keeper);
    static void Withdraw(const ModeKeeper& keeper);
    static void Reset();  // a new run starts with no keepers

   private:
    static std::array<ModeKeeper*, kFarmModeCount> keepers_;
};

}  // namespace ff
