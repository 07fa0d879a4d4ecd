#pragma once
// The mesh shader's variants. A software rasteriser runs both sides of every branch in every
// pixel, so instead of one program that switches lighting, fog, shadows and the texture source by
// uniforms, each combination a batch needs is its own program, compiled the first time it is drawn.
#include <array>
#include <memory>
#include <string>

#include "engine/render/gl/GLProgram.h"

namespace engine {

/// What a batch's pixels need of the mesh shader.
struct MeshShading {
    enum class Shadows { None, Hard, Soft };

    bool lit = true;
    bool surfaced = false;  ///< coloured by a layer of the surface textures, not by its own texture
    bool fog = false;
    Shadows shadows = Shadows::None;
    bool perCorner = false;  ///< lamps and fog at the vertices, blended across the faces

    static constexpr int kVariants = 2 * 2 * 2 * 3 * 2;
    /// A number in [0, kVariants) of its own for each combination.
    int Index() const;
    /// The `#define` lines the shader sources read.
    std::string Defines() const;
};

class GLMeshPrograms {
public:
    /// The program for `shading`, compiled the first time it is asked for; null if it does not
    /// compile (said once in the log).
    GLProgram* Get(const MeshShading& shading);

private:
    std::unique_ptr<GLProgram> Compile(const MeshShading& shading, std::string& error) const;

    std::array<std::unique_ptr<GLProgram>, MeshShading::kVariants> programs_;
    std::array<bool, MeshShading::kVariants> failed_{};
};

}  // namespace engine
