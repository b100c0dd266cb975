// How characters move: the procedural limb motion for the clip an object's
// animator plays, and where something held rides on a posed part (a tool in
// the farmer's hand follows the swing of the arm). Pure CPU work, shared by
// the renderer and the tests.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelData.h"

namespace engine {

class GameObject;
class MeshRenderer;

// Where a character is in its motion: the clip, seconds since start (steady
// cycles like running) and 0..1 through the clip (one-off motions like a swing).
struct PoseClock {
    std::string_view clip = "Idle";
    float seconds = 0.0f;
    float through = 0.0f;
};

// The clock of the object's animator; "Idle" when it has none.
PoseClock PoseClockOf(const GameObject& object);

// Extra rotation (Euler degrees) of a part with this role for the clock.
glm::vec3 LimbPose(std::string_view role, const PoseClock& clock);

// True when the model has parts the pose moves (arms, legs, head, body).
bool HasLimbs(const ModelData& model);

// Every part's posed matrix: `objectMatrix` times its chain of posed parents.
// `out` is resized to the part count and reused between calls.
void PoseParts(const ModelData& model, const PoseClock& clock, const glm::mat4& objectMatrix,
               std::vector<glm::mat4>& out);

// The matrix the parts without a parent hang from: the object's, times the
// whole-body pose of the clip (lying down asleep).
glm::mat4 PosedBody(const PoseClock& clock, const glm::mat4& objectMatrix);

// Parts that move as one piece: a part with a role heads a group of itself and
// every part under it that has none, which keep their rest place on it; the
// parts under no role at all ride on the body. A group baked into one mesh in
// its head's space and drawn with the head's posed matrix shows exactly what
// its parts drawn one by one would, in one draw instead of one per part.
struct PoseGroup {
    int head = -1;  // the part whose posed matrix it is drawn with; -1: PosedBody
    MeshData mesh;  // its parts, in part order
};
// The body's group first (when it has parts), then one per part with a role, in part order.
std::vector<PoseGroup> BakePoseGroups(const ModelData& model);

// One part's posed matrix in model space; identity for an index out of range.
glm::mat4 PosedPartTransform(const ModelData& model, int partIndex, const PoseClock& clock);

// The first part with this role; -1 when there is none.
int FindPartWithRole(const ModelData& model, std::string_view role);

// The world matrix of a renderer whose `attachTo` names a part role of its
// parent object's model: its own local transform taken from that posed part.
// False when it is not attached, or its parent shows no model with that role;
// the renderer then uses the object's plain world matrix.
bool AttachedWorldMatrix(const MeshRenderer& renderer, const ModelLibrary& models, glm::mat4& out);

}  // namespace engine
