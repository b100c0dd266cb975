// The OpenGL renderer: the 3D pass (every MeshRenderer in view, instanced by
// model, lit by the scene's sun, with blob shadows; characters with an animator get
// procedural limb motion, a draw for each group of parts that move as one; then particles and trail ribbons, translucent) and
// then the UI pass (UiPainter's draw lists).
// Needs a current OpenGL 3.3 core (or ES 3.0) context.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/GlShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelData.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer;
class TrailRenderer;
class UiPainter;

class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;

    bool Init(const ModelLibrary& models, UiPainter* ui, gl::ShaderDialect dialect, std::string& error);
    void SetViewport(int framebufferWidth, int framebufferHeight);
    void Draw(World& world) override;
    // A picture of a model (item pictures): drawn once into a texture, 3/4 view, transparent background.
    unsigned RenderIcon(const std::string& model, int pixels = 128);
    RenderStats Stats() const override { return stats_; }

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0;
        int vertexCount = 0;
    };
    struct Instance {
        glm::mat4 model;
        glm::vec4 tint;
    };
    struct Batch {
        const GpuMesh* mesh = nullptr;
        std::vector<Instance> instances;
    };
    struct ModelMeshes {
        GpuMesh whole;                // all parts at rest
        std::vector<GpuMesh> groups;  // the parts that move as one, each in its head's space (animated models)
        std::vector<int> heads;       // each group's head part; -1: the body
        bool animated = false;        // has limbs to move
    };

    GpuMesh Upload(const MeshData& mesh);
    void Reupload(GpuMesh& gpu, const MeshData& mesh);  // a mesh that changes every frame
    const ModelMeshes* MeshesFor(const std::string& name);
    bool InView(const ModelData& model, const glm::mat4& matrix, bool animated) const;
    void Collect();
    void CollectAnimated(const MeshRenderer& renderer, const ModelData& model, const ModelMeshes& meshes,
                         const glm::mat4& objectMatrix, const glm::vec4& tint);
    void AddInstance(const GpuMesh* mesh, const glm::mat4& matrix, const glm::vec4& tint, bool translucent = false);
    void CollectParticles();
    void CollectTrails();
    void AppendRibbon(const TrailRenderer& trail, double now);
    void AddShadow(const ModelData& model, const glm::mat4& objectMatrix);
    void DrawBatches(std::vector<Batch>& batches);

    const ModelLibrary* models_ = nullptr;
    UiPainter* ui_ = nullptr;
    unsigned sceneProgram_ = 0;
    unsigned instanceVbo_ = 0;
    GpuMesh shadowDisc_;
    GpuMesh particleBall_;            // one particle, instanced at each particle's place and size
    GpuMesh trailMesh_;               // every trail's ribbon, rebuilt each frame
    MeshData trailScratch_;           // reused, so a swing allocates nothing once warm
    std::unordered_map<std::string, ModelMeshes> meshes_;
    // Opaque instances are drawn with their back faces culled; a mirrored one
    // (a matrix of negative determinant) winds the other way, so it has batches of its own.
    std::vector<Batch> opaque_, mirrored_, translucent_;
    std::unordered_map<const GpuMesh*, std::size_t> opaqueIndex_, mirroredIndex_,
        translucentIndex_;  // mesh → its batch
    std::vector<glm::mat4> partScratch_;
    ViewFrustum frustum_;                         // this frame's view; models wholly outside it are not drawn
    static constexpr float kPoseReach = 1.5f;     // how far past its rest bounds a posed character may reach
    static constexpr float kShadowShare = 0.45f;  // a blob shadow's radius, of the model's width
    int width_ = 1280, height_ = 720;
    RenderStats stats_;
};

}  // namespace engine
