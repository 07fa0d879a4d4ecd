/*
 * Keeps the off-screen picture that the 3D passes draw into and lays it over the window. Bind
 * picks the sample count, re-allocates when size or samples differ, and leaves the right
 * framebuffer bound; Present resolves a multisampled picture, then draws it with the stretch or
 * FXAA program. Bind must come before Present, which reads the size, samples and smoothing it
 * stored.
 */
#include "engine/render/gl/GLRenderTarget.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/render/gl/GLShaderSources.h"

namespace engine {
namespace {

constexpr int kMostSamples = 4;

GLObject DepthBuffer(glm::ivec2 size, int samples) {
    GLObject depth = GLObject::Generate(GLKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depth.id());
    // A sample count of 0 gives ordinary single-sample storage, so one call serves both kinds of
    // picture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    return depth;
}

/// The picture's texels. Where nothing resolves into it, a desktop driver may keep them in the
/// window's own blue-green-red order (it picks that for an unsized format given as BGRA): a software
/// rasteriser then scales the picture onto the window with its fast copying path instead of running
/// the fragment program on every window pixel. Phones (GLES) and resolve targets keep plain RGBA8.
void AllocateColor(glm::ivec2 size, int samples) {
    if (epoxy_is_desktop_gl() && samples == 0)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

int SupportedSamples() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // A driver offering 8 samples gives 4 here, one offering 2 gives 2, and 0 makes Bind fall back
    // to FXAA.
    return std::clamp(most, 0, kMostSamples);
}

}  // namespace

GLRenderTarget::GLRenderTarget(std::string& error)
    : stretch_(shaders::kStretchVertex, shaders::kStretchFragment, error),
      fxaa_(shaders::kStretchVertex, shaders::kFxaaFragment, error),
      emptyArray_(GLObject::Generate(GLKind::VertexArray)) {}

void GLRenderTarget::Allocate(glm::ivec2 size, int samples) {
    size_ = size;
    samples_ = samples;
    framebuffer_ = GLObject::Generate(GLKind::Framebuffer);
    color_ = GLObject::Generate(GLKind::Texture);
    glBindTexture(GL_TEXTURE_2D, color_.id());
    AllocateColor(size, samples);
    // The default minifying filter expects mipmaps; with only level 0 given, the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    // A multisampled picture keeps its own depth; the resolved one only needs colour.
    depth_ = samples > 0 ? GLObject() : DepthBuffer(size, 0);
    if (depth_) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
    // Assigning empty owners deletes the buffers of an earlier multisampled setup, so changing to
    // 0 samples gives their memory back.
    multisampledFramebuffer_ = {};
    multisampledColor_ = {};
    multisampledDepth_ = {};
    if (samples > 0) AllocateMultisampled(size, samples);
}

void GLRenderTarget::AllocateMultisampled(glm::ivec2 size, int samples) {
    multisampledFramebuffer_ = GLObject::Generate(GLKind::Framebuffer);
    multisampledColor_ = GLObject::Generate(GLKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, multisampledColor_.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    multisampledDepth_ = DepthBuffer(size, samples);
    // Colour and depth must have the same sample count, or the framebuffer is incomplete; both get
    // `samples` here.
    glBindFramebuffer(GL_FRAMEBUFFER, multisampledFramebuffer_.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampledColor_.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, multisampledDepth_.id());
}

void GLRenderTarget::Bind(glm::ivec2 size, AntiAliasing smoothing) {
    // A size of (0, 300) becomes (1, 300), since an attachment without area makes the framebuffer
    // incomplete. It also makes the first call allocate, because size_ starts at 0.
    size = glm::max(size, glm::ivec2(1));
    const int samples = smoothing == AntiAliasing::Msaa ? SupportedSamples() : 0;
    // This changes only the final pass: samples is already 0, so the picture is drawn
    // single-sampled and Present picks the FXAA program.
    if (smoothing == AntiAliasing::Msaa && samples == 0) smoothing = AntiAliasing::Fxaa;
    smoothing_ = smoothing;
    if (size != size_ || samples != samples_) Allocate(size, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? multisampledFramebuffer_.id() : framebuffer_.id());
    glViewport(0, 0, size_.x, size_.y);
}

void GLRenderTarget::Present(glm::ivec2 screen) {
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampledFramebuffer_.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.id());
        // A multisampled source cannot be scaled while it is resolved, so both rectangles are the
        // whole picture; stretching to the window is left to the draw below.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    GLProgram& program = smoothing_ == AntiAliasing::Fxaa ? fxaa_ : stretch_;
    program.Use();
    program.Set("uPicture", 0);
    // The size of one picture texel in texture coordinates: a picture of 800 by 400 gives
    // (0.00125, 0.0025).
    program.Set("uTexel", 1.0f / glm::vec2(size_));
    // The scene passes leave other texture units active, and the program samples unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_.id());
    // No attributes are enabled, so the vertex stage has only the vertex number to work from; a
    // core context still refuses to draw without a vertex array bound.
    glBindVertexArray(emptyArray_.id());
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

}  // namespace engine
