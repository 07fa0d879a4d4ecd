/*
 * Makes, hands over and deletes GL objects through one owning type, picking the gl call by the
 * kind stored beside the name. A name of 0 means empty, so an owner that was moved from deletes
 * nothing. Making and deleting both need the GL context to be current.
 */
#include "engine/render/gl/GLObject.h"

namespace engine {

GLObject GLObject::Generate(GLKind kind) {
    GLuint id = 0;
    switch (kind) {
        case GLKind::Buffer:
            glGenBuffers(1, &id);
            break;
        case GLKind::VertexArray:
            glGenVertexArrays(1, &id);
            break;
        case GLKind::Texture:
            glGenTextures(1, &id);
            break;
        case GLKind::Framebuffer:
            glGenFramebuffers(1, &id);
            break;
        case GLKind::Renderbuffer:
            glGenRenderbuffers(1, &id);
            break;
        case GLKind::Program:
            id = glCreateProgram();
            break;
        case GLKind::Shader:
            break;  // shaders need a stage: made with glCreateShader by their owner
    }
    return GLObject(kind, id);
}

GLObject& GLObject::operator=(GLObject&& other) noexcept {
    if (this != &other) {
        // The held object goes first, while kind_ still describes id_; taking over the other's
        // kind earlier would pick the wrong delete call.
        Release();
        kind_ = other.kind_;
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void GLObject::Release() {
    if (!id_) return;
    switch (kind_) {
        case GLKind::Buffer:
            glDeleteBuffers(1, &id_);
            break;
        case GLKind::VertexArray:
            glDeleteVertexArrays(1, &id_);
            break;
        case GLKind::Texture:
            glDeleteTextures(1, &id_);
            break;
        case GLKind::Framebuffer:
            glDeleteFramebuffers(1, &id_);
            break;
        case GLKind::Renderbuffer:
            glDeleteRenderbuffers(1, &id_);
            break;
        case GLKind::Program:
            glDeleteProgram(id_);
            break;
        case GLKind::Shader:
            glDeleteShader(id_);
            break;
    }
    // Zeroing keeps a later Release from deleting the name again, when GL may have given it to
    // another object.
    id_ = 0;
}

}  // namespace engine
