/*
 * Compiles and links a vertex and a fragment shader into one program, logging GL's message on
 * failure. Build must succeed before Use or Uniform is of any use; Uniform then asks GL once per
 * name and answers from its map afterwards.
 */
#include "platform/backends/gles/shader_program.h"

#include <vector>

#include "platform/log.h"

namespace engine::gles {

namespace {
// GL's length includes the closing zero. With an empty log the buffer still has one zero byte, so
// the result is an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}
}  // namespace

ShaderProgram::~ShaderProgram() {
    if (_program) {
        glDeleteProgram(_program);
    }
}

// Returns 0 on failure, a name GL never gives to a shader.
GLuint ShaderProgram::Compile(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log::Error("RENDER: [" + _name + "] " +
                   (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   " shader did not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool ShaderProgram::Build(const std::string& name, const char* vertexSource,
                          const char* fragmentSource) {
    _name = name;
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this check, so errors in both are logged in one run.
    // Deleting the name 0 does nothing.
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // Attached shaders are only marked for deletion here; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        log::Error("RENDER: [" + _name + "] shaders did not link: " + InfoLog(_program, true));
        glDeleteProgram(_program);
        _program = 0;
        return false;
    }
    return true;
}

GLint ShaderProgram::Uniform(const char* name) {
    auto found = _uniforms.find(name);
    if (found != _uniforms.end()) {
        return found->second;
    }
    GLint location = glGetUniformLocation(_program, name);
    // A missing uniform's -1 is remembered too, and GL ignores values set at -1.
    _uniforms.emplace(name, location);
    return location;
}

}  // namespace engine::gles
