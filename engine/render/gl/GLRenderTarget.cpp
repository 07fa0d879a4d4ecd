#include "engine/render/gl/GLRenderTarget.h"

#include <glm/common.hpp>

namespace engine {
namespace {
GLObject Storage(GLenum format, glm::ivec2 size) {
    GLObject buffer = GLObject::Generate(GLKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    return buffer;
}
}  // namespace

void GLRenderTarget::Allocate(glm::ivec2 size) {
    size_ = size;
    framebuffer_ = GLObject::Generate(GLKind::Framebuffer);
    color_ = Storage(GL_RGBA8, size);
    depth_ = Storage(GL_DEPTH_COMPONENT24, size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
}

void GLRenderTarget::Bind(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2(1));
    if (size != size_) Allocate(size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, size_.x, size_.y);
}

void GLRenderTarget::BlitToScreen(glm::ivec2 screen) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT,
                      size_ == screen ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
