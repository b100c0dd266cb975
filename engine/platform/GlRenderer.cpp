// The 3D pass: batching by mesh, instanced draws, blob shadows, and characters
// drawn group of parts by group in the pose of their clip (engine/render/CharacterPose).
#include "engine/platform/GlRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>

#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
#include <GLES3/gl3.h>  // OpenGL ES 3.0 (in a browser: WebGL 2)
#else
#include <epoxy/gl.h>
#endif
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/platform/UiPainter.h"
#include "engine/render/Camera.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"

namespace engine {

// Turns the scene into GL draw calls. Init has to run first, since it builds the program and the
// shared buffer that each mesh's vertex array is wired to. Draw then computes the view frustum,
// lets Collect sort what is visible into opaque, mirrored and translucent batches, and issues one
// instanced call per mesh with something to show. Meshes are uploaded at a model's first use and
// kept until destruction, because batches remember them by address from frame to frame. RenderIcon
// shares the program, meshes and instance buffer but draws to a texture of its own.
GlRenderer::GlRenderer() = default;

// Needs the GL context still current. Entries remembered for unknown models hold zero names, which
// the glDelete calls ignore.
GlRenderer::~GlRenderer() {
    for (auto& [name, m] : meshes_) {
        glDeleteVertexArrays(1, &m.whole.vao);
        glDeleteBuffers(1, &m.whole.vbo);
        for (auto& p : m.groups) {
            glDeleteVertexArrays(1, &p.vao);
            glDeleteBuffers(1, &p.vbo);
        }
    }
    for (GpuMesh* m : {&shadowDisc_, &particleBall_, &trailMesh_}) {
        if (!m->vao) continue;
        glDeleteVertexArrays(1, &m->vao);
        glDeleteBuffers(1, &m->vbo);
    }
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (sceneProgram_) glDeleteProgram(sceneProgram_);
}

bool GlRenderer::Init(const ModelLibrary& models, UiPainter* ui, gl::ShaderDialect dialect, std::string& error) {
    models_ = &models;
    ui_ = ui;
    sceneProgram_ = gl::BuildProgram(gl::kSceneVertex, gl::kSceneFragment, dialect, error);
    if (!sceneProgram_) return false;
    // Must exist before the first Upload: each vertex array records this buffer's name as the
    // source of its instance attributes.
    glGenBuffers(1, &instanceVbo_);
    MeshData disc;
    ModelPart flat;
    // The disc has radius 0.5, which is why AddShadow scales it by twice the radius it wants.
    AppendPrimitive(disc, PrimitiveShape::Cylinder, {0.5f, 0.01f, 0.0f}, glm::mat4(1.0f), {0, 0, 0, 1});
    shadowDisc_ = Upload(disc);
    MeshData ball;
    AppendPrimitive(ball, PrimitiveShape::Sphere, glm::vec3(0.5f), glm::mat4(1.0f), glm::vec4(1.0f));
    particleBall_ = Upload(ball);
    // Still empty here; this only creates the vertex array and buffer that CollectTrails refills
    // through Reupload.
    trailMesh_ = Upload(trailScratch_);
    return true;
}

void GlRenderer::SetViewport(int w, int h) {
    // Clamped so that a window reported as 0 x 0 still leaves a size of at least 1 x 1.
    width_ = std::max(1, w);
    height_ = std::max(1, h);
}

// glVertexAttribPointer stores whichever array buffer is bound at the time of the call, so the
// vertex attributes are set while the mesh's buffer is bound and the instance attributes after
// switching to the shared one. Drawing later needs only the vertex array.
GlRenderer::GpuMesh GlRenderer::Upload(const MeshData& mesh) {
    GpuMesh gpu;
    gpu.vertexCount = static_cast<int>(mesh.vertices.size());
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    // Instance attributes come from the shared instance buffer, bound per draw.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Locations 3 to 6 take the four matrix columns and 7 the tint, so Instance must stay five
    // tightly packed vec4s: offsets 0, 16, 32, 48 and 64. The divisor of 1 advances them once per
    // instance instead of once per vertex.
    for (int i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(3 + i);
        glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(sizeof(glm::vec4) * i));
        glVertexAttribDivisor(3 + i, 1);
    }
    glBindVertexArray(0);
    return gpu;
}

