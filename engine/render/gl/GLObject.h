#pragma once
// Owner of one OpenGL object name: deletes it with the matching call when destroyed.
#include <epoxy/gl.h>

#include <utility>

namespace engine {

enum class GLKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program, Shader };

class GLObject {
public:
    GLObject() = default;
    GLObject(GLKind kind, GLuint id) : kind_(kind), id_(id) {}
    /// A freshly generated object of `kind` (not programs or shaders).
    static GLObject Generate(GLKind kind);
    ~GLObject() { Release(); }
    GLObject(GLObject&& other) noexcept : kind_(other.kind_), id_(std::exchange(other.id_, 0)) {}
    GLObject& operator=(GLObject&& other) noexcept;
    GLObject(const GLObject&) = delete;
    GLObject& operator=(const GLObject&) = delete;

    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    void Release();
    GLKind kind_ = GLKind::Buffer;
    GLuint id_ = 0;
};

}  // namespace engine
