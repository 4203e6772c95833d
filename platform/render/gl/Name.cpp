#include "platform/render/gl/Name.h"

namespace engine::gl {

Name::Name(const Context& context, Kind kind) : ledger(context.ledger()), kind(kind) {
    ++ledger->objects;
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
}

Name::~Name() {
    --ledger->objects;
    if (!ledger->contextAlive) return;
    switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

}  // namespace engine::gl