// Gives the same buffer name new storage, so the vertex array made by Upload stays valid and the
// mesh keeps its address, and with it its batch.
void GlRenderer::Reupload(GpuMesh& gpu, const MeshData& mesh) {
    gpu.vertexCount = static_cast<int>(mesh.vertices.size());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STREAM_DRAW);
}

// Returns null only the first time a name is unknown; later calls return the remembered empty
// entry. Callers therefore look up the ModelData as well before they draw. Batches keep pointers
// to these meshes, so an entry must not be erased, nor its groups resized, once it has been handed
// out; the map itself may grow, since that does not move its elements.
const GlRenderer::ModelMeshes* GlRenderer::MeshesFor(const std::string& name) {
    auto it = meshes_.find(name);
    if (it != meshes_.end()) return &it->second;
    const ModelData* model = models_->Find(name);
    if (!model) {
        Log::Warning("No model named '" + name + "'");
        meshes_[name] = {};  // remembered, so the warning comes once
        return nullptr;
    }
    ModelMeshes built;
    // Baked for animated models too, because RenderIcon draws them at rest from it.
    built.whole = Upload(BakeModel(*model));
    // Characters move their limbs; doors and other roles move with their object as a whole.
    built.animated = HasLimbs(*model);
    if (built.animated)
        for (const PoseGroup& group : BakePoseGroups(*model)) {
            built.groups.push_back(Upload(group.mesh));
            built.heads.push_back(group.head);
        }
    return &(meshes_[name] = std::move(built));
}

// A mesh keeps its batch from frame to frame (only the instances are cleared),
// so a scene that runs draws without allocating.
void GlRenderer::AddInstance(const GpuMesh* mesh, const glm::mat4& matrix, const glm::vec4& tint, bool translucent) {
    translucent = translucent || tint.a < 0.999f || mesh == &shadowDisc_;
    // Only opaque instances are split by winding, as translucent ones are drawn with culling off.
    // A scale of (-1, 1, 1) has determinant -1 and goes to the mirrored batches.
    const bool mirrored = !translucent && glm::determinant(glm::mat3(matrix)) < 0.0f;
    auto& batches = translucent ? translucent_ : mirrored ? mirrored_ : opaque_;
    auto& index = translucent ? translucentIndex_ : mirrored ? mirroredIndex_ : opaqueIndex_;
    // The index and the vector grow together: the third mesh to arrive gets index 2 and is pushed
    // to position 2. Batches are never removed, so stored indices stay right in later frames.
    auto [found, added] = index.try_emplace(mesh, batches.size());
    if (added) batches.push_back({mesh, {}});
    batches[found->second].instances.push_back({matrix, tint});
}

// Takes only the position and the x and z scale from the object, so the disc lies flat however the
// object is tilted. A model 2 wide and 1 deep gets radius 2 x 0.45 = 0.9, a disc scaled by 1.8.
// Its height is fixed at 0.015, whatever the object's own height.
void GlRenderer::AddShadow(const ModelData& model, const glm::mat4& objectMatrix) {
    glm::vec3 extent = model.boundsMax - model.boundsMin;
    float radius = std::max(extent.x, extent.z) * kShadowShare;
    glm::vec3 ground = glm::vec3(objectMatrix[3]);
    glm::vec3 scale{glm::length(glm::vec3(objectMatrix[0])), 1.0f, glm::length(glm::vec3(objectMatrix[2]))};
    glm::mat4 m = glm::translate(glm::mat4(1.0f), {ground.x, 0.015f, ground.z}) *
                  glm::scale(glm::mat4(1.0f), {radius * 2.0f * scale.x, 1.0f, radius * 2.0f * scale.z});
    AddInstance(&shadowDisc_, m, {1, 1, 1, 0.16f});
}

void GlRenderer::CollectAnimated(const MeshRenderer& renderer, const ModelData& model, const ModelMeshes& meshes,
                                 const glm::mat4& objectMatrix, const glm::vec4& tint) {
    const PoseClock clock = PoseClockOf(renderer.gameObject());
    // The scratch list is shared by all characters and overwritten by the next one; that works
    // because AddInstance copies each matrix.
    PoseParts(model, clock, objectMatrix, partScratch_);
    const glm::mat4 body = PosedBody(clock, objectMatrix);
    for (std::size_t i = 0; i < meshes.groups.size(); ++i) {
        const int head = meshes.heads[i];
        // A group's mesh is stored in its head part's space, so the head's matrix places the whole
        // group; -1 marks the group that follows the body.
        AddInstance(&meshes.groups[i], head >= 0 ? partScratch_[static_cast<std::size_t>(head)] : body, tint);
    }
}

