#pragma once

#include <string>
#include <vector>

#include "platform/render/gl/Name.h"

namespace engine::gl {

/// A shader's code, set into the prelude and linked.
class Program {
public:
    /// A uniform that takes its value from materials and globals.
    struct Uniform {
        std::string name;
        GLint location = -1;
        GLenum type = GL_FLOAT;
    };
    /// Where the uniforms that the engine sets are; -1 for those that the shader does not use.
    struct Locations {
        GLint viewProjection, clipShrink, cameraPosition, time, screenSize;
        GLint ambientLight, lightCount, lightPositions, lightColors, fogColor, fogRange;
    };

    Program(const Context& context, const std::string& code);

    /// What the compiler said, when the program cannot be used.
    const std::string& error() const { return failure; }
    void Use() const { glUseProgram(program); }

    const Locations& locations() const { return engineUniforms; }
    const std::vector<Uniform>& uniforms() const { return valueUniforms; }

private:
    void Attach(const Context& context, Kind stage, const std::string& source);
    void Link();
    void ListUniforms();

    Name program;
    std::string failure;
    Locations engineUniforms{};
    std::vector<Uniform> valueUniforms;
};

}  // namespace engine::gl
