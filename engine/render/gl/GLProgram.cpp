/*
 * Compiles a vertex and a fragment source into a linked program and sets its uniforms by name.
 * Both stages get the same version line, precisions and defines ahead of their source. A failure
 * leaves the program empty with the reason in the caller's string. The setters write to whichever
 * program is current, so Use must come before Set.
 */
#include "engine/render/gl/GLProgram.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

/// The GLSL of the context the window asked for: ES 3.00 on phones (and `--gl es3`), 3.30 core on desktops.
const char* VersionLine() {
    return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\n";
}
// Both stages read the same light uniforms, so their precisions must agree.
constexpr const char* kPrecision =
    "precision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n"
    "precision mediump sampler2DArray;\n";

std::string InfoLog(GLuint id, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero; at least one character is kept so that the
    // buffer exists when there is no log.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(id, length, nullptr, log.data())
            : glGetShaderInfoLog(id, length, nullptr, log.data());
    return log;
}

GLObject Compile(GLenum stage, const char* source, const std::string& defines, std::string& error) {
    GLObject shader(GLKind::Shader, glCreateShader(stage));
    // GLSL wants the version line ahead of everything else, and defines must precede the source
    // that tests them. The null lengths below mean that each part ends at its zero.
    const char* parts[] = {VersionLine(), kPrecision, defines.c_str(), source};
    glShaderSource(shader.id(), 4, parts, nullptr);
    glCompileShader(shader.id());
    GLint ok = 0;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    error =
        (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(shader.id(), false);
    return {};
}

}  // namespace

GLProgram::GLProgram(const char* vertexSource, const char* fragmentSource, std::string& error,
                     const std::string& defines) {
    GLObject vertex = Compile(GL_VERTEX_SHADER, vertexSource, defines, error);
    GLObject fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines, error);
    // Returning here or after a failed link leaves program_ at 0, which is what operator bool
    // reports; the local owners delete what was made.
    if (!vertex || !fragment) return;
    GLObject program = GLObject::Generate(GLKind::Program);
    glAttachShader(program.id(), vertex.id());
    glAttachShader(program.id(), fragment.id());
    glLinkProgram(program.id());
    GLint ok = 0;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "link: " + InfoLog(program.id(), true);
        return;
    }
    // The shaders' owners delete them on return, but GL keeps attached shaders alive as long as
    // the program needs them.
    program_ = std::move(program);
}

GLint GLProgram::Location(const char* name) {
    // The driver is asked once per name. A name the linked program does not use is cached as -1,
    // and GL ignores writes to that location.
    auto [it, added] = locations_.try_emplace(name, -1);
    if (added) it->second = glGetUniformLocation(program_.id(), name);
    return it->second;
}

void GLProgram::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}
void GLProgram::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}
void GLProgram::Set(const char* name, const glm::vec2& v) {
    glUniform2fv(Location(name), 1, glm::value_ptr(v));
}
void GLProgram::Set(const char* name, const glm::vec3& v) {
    glUniform3fv(Location(name), 1, glm::value_ptr(v));
}
void GLProgram::Set(const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GLProgram::Set(const char* name, std::span<const glm::vec4> values) {
    // An empty span has no first element to point at.
    if (!values.empty())
        glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), glm::value_ptr(values[0]));
}

}  // namespace engine