// A sphere around the model at rest and the blob shadow at its origin, grown for
// characters whose limbs swing out of their rest bounds.
bool GlRenderer::InView(const ModelData& model, const glm::mat4& matrix, bool animated) const {
    const glm::vec3 extent = model.boundsMax - model.boundsMin;
    const glm::vec3 centre = (model.boundsMin + model.boundsMax) * 0.5f;
    const float shadow = kShadowShare * std::max(extent.x, extent.z);
    // The sphere is centred on the bounds, so it must reach back to the origin and past it by the
    // shadow's radius. Bounds from (-1, 0, -1) to (1, 4, 1) have a half diagonal of 2.45, but the
    // centre is 2 from the origin and the shadow adds 0.9, so the radius is 2.9.
    float radius = std::max(glm::length(extent) * 0.5f, glm::length(centre) + shadow);
    if (animated) radius *= kPoseReach;
    // The longest axis is used so that an unevenly scaled model still fits inside the sphere.
    const float scale = std::max({glm::length(glm::vec3(matrix[0])), glm::length(glm::vec3(matrix[1])),
                                  glm::length(glm::vec3(matrix[2]))});
    return frustum_.MaySee(glm::vec3(matrix * glm::vec4(centre, 1.0f)), radius * scale);
}

// Relies on frustum_ being set for this frame. Instances are cleared first, while the batches and
// their capacity stay; a batch that gets nothing this frame is skipped by DrawBatches.
void GlRenderer::Collect() {
    for (auto* batches : {&opaque_, &mirrored_, &translucent_})
        for (Batch& batch : *batches) batch.instances.clear();
    MeshRenderer::All().ForEach([&](MeshRenderer& r) {
        if (r.model.empty() || r.tint.a <= 0.0f) return;
        const ModelMeshes* meshes = MeshesFor(r.model);
        const ModelData* model = meshes ? models_->Find(r.model) : nullptr;
        if (!model) return;
        glm::mat4 matrix;
        // A renderer that is not attached to anything falls back to its own transform.
        if (!AttachedWorldMatrix(r, *models_, matrix)) matrix = r.transform().LocalToWorld();
        if (!InView(*model, matrix, meshes->animated)) return;  // off the screen: neither it nor its shadow
        if (meshes->animated)
            CollectAnimated(r, *model, *meshes, matrix, r.tint);
        else
            AddInstance(&meshes->whole, matrix, r.tint);
        // Faded objects, such as ghosts at alpha 0.9 or less, cast no shadow.
        if (r.castShadow && r.tint.a > 0.9f) AddShadow(*model, matrix);
    });
    CollectParticles();
    CollectTrails();
}

// Each particle is a small ball of its colour; it fades out over the last
// third of its life.
void GlRenderer::CollectParticles() {
    Engine::Get().particles.ForEach([&](ParticleEmitter& emitter) {
        for (const Particle& p : emitter.Particles()) {
            // With a lifetime of 3, age 1 gives 2 / 0.99, clamped to full colour, and age 2.5
            // gives 0.5 / 0.99, about half. A lifetime of 0 skips the division and never fades.
            float left = p.lifetime > 0.0f ? (p.lifetime - p.age) / (p.lifetime * 0.33f) : 1.0f;
            glm::vec4 color = p.color;
            color.a *= std::clamp(left, 0.0f, 1.0f);
            if (color.a <= 0.0f || p.size <= 0.0f) continue;
            glm::mat4 m = glm::translate(glm::mat4(1.0f), p.position) * glm::scale(glm::mat4(1.0f), glm::vec3(p.size));
            // A particle at full alpha lands in the opaque batch and moves to the translucent one
            // as it fades.
            AddInstance(&particleBall_, m, color);
        }
    });
}

