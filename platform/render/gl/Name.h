#pragma once

#include <GLES3/gl3.h>

#include "platform/render/gl/Context.h"

namespace engine::gl {

enum class Kind { Texture, Framebuffer, Renderbuffer, Buffer, VertexArray, Program };

/// Owns one object of a context. It may outlive the context, which takes its objects with it.
class Name {
public:
    Name(const Context& context, Kind kind);
    ~Name();
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return id; }

private:
    std::shared_ptr<Ledger> ledger;
    Kind kind;
    GLuint id = 0;
};

}  // namespace engine::gl
