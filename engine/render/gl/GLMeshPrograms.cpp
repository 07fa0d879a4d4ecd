/*
 * Compiles mesh shader variants on demand and keeps them in arrays indexed by the shading
 * combination. The returned pointers stay owned by the cache.
 */
#include "engine/render/gl/GLMeshPrograms.h"

#include "engine/core/Log.h"
#include "engine/render/gl/GLShaderSources.h"

namespace engine {

// Packs the choices as mixed-radix digits. All off gives 0; per-corner with soft shadows starts at
// 3 + 2 = 5, and fog, surfaced and lit make it 11, 23 and 47, the last of the 48 variants.
int MeshShading::Index() const {
    int index = (perCorner ? 3 : 0) + static_cast<int>(shadows);
    for (const bool axis : {fog, surfaced, lit}) index = index * 2 + (axis ? 1 : 0);
    return index;
}

std::string MeshShading::Defines() const {
    const auto line = [](const char* name, int value) {
        return std::string("#define ") + name + " " + std::to_string(value) + "\n";
    };
    return line("VASK_LIT", lit ? 1 : 0) + line("VASK_SURFACED", surfaced ? 1 : 0) +
           line("VASK_FOG", fog ? 1 : 0) + line("VASK_SHADOWS", static_cast<int>(shadows)) +
           line("VASK_PER_CORNER", perCorner ? 1 : 0);
}

std::unique_ptr<GLProgram> GLMeshPrograms::Compile(const MeshShading& shading, std::string& error) const {
    auto program =
        std::make_unique<GLProgram>(shaders::kMeshVertex, shaders::kMeshFragment, error, shading.Defines());
    return *program ? std::move(program) : nullptr;
}

GLProgram* GLMeshPrograms::Get(const MeshShading& shading) {
    const int index = shading.Index();
    // Remembering failures stops a broken variant from being compiled and logged again at each
    // draw.
    if (!programs_[index] && !failed_[index]) {
        std::string error;
        programs_[index] = Compile(shading, error);
        failed_[index] = !programs_[index];
        if (failed_[index]) Log::ErrorF("3D drawing, mesh variant ", index, ": ", error);
    }
    return programs_[index].get();
}

}  // namespace engine
