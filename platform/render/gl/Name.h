#pragma once

#include <GLES3/gl3.h>

#include <utility>
#include <vector>

#include "platform/render/gl/Context.h"

namespace engine::gl {

enum class Kind { Texture, Framebuffer, Renderbuffer, Buffer, VertexArray, Program, VertexShader, FragmentShader };

/// Owns one object of a context. It may outlive the context, which takes its objects with it. It is the only code
/// that asks the driver for a name or deletes one, so that the ledger knows how far the driver's names reach.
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

/// How many objects of each kind the driver holds in the context, by plural name ("textures"), as it answers for
/// every name up to beyond the highest that it has given: also those that no Name owns. The context must be current.
std::vector<std::pair<const char*, int>> CountObjects(const Context& context);

}  // namespace engine::gl
