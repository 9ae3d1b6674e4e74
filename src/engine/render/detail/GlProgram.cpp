/*
 * Builds a GL program from vertex and fragment sources and caches its uniform locations by name.
 * The constructor compiles both stages, links them and throws std::logic_error with the driver's
 * log on failure. It also records the context generation, which the destructor checks before
 * deleting.
 */
#include "engine/render/detail/GlProgram.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/render/GpuContext.h"

namespace engine::detail {

namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating zero in the length and reports 0 when there is no log; one byte is
    // kept even then.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log;
}

GLuint Compile(GLenum stage, const char* source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    // The log belongs to the shader object, so it has to be read before the delete.
    std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    // Shaders are ours and fixed: a failure is a programming error, reported with the driver's words.
    throw std::logic_error("shader " + name + " does not compile: " + log);
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, std::string name)
    : _name(std::move(name)), _generation(gpu::Generation()) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, _name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, _name);
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // An attached shader is only marked for deletion, so the program keeps both until it is
    // deleted itself.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) throw std::logic_error("shader " + _name + " does not link: " + InfoLog(_program, true));
}

GlProgram::~GlProgram() {
    // Once its context is gone the program went with it, and the same number could name an object
    // in a newer context.
    if (gpu::IsLive(_generation)) glDeleteProgram(_program);
}

void GlProgram::Use() const { glUseProgram(_program); }

int GlProgram::Uniform(const char* name) {
    auto it = _uniforms.find(name);
    if (it != _uniforms.end()) return it->second;
    int location = glGetUniformLocation(_program, name);
    // A name the program does not use gives -1, which is cached as well; GL ignores uniform writes
    // to -1. Cached locations stay right because the program is linked only once.
    _uniforms.emplace(name, location);
    return location;
}

unsigned MakeWhiteTexture() {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps. With the single level made here the texture
    // would be incomplete and would not sample as white. The caller owns the returned name, and
    // the texture is left bound.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

}  // namespace engine::detail
