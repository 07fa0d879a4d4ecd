#pragma once
// GPU copies of meshes, made on first draw and dropped once the mesh itself is gone. Each mesh's
// vertex array also reads the per-instance attributes (model matrix, colour) from a shared
// instance buffer at the offset of the batch being drawn.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GLObject.h"

namespace engine {

class GLMeshCache {
public:
    struct Buffers {
        GLObject vertexArray;
        GLObject vertices;
        GLObject indices;
        GLsizei indexCount = 0;
    };

    /// Bind the mesh's vertex array with instance attributes starting at `instanceOffset` bytes
    /// of `instanceBuffer`; returns its index count.
    GLsizei Bind(const std::shared_ptr<const Mesh>& mesh, GLuint instanceBuffer, std::size_t instanceOffset);
    /// Forget the buffers of meshes that no longer exist.
    void Purge();

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        Buffers buffers;
    };
    static Buffers Upload(const Mesh& mesh);

    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