// Trails follow what the player sees, so a sword riding on the posed hand
// records its posed edge.
void GlRenderer::CollectTrails() {
    trailScratch_.vertices.clear();
    double now = Time::SinceStart();
    TrailRenderer::All().ForEach([&](TrailRenderer& trail) {
        glm::mat4 world;
        const MeshRenderer* look = trail.GetComponent<MeshRenderer>();
        if (!look || !AttachedWorldMatrix(*look, *models_, world)) world = trail.transform().LocalToWorld();
        // Recorded before the ribbon is built, so the ribbon reaches this frame's edge.
        trail.Record(world, now);
        AppendRibbon(trail, now);
    });
    // Without vertices no instance is added, so the old contents of the trail buffer are not
    // drawn.
    if (trailScratch_.vertices.empty()) return;
    Reupload(trailMesh_, trailScratch_);
    // The points were recorded in world space, hence the identity matrix. Translucency is forced
    // because the fade sits in the vertex colours, where AddInstance cannot see it.
    AddInstance(&trailMesh_, glm::mat4(1.0f), glm::vec4(1.0f), true);
}

// Joins neighbouring edges with two triangles each: 4 edges give 3 quads, 18 vertices, and fewer
// than 2 give none. Alpha falls with an edge's age, so one recorded 0.1 s ago on a 0.5 s trail
// keeps 0.8 of its colour's alpha.
void GlRenderer::AppendRibbon(const TrailRenderer& trail, double now) {
    auto vertex = [&](glm::vec3 at, glm::vec3 normal, double recorded) {
        glm::vec4 color = trail.color;
        color.a *= std::clamp(1.0f - static_cast<float>(now - recorded) / trail.time, 0.0f, 1.0f);
        trailScratch_.vertices.push_back({at, normal, color});
    };
    for (int i = 1; i < trail.Count(); ++i) {
        const TrailRenderer::Edge& a = trail.At(i - 1);
        const TrailRenderer::Edge& b = trail.At(i);
        glm::vec3 n = glm::cross(a.to - a.from, b.from - a.from);
        // An edge that has not moved gives a zero cross product, which cannot be normalized, so up
        // is used instead.
        n = glm::length(n) > 1e-8f ? glm::normalize(n) : glm::vec3(0.0f, 1.0f, 0.0f);
        vertex(a.from, n, a.at), vertex(a.to, n, a.at), vertex(b.to, n, b.at);
        vertex(a.from, n, a.at), vertex(b.to, n, b.at), vertex(b.from, n, b.at);
    }
}

// The caller sets culling, blending and depth state. Every batch refills the one instance buffer
// just before its draw; earlier draws still see the data they were issued with.
void GlRenderer::DrawBatches(std::vector<Batch>& batches) {
    for (Batch& batch : batches) {
        if (batch.instances.empty() || batch.mesh->vertexCount == 0) continue;
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.instances.size() * sizeof(Instance)),
                     batch.instances.data(), GL_STREAM_DRAW);
        glBindVertexArray(batch.mesh->vao);
        glDrawArraysInstanced(GL_TRIANGLES, 0, batch.mesh->vertexCount, static_cast<GLsizei>(batch.instances.size()));
        ++stats_.drawCalls;
        // Widened to 64 bits before multiplying. A mesh of 36 vertices with 10 instances counts as
        // 120 triangles.
        stats_.triangles += static_cast<std::int64_t>(batch.mesh->vertexCount / 3) * static_cast<std::int64_t>(batch.instances.size());
    }
}

// Each call makes a new texture that the renderer does not keep track of, so the caller owns it.
// Returns 0 for an unknown model. Leaves the default framebuffer bound and the window's viewport
// restored.
unsigned GlRenderer::RenderIcon(const std::string& name, int pixels) {
    const ModelMeshes* meshes = MeshesFor(name);
    const ModelData* model = meshes ? models_->Find(name) : nullptr;
    if (!model) return 0;
    unsigned texture = 0, depth = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels, pixels, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There are no mipmaps, and the default minifying filter would need them for the texture to be
    // usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, pixels, pixels);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glViewport(0, 0, pixels, pixels);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Frame the model's rest bounds from above and to the front-left.
    glm::vec3 centre = (model->boundsMin + model->boundsMax) * 0.5f;
    // The floor keeps the eye off the centre and the near and far planes apart when the bounds
    // have no size.
    float radius = std::max(glm::length(model->boundsMax - model->boundsMin) * 0.5f, 0.05f);
    // At 3.2 radii the bounding sphere spans about 18 degrees either side of the axis, inside the
    // 20 that the 40 degree view allows.
    glm::vec3 eye = centre + glm::normalize(glm::vec3(-0.8f, 0.9f, -1.3f)) * radius * 3.2f;
    glm::mat4 view = glm::lookAtLH(eye, centre, glm::vec3(0, 1, 0));
    glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(40.0f), 1.0f, radius * 0.1f, radius * 10.0f);
    glm::mat4 viewProjection = projection * view;
    glUseProgram(sceneProgram_);
    glUniformMatrix4fv(glGetUniformLocation(sceneProgram_, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(glGetUniformLocation(sceneProgram_, "uLightDirection"), 0.4f, -0.8f, 0.45f);
    glUniform3f(glGetUniformLocation(sceneProgram_, "uLightColor"), 1.0f, 0.97f, 0.9f);
    glUniform3f(glGetUniformLocation(sceneProgram_, "uAmbient"), 0.5f, 0.52f, 0.56f);
    glUniform3fv(glGetUniformLocation(sceneProgram_, "uCameraPosition"), 1, glm::value_ptr(eye));
    glUniform1f(glGetUniformLocation(sceneProgram_, "uFarClip"), radius * 10.0f);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    Instance one{glm::mat4(1.0f), glm::vec4(1.0f)};
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof one, &one, GL_STREAM_DRAW);
    glBindVertexArray(meshes->whole.vao);
    glDrawArraysInstanced(GL_TRIANGLES, 0, meshes->whole.vertexCount, 1);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
    glViewport(0, 0, width_, height_);
    return texture;
}

