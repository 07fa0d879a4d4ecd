/*
 * Uploads the overlay's vertices in one go and draws them batch by batch onto the window's own
 * framebuffer. The constructor records the vertex layout once; Draw then sets the GL state it
 * relies on, so it can follow the 3D passes. Depth testing is off, so the order of the batches
 * decides what covers what.
 */
#include "engine/render/gl/GLOverlayDrawer.h"

#include <cmath>
#include <cstddef>

#include "engine/render/gl/GLShaderSources.h"

namespace engine {
namespace {
void Attribute(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // The pointer is recorded in the bound vertex array together with the bound GL_ARRAY_BUFFER,
    // so both must be bound before this.
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<const void*>(offset));
}

/// GL scissor boxes count rows from the bottom of the window.
void Scissor(const ClipRect& clip, int screenHeight) {
    const int x = static_cast<int>(std::floor(clip.x)), y = static_cast<int>(std::floor(clip.y));
    const int w = static_cast<int>(std::ceil(clip.width)), h = static_cast<int>(std::ceil(clip.height));
    // With a screen 600 high, a clip at y 10.5 and height 20.2 becomes y 10 and h 21, so the box
    // starts at row 600 - 31 = 569.
    glScissor(x, screenHeight - (y + h), w, h);
}
}  // namespace

GLOverlayDrawer::GLOverlayDrawer(const GLTextures& textures, std::string& error)
    : textures_(textures),
      program_(shaders::kOverlayVertex, shaders::kOverlayFragment, error),
      buffer_(GLObject::Generate(GLKind::Buffer)),
      vertexArray_(GLObject::Generate(GLKind::VertexArray)) {
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    Attribute(0, 2, offsetof(Vertex2D, position));
    Attribute(1, 2, offsetof(Vertex2D, uv));
    Attribute(2, 4, offsetof(Vertex2D, color));
}

void GLOverlayDrawer::Draw(const Overlay2D& overlay, glm::ivec2 screen) {
    if (overlay.batches().empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source colour is added unscaled, so it must already be multiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("uScreen", glm::vec2(screen));
    program_.Set("uTexture", 0);
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.vertices().size_bytes()),
                 overlay.vertices().data(), GL_STREAM_DRAW);
    for (const Draw2DBatch& batch : overlay.batches()) {
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            Scissor(batch.clip, screen.y);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        textures_.Bind(batch.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
    // A scissor box left on would also cut later clears and framebuffer blits.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
