// Procedural limb motion and held objects riding on posed parts.
#include "engine/render/CharacterPose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

bool Has(std::string_view text, std::string_view word) {
    auto it = std::search(text.begin(), text.end(), word.begin(), word.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return it != text.end();
}

constexpr std::string_view kLimbRoles[] = {"armL", "armR", "legL", "legR", "head", "body", "door"};

// A door (or a gate's leaf) swings about its hinge: open over its clip, held
// open, closed again over its clip, and shut in any other.
constexpr float kDoorOpenDegrees = -100.0f;
float DoorTurn(std::string_view clip, float through) {
    if (clip == "DoorOpen") return kDoorOpenDegrees * through;
    if (clip == "DoorOpened") return kDoorOpenDegrees;
    if (clip == "DoorClose") return kDoorOpenDegrees * (1.0f - through);
    return 0.0f;
}

// Asleep, the whole figure lies on its back, face up, along its own z: the
// head toward -z, its middle over its origin and its back at a bed's height.
constexpr float kSleepHeight = 0.75f;  // metres over the origin
constexpr float kSleepLength = 1.8f;   // a character's height, from its feet at the origin
glm::mat4 WholeBodyPose(const PoseClock& clock) {
    if (!Has(clock.clip, "sleep")) return glm::mat4(1.0f);
    glm::mat4 lift = glm::translate(glm::mat4(1.0f), {0.0f, kSleepHeight, kSleepLength * 0.5f});
    return glm::rotate(lift, glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
}

glm::mat4 PosedLocal(const ModelPart& part, const PoseClock& clock) {
    glm::mat4 local = PartLocalTransform(part);
    if (part.role.empty()) return local;
    return local * glm::mat4_cast(EulerToQuat(LimbPose(part.role, clock)));
}

}  // namespace

PoseClock PoseClockOf(const GameObject& object) {
    PoseClock clock;
    clock.seconds = static_cast<float>(std::fmod(Time::SinceStart(), 1000.0));
    if (const Animator* animator = object.GetComponent<Animator>()) {
        clock.clip = animator->CurrentClip();
        clock.through = animator->NormalizedTime();
    }
    return clock;
}

glm::vec3 LimbPose(std::string_view role, const PoseClock& clock) {
    std::string_view clip = clock.clip;
    if (role == "door") return {0.0f, DoorTurn(clip, clock.through), 0.0f};
    float t = clock.seconds, u = clock.through;
    float swing = std::sin(t * 10.0f);
    bool left = !role.empty() && role.back() == 'L';
    bool arm = role.rfind("arm", 0) == 0, leg = role.rfind("leg", 0) == 0;
    if (Has(clip, "shamble")) {  // a dragging walk, both arms held straight out in front
        if (leg) return {(left ? 22.0f : -22.0f) * std::sin(t * 5.0f), 0, 0};
        if (arm) return {-85.0f + (left ? 6.0f : -6.0f) * std::sin(t * 5.0f), 0, 0};
        if (role == "head") return {10.0f, 0, 8.0f * std::sin(t * 2.5f)};
        return {};
    }
    if (Has(clip, "swipe")) {  // both arms raised, then brought down on what is in front
        if (arm) return {-150.0f + 110.0f * std::sin(u * 3.14159f), 0, 0};
        return role == "body" ? glm::vec3(15.0f * std::sin(u * 3.14159f), 0, 0) : glm::vec3(0);
    }
    if (Has(clip, "feed")) {  // bent over the fallen farmer, the head dipping
        if (role == "body") return {40.0f, 0, 0};
        if (role == "head") return {20.0f + 15.0f * std::sin(t * 7.0f), 0, 0};
        if (arm) return {-70.0f, 0, 0};
        return {};
    }
    if (Has(clip, "run") || Has(clip, "walk")) {
        if (leg) return {(left ? 35.0f : -35.0f) * swing, 0, 0};
        if (arm) return {(left ? -30.0f : 30.0f) * swing, 0, 0};
        return {};
    }
    if (Has(clip, "death") || Has(clip, "die"))
        return role == "body" ? glm::vec3(-85.0f * std::min(u * 2.0f, 1.0f), 0, 0) : glm::vec3(0);
    if (Has(clip, "sleep")) return {};  // the whole figure lies down (WholeBodyPose), limbs at rest
    if (Has(clip, "hurt"))
        return role == "body" ? glm::vec3(12.0f * std::sin(u * 3.14159f), 0, 0) : glm::vec3(0);
    if (Has(clip, "wave"))
        return role == "armR" ? glm::vec3(-150.0f, 0, 25.0f * std::sin(t * 8.0f)) : glm::vec3(0);
    if (Has(clip, "talk")) {  // nods along, and the hands go with the words
        if (role == "head") return {8.0f * std::sin(t * 9.0f), 0, 0};
        if (role == "armL") return {-22.0f - 14.0f * std::sin(t * 3.3f), 0, 0};
        if (role == "armR") return {-10.0f - 8.0f * std::sin(t * 2.7f + 1.0f), 0, 0};
        return {};
    }
    if (Has(clip, "plant") || Has(clip, "pick"))
        return arm ? glm::vec3(-60.0f * std::sin(u * 3.14159f), 0, 0) : glm::vec3(0);
    if (Has(clip, "spin"))
        return role == "body" ? glm::vec3(0, 360.0f * u, 0)
                              : (arm ? glm::vec3(0, 0, left ? 80.0f : -80.0f) : glm::vec3(0));
    if (Has(clip, "dash"))
        return role == "body" ? glm::vec3(25.0f, 0, 0)
                              : (role == "armR" ? glm::vec3(-90.0f, 0, 0) : glm::vec3(0));
    if (Has(clip, "peck")) {  // a bird: the body tips forward and the head stabs down, twice a second
        float stab = std::max(0.0f, std::sin(t * 12.5f));
        if (role == "body") return {25.0f + 10.0f * stab, 0, 0};
        if (role == "head") return {35.0f + 35.0f * stab, 0, 0};
        if (leg) return {-25.0f - 10.0f * stab, 0, 0};  // the feet stay on the ground
        return {};
    }
    if (Has(clip, "graze")) {  // head down in the grass, chewing
        if (role == "head") return {60.0f + 6.0f * std::sin(t * 6.0f), 0, 0};
        return {};
    }
    if (Has(clip, "look")) return role == "head" ? glm::vec3(0, 40.0f * std::sin(t * 1.7f), 0) : glm::vec3(0);
    if (Has(clip, "idle")) return role == "body" ? glm::vec3(2.0f * std::sin(t * 2.0f), 0, 0) : glm::vec3(0);
    // Every other clip is a tool swing or an attack: the right arm lifts, then strikes.
    if (role == "armR")
        return {u < 0.6f ? -150.0f * (u / 0.6f) : -150.0f + 190.0f * ((u - 0.6f) / 0.4f), 0, 0};
    return {};
}

bool HasLimbs(const ModelData& model) {
    return std::any_of(model.parts.begin(), model.parts.end(), [](const ModelPart& part) {
        return std::find(std::begin(kLimbRoles), std::end(kLimbRoles), part.role) != std::end(kLimbRoles);
    });
}

glm::mat4 PosedBody(const PoseClock& clock, const glm::mat4& objectMatrix) {
    return objectMatrix * WholeBodyPose(clock);
}

// A part's place in its group's head: the identity for the head itself, else
// its parent's place times its own rest transform (no pose: it has no role).
std::vector<PoseGroup> BakePoseGroups(const ModelData& model) {
    const std::size_t count = model.parts.size();
    std::vector<int> groupOf(count, 0);  // index into the groups; 0 is the body's
    std::vector<glm::mat4> inHead(count, glm::mat4(1.0f));
    std::vector<PoseGroup> groups(1);  // the body's, dropped below when empty
    for (std::size_t i = 0; i < count; ++i) {
        const ModelPart& part = model.parts[i];
        const int parent = part.parent;  // parents come before their children
        if (!part.role.empty()) {
            groupOf[i] = static_cast<int>(groups.size());
            groups.push_back({static_cast<int>(i), {}});
        } else {
            const glm::mat4 local = PartLocalTransform(part);
            groupOf[i] = parent >= 0 ? groupOf[static_cast<std::size_t>(parent)] : 0;
            inHead[i] = parent >= 0 ? inHead[static_cast<std::size_t>(parent)] * local : local;
        }
        AppendPrimitive(groups[static_cast<std::size_t>(groupOf[i])].mesh, part.shape, part.size, inHead[i],
                        part.color, part.sides, part.rings);
    }
    if (groups.front().mesh.vertices.empty()) groups.erase(groups.begin());
    return groups;
}

void PoseParts(const ModelData& model, const PoseClock& clock, const glm::mat4& objectMatrix,
               std::vector<glm::mat4>& out) {
    out.resize(model.parts.size());
    const glm::mat4 body = PosedBody(clock, objectMatrix);
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        const glm::mat4& parent = part.parent >= 0 ? out[static_cast<std::size_t>(part.parent)] : body;
        out[i] = parent * PosedLocal(part, clock);
    }
}

