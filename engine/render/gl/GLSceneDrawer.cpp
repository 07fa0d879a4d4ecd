/*
 * Draws a frame's 3D content: first the shadow map when it is due, then each camera pass into the
 * render target. Within a pass the order is opaque batches, sky, decals, transparent batches and
 * effects, since the later ones blend over or fill in behind what is already there. Draw sets the
 * light count, shadow mode and shadow matrix that the mesh uniforms read afterwards. Programs are
 * made in steps that can be spread over earlier frames; Draw finishes whatever is left. The passes
 * share GL state, so several steps restore what the next one expects.
 */
#include "engine/render/gl/GLSceneDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/gl/GLShaderSources.h"

namespace engine {
namespace {

// Unit 0 is left to the texture of the batch, which SetFog assigns to uTexture.
constexpr int kShadowUnit = 1;
constexpr int kSurfaceUnit = 2;
constexpr int kNoiseUnit = 3;
const glm::vec2 kCloudWind{0.0035f, 0.0012f};  // noise tiles per second the clouds drift

// Replaces the buffer's whole storage, so the driver need not wait for draws still reading the old
// contents. The buffer stays bound to `target`.
template <class T>
void Stream(GLenum target, GLuint buffer, const std::vector<T>& data) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

GLObject MakeShadowMap(int size) {
    GLObject map = GLObject::Generate(GLKind::Texture);
    glBindTexture(GL_TEXTURE_2D, map.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The map is read through a shadow sampler, which returns the result of a comparison instead
    // of the depth. With 0.40 stored, a point at 0.39 passes as lit and one at 0.41 fails as
    // shadowed; linear filtering can blend neighbouring results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    return map;
}

template <class V>
void VertexAttribute(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(offset));
}

bool IsDirectional(const LightData& light) {
    // A w of 0 marks xyz as a direction; any other w makes the light a lamp with a place in the
    // world.
    return light.position.w == 0;
}

/// Screen colour to linear light, as the mesh shader's toLinear does.
glm::vec3 Linear(glm::vec3 c) {
    // Squaring stands in for the gamma curve: 0.5 becomes 0.25.
    return c * c;
}

}  // namespace

void GLSceneDrawer::SetLights(GLProgram& program, const FrameData& frame, std::uint32_t pointLights) {
    // Directional lights first: the vertex stage lights those, the pixels the point lights after
    // them, and only the lamps that reach the batch. The shadow belongs to the first directional
    // light. There are at most FrameBuilder::kMaxLights, the size of the shaders' arrays. The
    // shaders take one over a lamp's range squared where the frame has its range.
    std::array<glm::vec4, 8> positions{}, colors{};
    int count = 0;
    // Two walks over the list put directional lights in front without sorting. For lights {lamp A,
    // sun, lamp B} and a mask of binary 100, the first walk takes the sun and the second only lamp
    // B, so the count is 2 with one directional.
    for (const bool directional : {true, false}) {
        for (std::size_t i = 0; i < frame.lights.size() && count < static_cast<int>(positions.size()); ++i) {
            const LightData& light = frame.lights[i];
            // Bit i stands for frame.lights[i], counted over the whole list including directional
            // lights, which are taken whatever the mask says.
            if (IsDirectional(light) != directional || (!directional && !(pointLights >> i & 1u))) continue;
            positions[count] = light.position;
            // Alpha holds the range: 10 is sent as 1 / 100 = 0.01. The floor keeps a range of 0
            // from dividing by zero and sends about 1000000 instead.
            colors[count] = glm::vec4(glm::vec3(light.color), 1 / std::max(light.color.a * light.color.a, 1e-6f));
            ++count;
        }
    }
    program.Set("uDirectionalCount", directionalLights_);
    program.Set("uLightCount", count);
    program.Set("uLightPosition", positions);
    program.Set("uLightColor", colors);
}

void GLSceneDrawer::SetMeshUniforms(GLProgram& program, const CameraPass& pass, const FrameData& frame) {
    program.Set("uViewProjection", pass.projection * pass.view);
    SetFog(program, pass, frame);
    program.Set("uShadowMatrix", shadowMatrix_);
    program.Set("uShadowMap", kShadowUnit);
    program.Set("uSurfaces", kSurfaceUnit);
    // The width of one shadow texel in texture coordinates, 1/1024 for a map of 1024; 0 until a
    // map has been made.
    program.Set("uShadowTexel", shadowMapSize_ > 0 ? 1.0f / static_cast<float>(shadowMapSize_) : 0.0f);
    program.Set("uAmbientSky", Linear(frame.settings.ambientSkyColor));
    program.Set("uAmbientGround", Linear(frame.settings.ambientGroundColor));
    program.Set("uExposure", frame.settings.exposure);
}

bool GLSceneDrawer::UseMeshProgram(const MeshBatch& batch, const CameraPass& pass, const FrameData& frame) {
    const MeshShading shading{.lit = batch.lit,
                              .surfaced = batch.surfaced,
                              .fog = frame.settings.fog,
                              .shadows = shadows_,
                              .perCorner = frame.vertexLighting};
    // Fog, shadows and per-corner lighting are the frame's, while lit and surfaced come from the
    // batch, so neighbouring batches may need different programs. Without a program the batch is
    // skipped by DrawBatches.
    GLProgram* program = meshPrograms_.Get(shading);
    if (!program) return false;
    program->Use();
    // Each variant learns the frame's and the pass's uniforms the first time the pass draws with it,
    // and the lamps whenever a batch is reached by others than the last one it drew.
    Prepared& prepared = prepared_[shading.Index()];
    if (prepared.pass != passesDrawn_) {
        SetMeshUniforms(*program, pass, frame);
        prepared.pass = passesDrawn_;
        // An empty value differs from any mask, even 0, so the lights are sent again in the new
        // pass although the mask may be the same as before.
        prepared.lights.reset();
    }
    if (prepared.lights != batch.pointLights) {
        SetLights(*program, frame, batch.pointLights);
        prepared.lights = batch.pointLights;
    }
    return true;
}

GLSceneDrawer::GLSceneDrawer(const GLTextures& textures)
    : textures_(textures),
      instances_(GLObject::Generate(GLKind::Buffer)),
      effectBuffer_(GLObject::Generate(GLKind::Buffer)),
      effectArray_(GLObject::Generate(GLKind::VertexArray)),
      decalBuffer_(GLObject::Generate(GLKind::Buffer)),
      decalArray_(GLObject::Generate(GLKind::VertexArray)),
      emptyArray_(GLObject::Generate(GLKind::VertexArray)),
      shadowFramebuffer_(GLObject::Generate(GLKind::Framebuffer)) {
    // The two vertex arrays remember layout and source buffer, so drawing later only has to refill
    // the buffer and bind the array. The shadow framebuffer gets its attachment in
    // PrepareShadowMap.
    glBindVertexArray(effectArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, effectBuffer_.id());
    VertexAttribute<EffectVertex>(0, 3, offsetof(EffectVertex, position));
    VertexAttribute<EffectVertex>(1, 2, offsetof(EffectVertex, uv));
    VertexAttribute<EffectVertex>(2, 4, offsetof(EffectVertex, color));
    glBindVertexArray(decalArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, decalBuffer_.id());
    VertexAttribute<DecalVertex>(0, 3, offsetof(DecalVertex, position));
    VertexAttribute<DecalVertex>(1, 2, offsetof(DecalVertex, uv));
    VertexAttribute<DecalVertex>(2, 3, offsetof(DecalVertex, look));
}

bool GLSceneDrawer::PrepareNextStep(bool perCorner) {
    // Each takes the software rasteriser tens of milliseconds: the first frames, which show no world,
    // are not kept waiting for them. Of the mesh programs only the variant most of a world is drawn
    // with (lit, textured, in fog) is made ahead; the others follow when a batch first needs them.
    const std::array<std::tuple<GLProgram*, const char*, const char*>, 4> programs{{
        {&depth_, shaders::kDepthVertex, shaders::kDepthFragment},
        {&effect_, shaders::kEffectVertex, shaders::kEffectFragment},
        {&sky_, shaders::kSkyVertex, shaders::kSkyFragment},
        {&decal_, shaders::kDecalVertex, shaders::kDecalFragment},
    }};
    // Step 0 makes the mesh variant, steps 1 to 4 the programs listed above and step 5 the noise;
    // with stepsDone_ at 6 nothing is left and the answer is false.
    if (stepsDone_ > programs.size() + 1) return false;
    if (stepsDone_ == 0) {
        meshPrograms_.Get({.lit = true, .surfaced = true, .fog = true, .perCorner = perCorner});
    } else if (stepsDone_ <= programs.size()) {
        const auto [program, vertex, fragment] = programs[stepsDone_ - 1];
        std::string error;
        *program = GLProgram(vertex, fragment, error);
        if (!error.empty()) Log::ErrorF("3D drawing: ", error);
    } else {
        noise_.Make();
    }
    // A step counts as done even when its program failed to build, so the error is logged once and
    // not on each frame.
    ++stepsDone_;
    return true;
}

void GLSceneDrawer::PrepareRemainingSteps(bool perCorner) {
    while (PrepareNextStep(perCorner)) {
    }
}

void GLSceneDrawer::PrepareShadowMap(int size) {
    // The same size keeps the map and its contents, which frames between redraws still sample.
    if (size == shadowMapSize_) return;
    shadowMapSize_ = size;
    shadowMap_ = MakeShadowMap(size);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_.id(), 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so drawing and reading colour are both turned off; otherwise
    // the framebuffer could count as incomplete. The setting belongs to the framebuffer and
    // outlasts this call.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

void GLSceneDrawer::Draw(const FrameData& frame, GLRenderTarget& target, glm::ivec2 size,
                         AntiAliasing smoothing) {
    // Must come before any drawing, as the depth, sky, decal and effect programs are used below
    // without a check.
    PrepareRemainingSteps(frame.vertexLighting);
    const bool shadowed = frame.shadowViewProjection && frame.shadowMapSize > 0 && !frame.passes.empty();
    // Between redraws the map and the matrix it was drawn with are used together, so the world's
    // shadows stay exact and only moving figures' shadows trail by a frame.
    const bool redraw = framesDrawn_++ % frame.shadowInterval == 0 || frame.shadowMapSize != shadowMapSize_;
    // With an interval of 3 the map is redrawn on frames 0, 3 and 6, and at once when its size
    // changes. On the frames between, shadowMatrix_ keeps the value that belongs to the old map.
    if (shadowed && redraw) {
        DrawShadowMap(frame);
        shadowMatrix_ = *frame.shadowViewProjection;
    }
    // Comes after the shadow map, which binds its own framebuffer and viewport.
    target.Bind(size, frame.antiAliasing ? smoothing : AntiAliasing::None);
    directionalLights_ =
        static_cast<int>(std::count_if(frame.lights.begin(), frame.lights.end(), IsDirectional));
    // Shadows belong to the first directional light, so without one the variants that sample the
    // map are not chosen.
    shadows_ = !shadowed || directionalLights_ == 0 ? MeshShading::Shadows::None
               : frame.softShadows                  ? MeshShading::Shadows::Soft
                                                    : MeshShading::Shadows::Hard;
    for (const CameraPass& pass : frame.passes) DrawPass(pass, frame);
    meshes_.Purge();
}

void GLSceneDrawer::DrawShadowMap(const FrameData& frame) {
    PrepareShadowMap(frame.shadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_.id());
    glViewport(0, 0, shadowMapSize_, shadowMapSize_);
    // glClear leaves depth untouched while depth writes are off, as an earlier transparent batch
    // may have left them.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Both sides of a surface cast shadows, so open or single-sided meshes do not let light
    // through from behind.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more on steep slopes, so that lit surfaces do
    // not shadow themselves through rounding.
    glPolygonOffset(2, 4);
    depth_.Use();
    depth_.Set("uViewProjection", *frame.shadowViewProjection);
    // Only the first pass casts shadows; Draw has checked that there is one.
    const CameraPass& world = frame.passes.front();
    Stream(GL_ARRAY_BUFFER, instances_.id(), world.instances);
    DrawBatches(world, nullptr, 0, world.batches.size());
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GLSceneDrawer::DrawPass(const CameraPass& pass, const FrameData& frame) {
    ClearFor(pass);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Mirroring our left-handed world into GL's view space turns outward faces clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // The new number makes each mesh program's stored pass number out of date, so UseMeshProgram
    // sends the uniforms of this camera again.
    ++passesDrawn_;
    BindMeshTextures(frame);
    Stream(GL_ARRAY_BUFFER, instances_.id(), pass.instances);
    // Relies on opaque batches standing before transparent ones. With the first transparent batch
    // at 3 of 5, batches 0 to 2 are drawn before the sky and 3 to 4 after the decals; with none,
    // the index equals the size and the second call draws nothing.
    const auto firstTransparent =
        static_cast<std::size_t>(std::find_if(pass.batches.begin(), pass.batches.end(),
                                              [](const MeshBatch& b) { return b.transparent; }) -
                                 pass.batches.begin());
    DrawBatches(pass, &frame, 0, firstTransparent);
    // The sky only shades the pixels the world left empty, after the opaque world.
    if (pass.clear == CameraClear::Sky) DrawSky(pass, frame);
    if (!pass.decals.empty()) DrawDecals(pass, frame);
    if (pass.clear == CameraClear::Sky || !pass.decals.empty()) BindMeshTextures(frame);
    DrawBatches(pass, &frame, firstTransparent, pass.batches.size());
    DrawEffects(pass, frame);
}

void GLSceneDrawer::ClearFor(const CameraPass& pass) {
    glDepthMask(GL_TRUE);
    switch (pass.clear) {
        case CameraClear::Sky:  // drawn behind the opaque world once it is in
            // Colour is left alone, because the sky later covers the pixels that the opaque world
            // did not.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::SolidColor:
            glClearColor(pass.background.r, pass.background.g, pass.background.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }
}

void GLSceneDrawer::DrawSky(const CameraPass& pass, const FrameData& frame) {
    const RenderSettings& settings = frame.settings;
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is 1, and GL_LESS would reject a sky fragment that lies at exactly 1.
    // Depth writes stay off so that the sky hides nothing drawn later.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    // Leads from clip space back to the world, so the direction seen through a pixel can be worked
    // out without any sky geometry.
    sky_.Set("uInverseViewProjection", glm::inverse(pass.projection * pass.view));
    SetFog(sky_, pass, frame);
    sky_.Set("uTop", settings.skyTopColor);
    sky_.Set("uHorizon", settings.skyHorizonColor);
    sky_.Set("uGround", settings.skyGroundColor);
    sky_.Set("uCloudiness", settings.cloudiness);
    sky_.Set("uCloudColor", settings.cloudColor);
    // Wrapping the time at 1000 seconds keeps the drift small enough for float precision: 1500
    // seconds count as 500 and give (1.75, 0.6) tiles.
    sky_.Set("uCloudDrift", kCloudWind * std::fmod(frame.time, 1000.0f));
    sky_.Set("uNoise", kNoiseUnit);
    noise_.Bind(kNoiseUnit);
    glBindVertexArray(emptyArray_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The mesh, decal and effect draws that follow do not set the depth function themselves and
    // count on GL_LESS.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

// Sends the eye, fog and sun values that the mesh, sky, decal and effect programs share; `program`
// must already be in use.
void GLSceneDrawer::SetFog(GLProgram& program, const CameraPass& pass, const FrameData& frame) {
    const RenderSettings& settings = frame.settings;
    program.Set("uEye", pass.eye);
    program.Set("uFog", settings.fog ? 1 : 0);
    program.Set("uFogColor", settings.fogColor);
    // The end is held past the start, so a fog from 50 to 50 is sent as 50 to 50.01 and the range
    // has a width to divide by.
    program.Set("uFogRange",
                glm::vec2(settings.fogStart, std::max(settings.fogEnd, settings.fogStart + 0.01f)));
    program.Set("uSunDirection", frame.sunDirection);
    program.Set("uSunColor", frame.sunColor);
    program.Set("uTexture", 0);
}

void GLSceneDrawer::BindMeshTextures(const FrameData& frame) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.id());
    textures_.BindSurfaces(kSurfaceUnit, frame.trilinearFiltering);
}

// Draws batches from `first` up to but not including `last`. A null frame means the shadow map:
// the caller's depth program stays in use, and no material, texture or blending is set.
void GLSceneDrawer::DrawBatches(const CameraPass& pass, const FrameData* frame, std::size_t first,
                                std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
        const MeshBatch& batch = pass.batches[i];
        if (!frame && batch.transparent) continue;  // transparent surfaces cast no shadow
        if (frame) {
            if (!UseMeshProgram(batch, pass, *frame)) continue;
            if (batch.transparent) {
                glEnable(GL_BLEND);
                // Alpha has factors of its own so that the picture's alpha adds up as coverage:
                // 0.5 over 1 stays 1, where the colour factors would give 0.75.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                // Still tested against the opaque world, but not written, so a transparent surface
                // does not hide another drawn after it. Blending and this mask stay set when the
                // loop ends.
                glDepthMask(GL_FALSE);
            }
            textures_.Bind(batch.texture);
        }
        // GL 3.3 and ES 3.0 have no draw call that starts at a given instance, so the batch's
        // first instance is reached by a byte offset into the buffer: first 10 skips 10 whole
        // MeshInstance records.
        const GLsizei indices = meshes_.Bind(batch.mesh, instances_.id(), batch.first * sizeof(MeshInstance));
        glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
    }
}

void GLSceneDrawer::DrawDecals(const CameraPass& pass, const FrameData& frame) {
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // colour + surface × alpha: marks darken what they lie on and may add a glint of their own.
    glBlendFuncSeparate(GL_ONE, GL_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the marks towards the viewer, since at the same depth as their surface they would fail
    // the GL_LESS test or flicker.
    glPolygonOffset(-1, -2);
    decal_.Use();
    decal_.Set("uViewProjection", pass.projection * pass.view);
    SetFog(decal_, pass, frame);
    decal_.Set("uNoise", kNoiseUnit);
    noise_.Bind(kNoiseUnit);
    glBindVertexArray(decalArray_.id());
    Stream(GL_ARRAY_BUFFER, decalBuffer_.id(), pass.decals);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(pass.decals.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Puts blending, depth writes and culling back to what DrawPass set for mesh batches.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

void GLSceneDrawer::DrawEffects(const CameraPass& pass, const FrameData& frame) {
    if (pass.effects.empty()) return;
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Effects are hidden by the world through the depth test, but do not cut holes into each
    // other.
    glDepthMask(GL_FALSE);
    effect_.Use();
    effect_.Set("uViewProjection", pass.projection * pass.view);
    SetFog(effect_, pass, frame);
    textures_.BindSprite();
    glBindVertexArray(effectArray_.id());
    Stream(GL_ARRAY_BUFFER, effectBuffer_.id(), pass.effects);
    // Vertices before additiveFirst are blended by alpha and the rest are added as light. With 30
    // vertices and additiveFirst 18, the first call draws 0 to 17 and the second the 12 from 18
    // on.
    const auto additive = static_cast<GLsizei>(pass.additiveFirst);
    const auto total = static_cast<GLsizei>(pass.effects.size());
    effect_.Set("uAdditive", 0);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (additive > 0) glDrawArrays(GL_TRIANGLES, 0, additive);
    effect_.Set("uAdditive", 1);
    glBlendFunc(GL_ONE, GL_ONE);
    if (total > additive) glDrawArrays(GL_TRIANGLES, additive, total - additive);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
