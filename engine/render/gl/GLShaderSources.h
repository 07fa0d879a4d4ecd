#pragma once
// GLSL bodies of the renderer's programs (the version line is added by GLProgram).

namespace engine::shaders {

/// Instanced meshes: per-vertex position, normal, uv (locations 0-2); per-instance model matrix
/// (3-6) and colour (7). Hemisphere ambient, Lambert sun and lamps in linear light, the sun's
/// shadow, a filmic tone curve and fog into the horizon.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
/// The same instances into the shadow map: depth only.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
/// Camera-facing effect quads (lines, particles): position, uv, colour.
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
/// The sky as one full-screen triangle: gradient, glow and disc of the sun, drifting clouds.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Marks on surfaces (bullet holes, scorches, blob shadows): position, uv, look (opacity, kind,
/// noise offset).
extern const char* const kDecalVertex;
extern const char* const kDecalFragment;
/// A picture stretched over the whole window as one full-screen triangle.
extern const char* const kStretchVertex;
extern const char* const kStretchFragment;
/// The same stretch through FXAA, which smooths stair-stepped edges (uses kStretchVertex).
extern const char* const kFxaaFragment;
/// Screen-space 2D: pixel position, uv, colour.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace engine::shaders
