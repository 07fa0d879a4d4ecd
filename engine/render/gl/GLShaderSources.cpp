/*
 * Keeps the GLSL text of the programs as constants, two stages at a time, which meet through equal
 * in and out names. The fog macro is pasted into the mesh, effect, decal and sky fragment stages,
 * so they share one uniform set and one SunGlow. World colours reach the picture already in the
 * screen's gamma: the lit mesh stage ends its linear light with the tone curve and mixes the fog
 * in after it. With a fog range of 20 to 100, a point 60 away is half fogged. The stretch or FXAA
 * stage then copies a picture to the window, and the overlay pair draws in pixels.
 */
#include "engine/render/gl/GLShaderSources.h"

namespace engine::shaders {

// Distance fog, shared by the fragment shaders that draw into the world: 0 before the fog's
// start, 1 from its end on. Far things fade into the sky's own horizon, glow around the sun
// included, so the fog and the sky meet without a seam. The glow's powers go by squaring: pow()
// is a logarithm and an exponential in every pixel on a software rasteriser.
#define VASK_FOG_GLSL                                                                                    \
    "uniform vec3 uEye;\n"                                                                               \
    "uniform int uFog;\n"                                                                                \
    "uniform vec3 uFogColor;\n"                                                                          \
    "uniform vec2 uFogRange;\n"                                                                          \
    "uniform vec3 uSunDirection;\n"                                                                      \
    "uniform vec3 uSunColor;\n"                                                                          \
    "vec3 SunGlow(vec3 direction) {\n"                                                                   \
    "    float t = max(dot(direction, uSunDirection), 0.0);\n"                                           \
    "    float t2 = t * t, t4 = t2 * t2, t8 = t4 * t4, t16 = t8 * t8, t32 = t16 * t16;\n"                \
    "    return uSunColor * (0.22 * t4 * t2 + 0.35 * t32 * t32);\n"                                      \
    "}\n"                                                                                                \
    "float FogAmount(vec3 world) {\n"                                                                    \
    "    return clamp((distance(world, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);\n" \
    "}\n"                                                                                                \
    "vec3 FogColor(vec3 world) {\n"                                                                      \
    "    vec2 across = world.xz - uEye.xz;\n"                                                            \
    "    return uFogColor + SunGlow(vec3(across.x, 0.0, across.y) * inversesqrt(dot(across, across) + "  \
    "1e-8));\n"                                                                                          \
    "}\n"

// A lamp's light on a surface, shared by the mesh shader's stages (after their light uniforms): close
// to the inverse square near the lamp, bent smoothly down to exactly nothing at its range. A lamp's
// colour carries one over its range squared in alpha, so the falloff needs no square root.
#define VASK_LAMP_GLSL                                                                          \
    "vec3 lampLight(int i, vec3 world, vec3 n) {\n"                                            \
    "    vec3 toLight = uLightPosition[i].xyz - world;\n"                                      \
    "    float d2 = dot(toLight, toLight);\n"                                                  \
    "    float x2 = d2 * uLightColor[i].a;\n"                                                  \
    "    float window = clamp(1.0 - x2 * x2, 0.0, 1.0);\n"                                     \
    "    float facing = max(dot(n, toLight), 0.0) * inversesqrt(d2);\n"                        \
    "    return uLightColor[i].rgb * (facing * window * window / (1.0 + 16.0 * x2));\n"        \
    "}\n"

// The mesh programs come in variants (see GLMeshPrograms): VASK_LIT, VASK_SURFACED, VASK_FOG and
// VASK_PER_CORNER are 0 or 1, VASK_SHADOWS 0 (none), 1 (hard) or 2 (soft). A software rasteriser
// runs both sides of a branch in every pixel, so what a batch does not need is left out of its
// program, not skipped. Per corner, the lamps and the fog are worked out at the vertices only.
const char* const kMeshVertex = VASK_FOG_GLSL R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aSurface;
layout(location = 9) in float aOcclusion;
layout(location = 10) in vec3 aTint;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uDirectionalCount;
uniform vec4 uLightPosition[8];
uniform vec4 uLightColor[8];
uniform int uLightCount;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
#if VASK_FOG && VASK_PER_CORNER
out float vFogAmount;
out vec3 vFogColor;
#endif
#if VASK_LIT
out vec3 vNormal;
out vec3 vAmbient;
out vec3 vLight;
out float vOcclusion;
#endif
#if VASK_SHADOWS
out vec4 vShadow;
out vec3 vSun;
#endif
#if VASK_SURFACED
flat out vec2 vSurface;
#endif
)" VASK_LAMP_GLSL R"(
// Open sky above, the ground's bounce below: a face takes the blend its normal points into.
vec3 hemisphereAmbient(vec3 n) {
    return mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
}

#if VASK_LIT
// Ambient and directional light do not change across a flat face, so they are lit here, once a
// corner, and only point lights and the shadow are left to each pixel. All of it in linear light.
// The share of the sky's light that reaches a corner is baked into level geometry (1 elsewhere).
// With shadows, the first directional light is the sun that casts them. Per corner, so are the lamps.
void LightCorner(vec3 world, vec3 n) {
    vAmbient = hemisphereAmbient(n) * aOcclusion;
    vLight = vec3(0.0);
#if VASK_SHADOWS
    vSun = vec3(0.0);
#endif
    for (int i = 0; i < uDirectionalCount; ++i) {
        vec3 light = uLightColor[i].rgb * max(dot(n, normalize(-uLightPosition[i].xyz)), 0.0);
#if VASK_SHADOWS
        if (i == 0) vSun = light; else vLight += light;
#else
        vLight += light;
#endif
    }
#if VASK_PER_CORNER
    for (int i = uDirectionalCount; i < uLightCount; ++i) vLight += lampLight(i, world, n);
#endif
}
#endif

void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
#if VASK_LIT
    // Rotation times scale: the inverse transpose is the same matrix over the squared scales.
    vec3 scale2 = vec3(dot(aModel0.xyz, aModel0.xyz), dot(aModel1.xyz, aModel1.xyz), dot(aModel2.xyz, aModel2.xyz));
    vNormal = mat3(model) * (aNormal / scale2);
    LightCorner(world.xyz, normalize(vNormal));
    vOcclusion = aOcclusion;
#endif
#if VASK_SHADOWS
    vShadow = uShadowMatrix * world;
#endif
#if VASK_SURFACED
    vSurface = aSurface.xy;
#endif
#if VASK_FOG && VASK_PER_CORNER
    vFogAmount = FogAmount(world.xyz);
    vFogColor = FogColor(world.xyz);
#endif
    vWorld = world.xyz;
    vUv = aUv;
    vColor = aColor * vec4(aTint, 1.0);
    gl_Position = uViewProjection * world;
}
)";

