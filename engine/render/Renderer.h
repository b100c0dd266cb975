// What draws a frame. Headless runs use the null renderer; the window build
// puts the OpenGL renderer behind the same interface.
#pragma once

#include <cstdint>

namespace engine {

class World;

struct RenderStats {
    std::int64_t drawCalls = 0;
    std::int64_t triangles = 0;
    double frameMilliseconds = 0.0;
};

class Renderer {
   public:
    virtual ~Renderer() = default;
    virtual void Draw(World& world) = 0;
    virtual RenderStats Stats() const = 0;
};

class NullRenderer : public Renderer {
   public:
    void Draw(World&) override {}
    RenderStats Stats() const override { return {}; }
};

}  // namespace engine
