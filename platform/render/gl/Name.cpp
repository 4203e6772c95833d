/*
 * Creates and deletes driver objects by kind, and counts those that the driver holds. Each new
 * name raises the highest one in the ledger, which bounds the search when counting. The ledger is
 * shared with the context, so that a destructor can still ask whether the context is alive.
 */
#include "platform/render/gl/Name.h"

#include <algorithm>

namespace engine::gl {
namespace {

/// A name made outside a Name is counted as long as it lies within this many of the highest known one.
constexpr GLuint kNamesBeyondTheHighest = 256;

struct Census {
    const char* name;
    GLboolean (*isObject)(GLuint);
};

// Shaders and programs share their names; each other kind has names of its own.
constexpr Census kCensuses[] = {
    {"textures", glIsTexture}, {"framebuffers", glIsFramebuffer},  {"renderbuffers", glIsRenderbuffer},
    {"buffers", glIsBuffer},   {"vertex arrays", glIsVertexArray}, {"programs", glIsProgram},
    {"shaders", glIsShader},
};

// The id stays 0 if the driver gives no name.
GLuint Make(Kind kind) {
    GLuint id = 0;
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
        case Kind::VertexShader: id = glCreateShader(GL_VERTEX_SHADER); break;
        case Kind::FragmentShader: id = glCreateShader(GL_FRAGMENT_SHADER); break;
    }
    return id;
}

}  // namespace

Name::Name(const Context& context, Kind kind) : ledger(context.ledger()), kind(kind), id(Make(kind)) {
    // One maximum serves all kinds: a buffer named 3 made after a texture named 7 leaves it at 7.
    ledger->highestName = std::max(ledger->highestName, id);
}

Name::~Name() {
    // The objects went with their context, and there may be none current to take the call.
    if (!ledger->contextAlive) return;
    switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
        case Kind::VertexShader:
        case Kind::FragmentShader: glDeleteShader(id); break;
    }
}

std::vector<std::pair<const char*, int>> CountObjects(const Context& context) {
    // With 40 as the highest name, each kind is asked about 1 to 296, some two thousand driver
    // calls in all: too many for every frame.
    const GLuint last = context.ledger()->highestName + kNamesBeyondTheHighest;
    std::vector<std::pair<const char*, int>> counts;
    for (const auto& [name, isObject] : kCensuses) {
        int count = 0;
        // Name 0 is never an object. A generated texture, buffer or other such name counts only
        // once it has been bound, since the driver creates the object then.
        for (GLuint id = 1; id <= last; ++id) count += isObject(id) == GL_TRUE;
        counts.emplace_back(name, count);
    }
    return counts;
}

}  // namespace engine::gl
