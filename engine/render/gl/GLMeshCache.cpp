/*
 * Keeps one vertex array with its vertex and index buffers per mesh, keyed by the mesh's serial.
 * Bind uploads a mesh the first time it sees it, then points the instance attributes at the batch
 * about to be drawn. Entries hold only a weak pointer, so the cache does not keep meshes alive,
 * and Purge removes those whose mesh has gone.
 */
#include "engine/render/gl/GLMeshCache.h"

#include <cstddef>

#include "engine/render/FrameData.h"

namespace engine {
namespace {

constexpr GLuint kModelAttribute = 3;  // four vec4 columns at 3..6
constexpr GLuint kColorAttribute = 7;
constexpr GLuint kSurfaceAttribute = 8;
constexpr GLuint kOcclusionAttribute = 9;
constexpr GLuint kTintAttribute = 10;

void FloatAttribute(GLuint index, GLint size, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

GLMeshCache::Buffers GLMeshCache::Upload(const Mesh& mesh) {
    Buffers b{GLObject::Generate(GLKind::VertexArray), GLObject::Generate(GLKind::Buffer),
              GLObject::Generate(GLKind::Buffer), static_cast<GLsizei>(mesh.indices().size())};
    glBindVertexArray(b.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size_bytes()),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    // Each attribute pointer records the buffer bound to GL_ARRAY_BUFFER at the time of the call,
    // so the vertex buffer must be bound before these lines.
    FloatAttribute(0, 3, stride, offsetof(MeshVertex, position));
    FloatAttribute(1, 3, stride, offsetof(MeshVertex, normal));
    FloatAttribute(2, 2, stride, offsetof(MeshVertex, uv));
    FloatAttribute(kOcclusionAttribute, 1, stride, offsetof(MeshVertex, occlusion));
    FloatAttribute(kTintAttribute, 3, stride, offsetof(MeshVertex, tint));
    // The element buffer binding is part of the vertex array's state, so binding the array later
    // brings the indices with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size_bytes()),
                 mesh.indices().data(), GL_STATIC_DRAW);
    // Attributes 3 to 8 advance once per instance rather than per vertex. Their pointers are left
    // to Bind, because the offset differs between batches.
    for (GLuint i = kModelAttribute; i <= kSurfaceAttribute; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    return b;
}

GLsizei GLMeshCache::Bind(const std::shared_ptr<const Mesh>& mesh, GLuint instanceBuffer,
                          std::size_t instanceOffset) {
    auto it = entries_.find(mesh->serial());
    if (it == entries_.end()) it = entries_.emplace(mesh->serial(), Entry{mesh, Upload(*mesh)}).first;
    glBindVertexArray(it->second.buffers.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    // A matrix attribute takes four locations of one vec4 each: column 2 goes to location 5, 32
    // bytes past the start of the model matrix.
    for (GLuint column = 0; column < 4; ++column)
        FloatAttribute(kModelAttribute + column, 4, stride,
                       instanceOffset + offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
    FloatAttribute(kColorAttribute, 4, stride, instanceOffset + offsetof(MeshInstance, color));
    FloatAttribute(kSurfaceAttribute, 4, stride, instanceOffset + offsetof(MeshInstance, surface));
    return it->second.buffers.indexCount;
}

void GLMeshCache::Purge() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.mesh.expired(); });
}

}  // namespace engine