void GlRenderer::Draw(World& world) {
    auto started = std::chrono::steady_clock::now();
    stats_ = {};
    Camera* camera = Camera::Main();
    glViewport(0, 0, width_, height_);
    // Without a camera the frame is just this default sky colour with the UI over it.
    glm::vec4 sky = camera ? camera->clearColor : glm::vec4(0.53f, 0.75f, 0.92f, 1.0f);
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) {
        glm::mat4 viewProjection = camera->Projection() * camera->View();
        // Has to precede Collect, whose InView test reads it.
        frustum_ = ViewFrustum::Of(viewProjection);
        Collect();
        glm::vec3 lightDirection = glm::normalize(glm::vec3(-0.4f, -1.0f, 0.5f));
        glm::vec3 lightColor{1.0f}, ambient{0.45f, 0.5f, 0.55f};
        // The shader takes one light, so with several the last one visited wins; with none the
        // defaults above stay.
        Light::All().ForEach([&](Light& light) {
            lightDirection = light.transform().Forward();
            lightColor = light.color * light.intensity;
            ambient = light.ambient;
        });
        glUseProgram(sceneProgram_);
        glUniformMatrix4fv(glGetUniformLocation(sceneProgram_, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(glGetUniformLocation(sceneProgram_, "uLightDirection"), 1, glm::value_ptr(lightDirection));
        glUniform3fv(glGetUniformLocation(sceneProgram_, "uLightColor"), 1, glm::value_ptr(lightColor));
        glUniform3fv(glGetUniformLocation(sceneProgram_, "uAmbient"), 1, glm::value_ptr(ambient));
        glm::vec3 eye = camera->transform().Position();
        glUniform3fv(glGetUniformLocation(sceneProgram_, "uCameraPosition"), 1, glm::value_ptr(eye));
        // Fog takes the clear colour, so distant things blend into the background.
        glUniform3f(glGetUniformLocation(sceneProgram_, "uFogColor"), sky.r, sky.g, sky.b);
        glUniform1f(glGetUniformLocation(sceneProgram_, "uFarClip"), camera->farClip);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Every baked primitive is closed and wound clockwise on screen seen from
        // outside, so an opaque face turned away is never seen: it is culled.
        // See-through things (ghosts, trails, shadows) show both sides.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glFrontFace(GL_CW);
        DrawBatches(opaque_);
        // A mirrored matrix reverses the winding on screen, so the front face is flipped to keep
        // culling the far sides.
        glFrontFace(GL_CCW);
        DrawBatches(mirrored_);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // See-through things are still hidden by opaque ones but write no depth, so they do not
        // cut each other out.
        glDepthMask(GL_FALSE);
        DrawBatches(translucent_);
        // glClear obeys the depth mask, so leaving it off would keep the next frame's depth from
        // being cleared.
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
    }
    if (ui_) {
        RenderStats uiStats = ui_->Draw(world, width_, height_);
        stats_.drawCalls += uiStats.drawCalls;
        stats_.triangles += uiStats.triangles;
    }
    // Measures the time spent here issuing commands, UI included; the GPU may still be working on
    // them.
    stats_.frameMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace engine
