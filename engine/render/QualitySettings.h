#pragma once
// The three graphics quality levels the settings screens switch between. LOW, the first-run
// level, keeps the whole look (sky, clouds, ambient, blob shadows, decals) at a reduced resolution;
// MEDIUM and HIGH add the sun's soft shadows, anti-aliased edges, full resolution and lamps and
// fog worked out in every pixel.

namespace engine {

struct QualitySettings {
    float resolutionScale = 1;  ///< 3D is drawn at this fraction of the window, then scaled up
    float particleBudget = 1;   ///< fraction of each emitter's particle limit
    float drawDistance = 300;   ///< metres; renderers farther away are not drawn
    bool shadows = true;        ///< the first directional light casts shadows
    /// Surface textures blend between their mipmaps, else take the nearest one (half the work).
    bool trilinearFiltering = true;
    int shadowMapSize = 1024;  ///< texels along each side of the sun's shadow map
    bool softShadows = true;   ///< several filtered shadow taps per pixel instead of one
    int shadowInterval = 1;    ///< the shadow map is redrawn every this many frames
    bool antiAliasing = true;  ///< multisampling where the GPU does it cheaply, otherwise FXAA
    bool blobShadows = false;  ///< soft dark discs under soldiers stand in for the sun's shadow
    /// Surface textures are halved until they fit this many texels on a side (0: as painted). At
    /// LOW's reduced resolution the finest mipmap is seldom sampled, and a software rasteriser
    /// keeps every texel in main memory.
    int surfaceTexels = 0;
    /// Lamps and fog are worked out at the corners of the geometry and blended across its faces,
    /// not in every pixel. Level geometry is cut into cells about a metre across, so lamp pools
    /// keep their shape; it is what a phone's or a software rasteriser's lowest level can afford.
    bool vertexLighting = false;

    static constexpr int kLow = 0, kMedium = 1, kHigh = 2;
    /// The settings of level 0 (LOW), 1 (MEDIUM) or 2 (HIGH); other values are clamped.
    static QualitySettings ForLevel(int level);
};

}  // namespace engine
