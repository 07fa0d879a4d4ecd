#include "engine/render/gl/GLShaderSources.h"

namespace engine::shaders {

// Distance fog, shared by the fragment shaders that draw into the world: 0 before the fog's
// start, 1 from its end on.
#define VASK_FOG_GLSL                                                                              \
    "uniform vec3 uEye;\n"                                                                          \
    "uniform int uFog;\n"                                                                           \
    "uniform vec3 uFogColor;\n"                                                                     \
    "uniform vec2 uFogRange;\n"                                                                     \
    "float FogAmount(vec3 world) {\n"                                                               \
    "    return clamp((distance(world, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);\n" \
    "}\n"

const char* const kMeshVertex = R"(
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
uniform vec3 uAmbient;
uniform int uShadowLight;
uniform int uDirectionalCount;
uniform vec4 uLightPosition[8];
uniform vec4 uLightColor[8];
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
out vec3 vLight;
out vec3 vSun;
out float vOcclusion;
flat out vec2 vSurface;

// The share of the sky's light that reaches this corner: baked into level geometry, 1 elsewhere.
float ambientOcclusion() {
    return aOcclusion;
}

// Ambient and directional light do not change across a flat face, so they are lit here, once a
// corner, and only point lights and the shadow are left to each pixel.
void LightCorner(vec3 n) {
    vLight = uAmbient * (0.8 + 0.2 * n.y) * ambientOcclusion();
    vSun = vec3(0.0);
    for (int i = 0; i < uDirectionalCount; ++i) {
        vec3 light = uLightColor[i].rgb * max(dot(n, normalize(-uLightPosition[i].xyz)), 0.0);
        if (i == uShadowLight) vSun = light; else vLight += light;
    }
}

void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Rotation times scale: the inverse transpose is the same matrix over the squared scales.
    vec3 scale2 = vec3(dot(aModel0.xyz, aModel0.xyz), dot(aModel1.xyz, aModel1.xyz), dot(aModel2.xyz, aModel2.xyz));
    vNormal = mat3(model) * (aNormal / scale2);
    LightCorner(normalize(vNormal));
    vWorld = world.xyz;
    vUv = aUv;
    vColor = aColor * vec4(aTint, 1.0);
    vOcclusion = aOcclusion;
    vSurface = aSurface.xy;
    vShadow = uShadowMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = VASK_FOG_GLSL R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
in vec3 vLight;
in vec3 vSun;
in float vOcclusion;
flat in vec2 vSurface;
uniform sampler2D uTexture;
uniform sampler2DArray uSurfaces;
uniform sampler2DShadow uShadowMap;
uniform int uLit;
uniform int uShadowLight;
uniform int uDirectionalCount;
uniform int uLightCount;
uniform vec4 uLightPosition[8];
uniform vec4 uLightColor[8];
layout(location = 0) out vec4 fragColor;

float Lit() {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    return texture(uShadowMap, vec3(p.xy, p.z - 0.003));
}

// The directional lights come first; the point lights follow them.
vec3 Lighting(vec3 n) {
    vec3 sum = vLight;
    if (uShadowLight >= 0) sum += vSun * mix(0.35, 1.0, Lit());
    for (int i = uDirectionalCount; i < uLightCount; ++i) {
        vec3 toLight = uLightPosition[i].xyz - vWorld;
        float fall = clamp(1.0 - length(toLight) / uLightColor[i].a, 0.0, 1.0);
        sum += uLightColor[i].rgb * max(dot(n, normalize(toLight)), 0.0) * fall * fall;
    }
    return sum;
}

// The material's colour times its layer of the surface textures, which repeats every 1 / scale of
// the texture coordinates, or else times its own texture (one sample a pixel either way). Baked
// occlusion also darkens half of what the sun lights, so the foot of a wall and the ground under a
// crate read as contact shade even without a shadow map.
vec4 surfaceAlbedo() {
    vec4 albedo = vColor * (vSurface.x >= 0.0 ? texture(uSurfaces, vec3(vUv * vSurface.y, vSurface.x))
                                               : texture(uTexture, vUv));
    return vec4(albedo.rgb * mix(1.0, vOcclusion, 0.5), albedo.a);
}

void main() {
    vec4 base = surfaceAlbedo();
    vec3 rgb = base.rgb;
    if (uLit != 0) rgb *= Lighting(normalize(vNormal));
    if (uFog != 0) rgb = mix(rgb, uFogColor, FogAmount(vWorld));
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

const char* const kDepthFragment = R"(
void main() {}
)";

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
    fragColor = uAdditive != 0 ? vec4(c.rgb * c.a * (1.0 - f), 1.0) : vec4(mix(c.rgb, uFogColor, f), c.a);
}
)";

const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vDirection = far.xyz / far.w - uEye;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
layout(location = 0) out vec4 fragColor;
void main() {
    float y = normalize(vDirection).y;
    vec3 c = y > 0.0 ? mix(uHorizon, uTop, pow(y, 0.6)) : mix(uHorizon, uGround, pow(-y, 0.35));
    fragColor = vec4(c, 1.0);
}
)";

const char* const kStretchVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

const char* const kStretchFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uPicture, vUv).rgb, 1.0);
}
)";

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

const char* const kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace engine::shaders
