// The walk sequence: start the agent, watch for cancels, stop on arrival.
#include "player/Navigation.h"

#include "buildings/BuildingKoy.h"
#include "farming/TilledLandKoy.h"

namespace ff {

Navigation* Navigation::instance = nullptr;
bool Navigation::yeterinceYakin = false;
bool Navigation::isWalking = false;
float Navigation::kalanMesafe = 2.0f;

namespace {

glm::vec3 GhostOf(engine::Component* mode, engine::ObjectHandle ghost) {
    engine::GameObject* object = ghost.Get();
    return mode && mode->Enabled() && object ? object->transform().Position() : glm::vec3(0.0f);
}

bool GhostMoved(engine::Component* mode, engine::ObjectHandle ghost, glm::vec3 remembered) {
    if (!mode || !mode->Enabled()) return false;
    glm::vec3 delta = GhostOf(mode, ghost) - remembered;
    return glm::dot(delta, delta) >= 1e-10f;
}

glm::vec3 RememberedGhost() {
    glm::vec3 ghost(0.0f);
    if (BuildingKoy* b = BuildingKoy::Instance; b && b->Enabled()) ghost = GhostOf(b, b->gecici);
    if (TilledLandKoy* t = TilledLandKoy::Instance; t && t->Enabled()) ghost = GhostOf(t, t->gecici);
    return ghost;
}

}  // namespace

void Navigation::Awake() { instance = this; }

void Navigation::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Navigation::MoveTo(engine::ObjectHandle Target) { StartSequence(HedefeYuru(Target)); }

void Navigation::SetRunning(bool running) {
    if (animator) animator->SetBool("IsRunning", running);
}

bool Navigation::Cancelled(glm::vec3 ghost) const {
    if (engine::Joystick* stick = joystick.Get(); stick && (stick->Horizontal() != 0.0f || stick->Vertical() != 0.0f))
        return true;
    BuildingKoy* b = BuildingKoy::Instance;
    TilledLandKoy* t = TilledLandKoy::Instance;
    return (b && GhostMoved(b, b->gecici, ghost)) || (t && GhostMoved(t, t->gecici, ghost));
}

engine::Sequence Navigation::HedefeYuru(engine::ObjectHandle Target) {
    yeterinceYakin = false;
    engine::GameObject* target = Target.Get();
    engine::NavMeshAgent* agent = OyuncuAgent.Get();
    if (!target || !agent) co_return;
    agent->SetEnabled(true);
    SetRunning(true);
    isWalking = true;
    agent->SetDestination(target->transform().Position());
    const glm::vec3 ghost = RememberedGhost();
    for (bool first = true;; first = false) {
        target = Target.Get();
        agent = OyuncuAgent.Get();
        if (!target || !agent || (!first && Cancelled(ghost))) {
            if (agent) agent->SetEnabled(false);
            SetRunning(false);
            isWalking = false;
            co_return;
        }
        if (glm::distance(agent->transform().Position(), target->transform().Position()) <= kalanMesafe) break;
        co_await engine::NextFrame();
    }
    yeterinceYakin = true;
    agent->SetEnabled(false);
    isWalking = false;
}

}  // namespace ff
