// Registries of what the renderer draws, kept by the components themselves so
// the renderer never searches the world.
#include "engine/render/MeshRenderer.h"

namespace engine {

RegisteredList<MeshRenderer>& MeshRenderer::All() {
    static RegisteredList<MeshRenderer> all;
    return all;
}
void MeshRenderer::OnEnable() { All().Register(this); }
void MeshRenderer::OnDisable() { All().Unregister(this); }

RegisteredList<Light>& Light::All() {
    static RegisteredList<Light> all;
    return all;
}
void Light::OnEnable() { All().Register(this); }
void Light::OnDisable() { All().Unregister(this); }

}  // namespace engine
