#pragma once
// A linked pair of GLSL ES 3.00 shaders; attributes are bound by `layout(location = n)` in the
// sources, uniforms looked up once and remembered.

#include <string>
#include <unordered_map>

#include "platform/backends/gles/gl.h"

namespace engine::gles {

class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; logs the compiler's words and returns false when that fails.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(_program); }
    // -1 when the program has no such (active) uniform.
    GLint Uniform(const char* name);

  private:
    GLuint Compile(GLenum stage, const char* source);

    std::string _name;
    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _uniforms;
};

}  // namespace engine::gles
