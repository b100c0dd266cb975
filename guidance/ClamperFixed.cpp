// Holding a world rotation.
#include "guidance/ClamperFixed.h"

#include "engine/scene/Transform.h"

namespace ff {

void ClamperFixed::Start() { Clamper = transform().Rotation(); }

void ClamperFixed::LateUpdate() { transform().SetRotation(Clamper); }

}  // namespace ff