// Both mesh stages must be built with the same VASK_ values, or their ins and outs no longer
// match. Fog comes after toneMap because its colour is a screen colour like the sky's; bent by the
// curve, it would no longer meet the horizon. Unlit variants skip both squaring and curve, so
// their colours pass as authored. Interpolation shortens vNormal, hence the second normalize. A
// lamp of range 10 has 0.01 in alpha: at distance 5, x2 is 0.25, window 0.9375 and the falloff
// 0.879 / 5, about 0.18; at 10 it is 0. Points outside the shadow map count as sunlit.
const char* const kMeshFragment = VASK_FOG_GLSL R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
#if VASK_FOG && VASK_PER_CORNER
in float vFogAmount;
in vec3 vFogColor;
#endif
#if VASK_LIT
in vec3 vNormal;
in vec3 vAmbient;
in vec3 vLight;
in float vOcclusion;
#endif
#if VASK_SHADOWS
in vec4 vShadow;
in vec3 vSun;
#endif
#if VASK_SURFACED
flat in vec2 vSurface;
#endif
uniform sampler2D uTexture;
uniform sampler2DArray uSurfaces;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform int uDirectionalCount;
uniform int uLightCount;
uniform vec4 uLightPosition[8];
uniform vec4 uLightColor[8];
uniform float uExposure;
layout(location = 0) out vec4 fragColor;
)" VASK_LAMP_GLSL R"(

// Authored colours are as seen on screen; light adds up in linear light. Squaring is the cheap
// form of the screen's gamma that phones and software rasterisers can afford on every pixel.
vec3 toLinear(vec3 c) {
    return c * c;
}

// Filmic curve (Hejl and Burgess-Dawson's fit of a film response): highlights roll off instead of
// clipping to white, shadows keep a little toe; its result is already in the screen's gamma.
vec3 toneMap(vec3 c) {
    vec3 x = max(c * uExposure - 0.004, 0.0);
    return (x * (6.2 * x + 0.5)) / (x * (6.2 * x + 1.7) + 0.06);
}

#if VASK_SHADOWS
// Fraction of the sun that reaches this pixel. Each tap is already a filtered 2x2 comparison; the
// soft variant spreads four of them over a wider footprint for a penumbra.
float sunShadow() {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float z = p.z - 0.002;
#if VASK_SHADOWS == 1
    return texture(uShadowMap, vec3(p.xy, z));
#else
    vec2 o = vec2(uShadowTexel * 1.2, uShadowTexel * 0.4);
    return 0.25 * (texture(uShadowMap, vec3(p.xy + o, z)) + texture(uShadowMap, vec3(p.xy - o, z)) +
                   texture(uShadowMap, vec3(p.xy + vec2(-o.y, o.x), z)) +
                   texture(uShadowMap, vec3(p.xy + vec2(o.y, -o.x), z)));
#endif
}
#endif

#if VASK_LIT
// The directional lights come first; the point lights follow them. Baked occlusion darkens half
// of the direct light too (the ambient has it in full), so the foot of a wall and the ground under
// a crate read as contact shade even without a shadow map.
vec3 Lighting(vec3 n) {
    vec3 direct = vLight;
#if VASK_SHADOWS
    direct += vSun * sunShadow();
#endif
#if !VASK_PER_CORNER
    for (int i = uDirectionalCount; i < uLightCount; ++i) direct += lampLight(i, vWorld, n);
#endif
    return vAmbient + direct * mix(1.0, vOcclusion, 0.5);
}
#endif

// The material's colour times its layer of the surface textures, which repeats every 1 / scale of
// the texture coordinates, or else times its own texture.
vec4 surfaceAlbedo() {
#if VASK_SURFACED
    return vColor * texture(uSurfaces, vec3(vUv * vSurface.y, vSurface.x));
#else
    return vColor * texture(uTexture, vUv);
#endif
}

void main() {
    vec4 base = surfaceAlbedo();
    vec3 rgb = base.rgb;
#if VASK_LIT
    rgb = toneMap(toLinear(rgb) * Lighting(normalize(vNormal)));
#endif
#if VASK_FOG && VASK_PER_CORNER
    rgb = mix(rgb, vFogColor, vFogAmount);
#elif VASK_FOG
    rgb = mix(rgb, FogColor(vWorld), FogAmount(vWorld));
#endif
    fragColor = vec4(rgb, base.a);
}
)";

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// Nothing has to be written by hand: the depth comes from the vertex stage's gl_Position, and no
// colour output is declared. Neither texture nor alpha is read and no pixel is discarded, so
// whatever is drawn with this program casts a solid shadow, however see-through it looks in the
// mesh pass. Leaving out discard also lets the depth test run before the fragment stage.
const char* const kDepthFragment = R"(
void main() {}
)";

