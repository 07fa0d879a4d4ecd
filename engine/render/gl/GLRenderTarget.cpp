#include "engine/render/gl/GLRenderTarget.h"

#include <glm/common.hpp>

#include "engine/render/gl/GLShaderSources.h"

namespace engine {

GLRenderTarget::GLRenderTarget(std::string& error)
    : stretch_(shaders::kStretchVertex, shaders::kStretchFragment, error),
      emptyArray_(GLObject::Generate(GLKind::VertexArray)) {}

void GLRenderTarget::Allocate(glm::ivec2 size) {
    size_ = size;
    framebuffer_ = GLObject::Generate(GLKind::Framebuffer);
    color_ = GLObject::Generate(GLKind::Texture);
    glBindTexture(GL_TEXTURE_2D, color_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    depth_ = GLObject::Generate(GLKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
}

void GLRenderTarget::Bind(glm::ivec2 size, glm::ivec2 screen) {
    size = glm::max(size, glm::ivec2(1));
    direct_ = size == screen;
    if (direct_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screen.x, screen.y);
        return;
    }
    if (size != size_) Allocate(size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, size_.x, size_.y);
}

void GLRenderTarget::Present(glm::ivec2 screen) {
    if (direct_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    stretch_.Use();
    stretch_.Set("uPicture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_.id());
    glBindVertexArray(emptyArray_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
