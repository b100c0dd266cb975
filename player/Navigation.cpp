// The walk sequence: start the agent, watch for cancels, stop on arrival.
#include "player/Navigation.h"

#include "common/AnimatorParams.h"
#include "common/ToolModes.h"
#include "engine/core/RunStatics.h"

namespace ff {

// Walks the farmer to a target as a sequence that checks once per frame, reporting through static
// flags that callers poll. MoveTo starts HedefeYuru, which enables the agent and raises isWalking
// until arrival or a cancel; yeterinceYakin turns true only on arrival. PlayerController reads
// isWalking so that its no-input branch leaves the running animation alone during a walk.
Navigation* Navigation::instance = nullptr;
bool Navigation::yeterinceYakin = false;
bool Navigation::isWalking = false;
float Navigation::kalanMesafe = 2.0f;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    Navigation::instance = nullptr;
    Navigation::yeterinceYakin = false;
    Navigation::isWalking = false;
    Navigation::kalanMesafe = 2.0f;
});
}  // namespace

namespace {

constexpr FarmMode kGhostModes[] = {FarmMode::Building, FarmMode::TilledLand};

// Where the ghost of the enabled placement mode stands as a walk begins (the
// tilled-land ghost when both modes are on).
glm::vec3 RememberedGhost() {
    glm::vec3 ghost(0.0f);
    for (FarmMode mode : kGhostModes)
        if (ToolModes::IsOn(mode)) ghost = ToolModes::GhostPosition(mode);
    return ghost;
}

bool GhostMoved(FarmMode mode, glm::vec3 remembered) {
    if (!ToolModes::IsOn(mode)) return false;
    glm::vec3 delta = ToolModes::GhostPosition(mode) - remembered;
    // Compares squared length, so a shift of about 0.00001 units already counts as moved.
    return glm::dot(delta, delta) >= 1e-10f;
}

}  // namespace

void Navigation::Awake() { instance = this; }

void Navigation::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Navigation::MoveTo(engine::ObjectHandle Target) { StartSequence(HedefeYuru(Target)); }

void Navigation::Stop() {
    // A stopped walk never reaches its own cleanup, so the agent, animation and isWalking are
    // reset here.
    StopAllSequences();
    if (engine::NavMeshAgent* agent = OyuncuAgent.Get()) agent->SetEnabled(false);
    SetRunning(false);
    isWalking = false;
}

void Navigation::SetRunning(bool running) {
    if (animator) animator->SetBool(kAnimIsRunning, running);
}

bool Navigation::Cancelled(glm::vec3 ghost) const {
    if (engine::Joystick* stick = joystick.Get(); stick && stick->Moved()) return true;
    return GhostMoved(FarmMode::Building, ghost) || GhostMoved(FarmMode::TilledLand, ghost);
}

engine::Sequence Navigation::HedefeYuru(engine::ObjectHandle Target) {
    // Cleared before the early return, so a caller polling after a failed start does not read the
    // previous walk's arrival.
    yeterinceYakin = false;
    engine::GameObject* target = Target.Get();
    engine::NavMeshAgent* agent = OyuncuAgent.Get();
    if (!target || !agent) co_return;
    agent->SetEnabled(true);
    SetRunning(true);
    isWalking = true;
    agent->SetDestination(target->transform().Position());
    const glm::vec3 ghost = RememberedGhost();
    // The first pass skips the cancel check but not the distance check: a farmer already within
    // kalanMesafe arrives without waiting a frame.
    for (bool first = true;; first = false) {
        // Looked up again on each pass, because either object may be destroyed while the sequence
        // waits.
        target = Target.Get();
        agent = OyuncuAgent.Get();
        if (!target || !agent || (!first && Cancelled(ghost))) {
            if (agent) agent->SetEnabled(false);
            SetRunning(false);
            isWalking = false;
            co_return;
        }
        if (glm::distance(agent->transform().Position(), target->transform().Position()) <= kalanMesafe)
            break;
        co_await engine::NextFrame();
    }
    // The running animation is left on here; PlayerController::FixedUpdate clears it on its next
    // step without input.
    yeterinceYakin = true;
    agent->SetEnabled(false);
    isWalking = false;
}

}  // namespace ff