// Positions arrive in world space and there is no model matrix, so the quads must already be
// turned to the camera when they are written into the vertex buffer. That same position goes on as
// vWorld, because the fog is measured for each pixel; a long line can therefore start clear and
// end deep in the fog without extra vertices along it. The colour passes through with its alpha
// not yet multiplied in, which kEffectFragment relies on.
const char* const kEffectVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// One program serves both kinds of blending, and the blend state has to agree with uAdditive. Take
// colour 0.8, alpha 0.5, fog 0.25 and fog colour 0.4. Additive gives 0.8 * 0.5 * 0.75 = 0.3 with
// alpha 1, so a source alpha factor changes nothing more, and in full fog it adds nothing. Blended
// gives mix(0.8, 0.4, 0.25) = 0.7 and keeps alpha 0.5; it is not premultiplied, so the blending
// must still apply the alpha. Fog is chosen by the uFog uniform here, not by a variant as in the
// mesh programs. No tone curve runs, so effect colours are screen colours.
const char* const kEffectFragment = VASK_FOG_GLSL R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAdditive;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    float f = uFog != 0 ? FogAmount(vWorld) : 0.0;
    // Additive glow fades into fog; blended effects take on the fog colour.
    fragColor = uAdditive != 0 ? vec4(c.rgb * c.a * (1.0 - f), 1.0) : vec4(mix(c.rgb, FogColor(vWorld), f), c.a);
}
)";

// Needs no vertex buffer: vertex numbers 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3), a triangle
// whose long side passes through (1,1) and so covers the whole screen. Its depth is exactly 1, the
// usual cleared value, so the depth test must let equal depths pass; a strict "less" would reject
// the sky everywhere. The directions run to points on the flat far plane, which interpolate
// exactly as long as they are not normalised here; the fragment stage does that. uEye is the same
// uniform that the fog code declares in that stage, with one value for both.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vDirection = far.xyz / far.w - uEye;
    gl_Position = vec4(corner, 1.0, 1.0);  // on the far plane: only where nothing else was drawn
}
)";