glm::mat4 PosedPartTransform(const ModelData& model, int partIndex, const PoseClock& clock) {
    if (partIndex < 0 || partIndex >= static_cast<int>(model.parts.size())) return glm::mat4(1.0f);
    const ModelPart& part = model.parts[static_cast<std::size_t>(partIndex)];
    glm::mat4 local = PosedLocal(part, clock);
    return (part.parent >= 0 ? PosedPartTransform(model, part.parent, clock) : WholeBodyPose(clock)) * local;
}

int FindPartWithRole(const ModelData& model, std::string_view role) {
    for (std::size_t i = 0; i < model.parts.size(); ++i)
        if (model.parts[i].role == role) return static_cast<int>(i);
    return -1;
}

bool AttachedWorldMatrix(const MeshRenderer& renderer, const ModelLibrary& models, glm::mat4& out) {
    if (renderer.attachTo.empty()) return false;
    const Transform* parent = renderer.transform().Parent();
    const MeshRenderer* holder = parent ? parent->gameObject().GetComponent<MeshRenderer>() : nullptr;
    const ModelData* model = holder ? models.Find(holder->model) : nullptr;
    int part = model ? FindPartWithRole(*model, renderer.attachTo) : -1;
    if (part < 0) return false;
    glm::mat4 posed = PosedPartTransform(*model, part, PoseClockOf(parent->gameObject()));
    out = parent->LocalToWorld() * posed * renderer.transform().LocalMatrix();
    return true;
}

}  // namespace engine
