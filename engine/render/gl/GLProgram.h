#pragma once
// A linked shader program with cached uniform locations. Sources are written in the part of GLSL
// that desktop GL 3.3 and OpenGL ES 3.0 share; the version line is prepended here.
#include <glm/mat4x4.hpp>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/render/gl/GLObject.h"

namespace engine {

class GLProgram {
public:
    /// An empty program, to be replaced by a compiled one when it is first needed.
    GLProgram() = default;
    /// Compile and link, with `defines` (lines of `#define NAME value`) ahead of both sources; on
    /// failure the program is empty and `error` says why.
    GLProgram(const char* vertexSource, const char* fragmentSource, std::string& error,
              const std::string& defines = {});
    explicit operator bool() const { return static_cast<bool>(program_); }

    void Use() const { glUseProgram(program_.id()); }
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const glm::vec2& value);
    void Set(const char* name, const glm::vec3& value);
    void Set(const char* name, const glm::mat4& value);
    void Set(const char* name, std::span<const glm::vec4> values);

private:
    GLint Location(const char* name);
    GLObject program_;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