const char* const kSkyFragment = VASK_FOG_GLSL R"(
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform float uCloudiness;
uniform vec3 uCloudColor;
uniform vec2 uCloudDrift;
uniform sampler2D uNoise;
layout(location = 0) out vec4 fragColor;

// Up to the zenith or down to the ground from the horizon, with one power for either way.
vec3 skyGradient(vec3 d) {
    bool up = d.y > 0.0;
    float t = pow(abs(d.y), up ? 0.6 : 0.35);
    return mix(uHorizon, up ? uTop : uGround, t);
}

// The sun's disc with a soft rim, where the sun light comes from.
vec3 sunDisc(vec3 d) {
    float toward = dot(d, uSunDirection);
    return uSunColor * smoothstep(0.9994, 0.9998, toward) * 2.0;
}

// Clouds on a plane high over the world, drifting with the wind: two octaves of a tiling noise,
// covering more of the sky the cloudier it is, thinning out towards the horizon.
vec4 clouds(vec3 d, vec3 glow) {
    if (d.y <= 0.0 || uCloudiness <= 0.0) return vec4(0.0);
    vec2 plane = d.xz / (d.y + 0.12);
    float n = texture(uNoise, plane * 0.18 + uCloudDrift).r * 0.65 +
              texture(uNoise, plane * 0.55 - uCloudDrift * 1.7).g * 0.35;
    float edge = 1.0 - uCloudiness;
    float cover = smoothstep(edge - 0.12, edge + 0.22, n) * smoothstep(0.0, 0.22, d.y);
    float lit = 0.78 + 0.22 * smoothstep(edge, edge + 0.5, n);
    vec3 shade = uCloudColor * lit + glow * 0.6;
    return vec4(shade, cover * 0.92);
}

void main() {
    vec3 d = normalize(vDirection);
    vec3 glow = SunGlow(d);
    vec3 c = skyGradient(d) + glow + sunDisc(d);
    vec4 cloud = clouds(d, glow);
    fragColor = vec4(mix(c, cloud.rgb, cloud.a), 1.0);
}
)";

// aLook must be the same at each corner of a mark, since it is interpolated; kDecalFragment adds
// 0.5 before cutting the kind to an integer, so a 3 arriving as 2.9999 still selects 3. Positions
// are in world space and get no offset here, so keeping marks from flickering against their
// surface is up to the vertices or the draw state. The fragment stage scales a mark by opacity and
// fog together: the middle of a blob shadow multiplies the surface by 0.38, at half strength by
// 0.69, and at none by 1, which leaves the surface as it was.
const char* const kDecalVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec3 aLook;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec3 vLook;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vLook = aLook;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Marks on surfaces darken what is under them (the alpha multiplies the surface) and may add a
// little light of their own (the colour adds): out = colour + surface * alpha.
const char* const kDecalFragment = VASK_FOG_GLSL R"(
in vec3 vWorld;
in vec2 vUv;
in vec3 vLook;
uniform sampler2D uNoise;
layout(location = 0) out vec4 fragColor;

// A hole punched in the surface: a dark core, a ring of chipped or scorched stuff round it.
vec4 hole(float r, float grain, vec3 ring, float rimLight) {
    float core = 1.0 - smoothstep(0.16, 0.24, r + grain * 0.05);
    float chips = (1.0 - smoothstep(0.35, 0.8, r + grain * 0.35)) * (1.0 - core);
    vec3 mul = mix(vec3(1.0), ring, chips) * mix(1.0, 0.08, core);
    vec3 add = vec3(rimLight) * smoothstep(0.18, 0.24, r) * (1.0 - smoothstep(0.24, 0.34, r));
    return vec4(add, dot(mul, vec3(0.333)));
}

