#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine::detail {

/// A linked shader program with its uniform locations looked up once. GL stays in the .cpp.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource, std::string name);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    /// -1 when the program has no such uniform (the driver dropped an unused one).
    [[nodiscard]] int Uniform(const char* name);

private:
    unsigned _program = 0;
    std::string _name;
    std::uint32_t _generation;  // the context it lives in
    std::unordered_map<std::string, int> _uniforms;
};

/// A 1x1 white texture: what plain surfaces and panels sample. The caller deletes it.
[[nodiscard]] unsigned MakeWhiteTexture();

}  // namespace engine::detail
