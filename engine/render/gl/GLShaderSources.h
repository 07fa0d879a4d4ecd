#pragma once
// GLSL bodies of the renderer's programs (the version line is added by GLProgram).

namespace engine::shaders {

/// Instanced meshes: per-vertex position, normal, uv (locations 0-2); per-instance model matrix
/// (3-6) and colour (7). Lambert lighting, shadow lookup and linear fog.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
/// The same instances into the shadow map: depth only.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
/// Camera-facing effect quads (lines, particles): position, uv, colour.
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
/// The gradient sky as one full-screen triangle.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// A picture stretched over the whole window as one full-screen triangle.
extern const char* const kStretchVertex;
extern const char* const kStretchFragment;
/// Screen-space 2D: pixel position, uv, colour.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace engine::shaders