vec4 mark(int kind, vec2 p) {
    float r = length(p);
    float grain = texture(uNoise, p * 0.35 + vLook.z).r * 2.0 - 1.0;
    if (kind == 0) return hole(r, grain, vec3(0.55), 0.0);              // concrete, plaster
    if (kind == 1) return hole(r * 1.3, grain * 0.3, vec3(0.7), 0.10);  // metal: a bright torn rim
    if (kind == 2) return hole(r, grain * 1.5, vec3(0.45), 0.0);        // wood: splintered
    if (kind == 3) {                                                    // glass: a star of cracks
        float a = atan(p.y, p.x) * 7.0 / 6.2832 + grain * 0.4;
        float crack = (1.0 - smoothstep(0.0, 0.08, abs(fract(a) - 0.5) * 2.0 - 0.9)) * (1.0 - smoothstep(0.4, 1.0, r));
        return vec4(vec3(0.35) * crack, mix(1.0, 0.25, 1.0 - smoothstep(0.1, 0.16, r)));
    }
    if (kind == 4) return vec4(0.0, 0.0, 0.0, mix(0.12, 1.0, smoothstep(0.25, 1.0, r + grain * 0.3)));  // scorch
    return vec4(0.0, 0.0, 0.0, mix(0.38, 1.0, smoothstep(0.15, 1.0, r)));  // blob shadow
}

void main() {
    vec2 p = vUv * 2.0 - 1.0;
    if (dot(p, p) > 1.0) discard;
    vec4 m = mark(int(vLook.y + 0.5), p);
    float keep = vLook.x;
    if (uFog != 0) keep *= 1.0 - FogAmount(vWorld);
    fragColor = vec4(m.rgb * keep, mix(1.0, m.a, keep));
}
)";

// The whole picture as two triangles that make one rectangle, which a software rasteriser
// recognises and fills with its fast copying path.
const char* const kStretchVertex = R"(
out vec2 vUv;
const vec2 kCorners[6] = vec2[6](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(-1, 1));
void main() {
    vec2 corner = kCorners[gl_VertexID];
    vUv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// A plain copy, alpha included (the world leaves it at 1): anything more, even setting alpha, takes
// a software rasteriser off its fast path.
const char* const kStretchFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = texture(uPicture, vUv);
}
)";

// Fast approximate anti-aliasing: where the brightness changes sharply, blend along the edge
// (found from the four diagonal neighbours) instead of across it.
const char* const kFxaaFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uTexel;
layout(location = 0) out vec4 fragColor;

float luma(vec3 c) {
    return dot(c, vec3(0.299, 0.587, 0.114));
}

// The edge test reads whole texels (cheaper than filtered reads on a software rasteriser); only
// the pixels on an edge go on to the filtered blend.
vec3 texel(ivec2 at) {
    return texelFetch(uPicture, clamp(at, ivec2(0), textureSize(uPicture, 0) - 1), 0).rgb;
}

void main() {
    ivec2 at = ivec2(vUv / uTexel);
    vec3 m = texel(at);
    float nw = luma(texel(at + ivec2(-1, -1)));
    float ne = luma(texel(at + ivec2(1, -1)));
    float sw = luma(texel(at + ivec2(-1, 1)));
    float se = luma(texel(at + ivec2(1, 1)));
    float lm = luma(m);
    float lowest = min(lm, min(min(nw, ne), min(sw, se)));
    float highest = max(lm, max(max(nw, ne), max(sw, se)));
    if (highest - lowest < max(0.04, highest * 0.1)) {
        fragColor = vec4(m, 1.0);
        return;
    }
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (texture(uPicture, vUv - dir / 6.0).rgb + texture(uPicture, vUv + dir / 6.0).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(uPicture, vUv - dir * 0.5).rgb + texture(uPicture, vUv + dir * 0.5).rgb);
    float lb = luma(b);
    fragColor = vec4(lb < lowest || lb > highest ? a : b, 1.0);
}
)";

// Pixel positions count from the top left with y downwards, while clip space has y upwards, hence
// the flipped second term. On a 1920 by 1080 screen, (0, 0) becomes (-1, 1) and (960, 270) becomes
// (0, 0.5). uScreen must be in the same units as the positions and not zero in either direction.
// Everything lands at one depth, so depth cannot order overlapping elements; the order of drawing
// has to. The flip also turns the winding of triangles round, which matters if face culling is on.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Vertex colour and texture must come in with their alpha not multiplied in; premultiplied input
// would be multiplied twice and darken at soft edges. Colour 0.6 with alpha 0.5 leaves as 0.3 and
// 0.5, and over a background of 0.2 gives 0.3 + 0.2 * 0.5 = 0.4. The same blend factors keep an
// opaque target opaque: its alpha becomes 0.5 + 1 * 0.5 = 1, where weighting by the source alpha
// would leave 0.75.
const char* const kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
// Premultiplied out and blended as "one, one minus source alpha": the same picture as blending by
// the source alpha, and a little cheaper per pixel on a software rasteriser.
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    fragColor = vec4(c.rgb * c.a, c.a);
}
)";

}  // namespace engine::shaders
