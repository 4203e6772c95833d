/*
 * Carries out draws, clears, copies and reads with OpenGL. CallFor resolves a setup into a
 * DrawCall whose values stand in the order of the program's uniforms; Prepare then aims at the
 * target and sets the state and those values, once for each band of the scissor outside the
 * kept-out pixels. Textures, meshes and shaders get their GL objects at first use. Pictures are
 * reached through Uploaded, which first sends the rows that changed in memory, and drawing into a
 * target drops its copy in memory.
 */
#include "platform/render/internal/Device.h"

#include <array>
#include <bit>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/render/gl/Program.h"
#include "platform/render/internal/BuiltInShaders.h"

namespace engine {
namespace {

// A driver's log of a failed compile may run to any length; its beginning names the first fault.
constexpr std::size_t kMostLogBytes = 400;

struct BlendFactors {
    GLenum source, target, sourceAlpha, targetAlpha;
};

// Each table is in the order of its enumeration.
constexpr BlendFactors kBlends[] = {
    {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO},
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE},
    {GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE},
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ZERO, GL_ONE, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA},
};
// The first entry also serves numbers out of range, so it is one that lets everything pass.
constexpr GLenum kCompares[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
// GL_INCR and GL_DECR stop at the ends of the range and do not wrap round, so a count of 255 stays
// 255.
constexpr GLenum kStencilOps[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};

/// Content may give an enumeration any number.
template <class Entry, std::size_t N, class Enum>
const Entry& Lookup(const Entry (&table)[N], Enum value) {
    // A negative number turns into a huge one in the cast, so the one comparison catches both
    // ends.
    return table[std::size_t(value) < N ? std::size_t(value) : 0];
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

struct PixelBox {
    explicit PixelBox(const Rect& rect)
        : x(Round(rect.x)), y(Round(rect.y)), width(Round(rect.width)), height(Round(rect.height)) {}
    // glScissor refuses a negative width or height, so sides stop at 0.
    static int Round(float value) { return Math::Clamp(Math::RoundToInt(value), 0, 2 * Bitmap::kMaxSide); }

    int x, y, width, height;
};

/// How much larger than the view a draw call's viewport is, around the same centre. Software GL clips what crosses
/// the edge of the viewport, slowly; in the larger one, the scissor cuts it instead. The vertex shader shrinks clip
/// space by as much, and as the factor is a power of two, every vertex lands exactly where it would have.
constexpr int kViewportGrowth = 2;

struct Viewport {
    int x, y, width, height;
    float clipShrink = 1;
};

/// The centre stays exactly where it is only if the sides are even.
Viewport GrownAround(const Rect& view, gl::Size largest) {
    Viewport viewport{Math::ToInt(view.x), Math::ToInt(view.y), Math::ToInt(view.width), Math::ToInt(view.height)};
    // A view of 800 by 600 at (0, 0) becomes 1600 by 1200 at (-400, -300) with a shrink of 0.5,
    // and its centre stays at (400, 300). One 801 wide, or too large for the device once doubled,
    // is left as it is.
    const bool grows = viewport.width % 2 == 0 && viewport.height % 2 == 0 &&
                       viewport.width <= largest.width / kViewportGrowth &&
                       viewport.height <= largest.height / kViewportGrowth;
    if (!grows) return viewport;
    viewport.x -= viewport.width / 2 * (kViewportGrowth - 1);
    viewport.y -= viewport.height / 2 * (kViewportGrowth - 1);
    viewport.width *= kViewportGrowth;
    viewport.height *= kViewportGrowth;
    viewport.clipShrink = 1.f / kViewportGrowth;
    return viewport;
}

/// A flat scene never writes depth, and is drawn faster without a test that everything passes.
RenderState WithoutIdleDepthTest(RenderState state, gl::Image& target) {
    // GL writes no depth while the test is off, so a draw marks the target only when it has both.
    // The mark stays until Clear covers the whole target.
    target.holdsDepth |= state.depthWrite && state.depthTest != Compare::Disabled;
    // Against a depth cleared to 1, LessEqual passes everything. Less would not, at a depth of
    // exactly 1, so other comparisons are kept.
    if (!target.holdsDepth && state.depthTest == Compare::LessEqual) state.depthTest = Compare::Disabled;
    return state;
}

void SetState(const RenderState& state, bool mirrored) {
    const BlendFactors& factors = Lookup(kBlends, state.blend);
    Switch(GL_BLEND, state.blend != Blend::Opaque);
    glBlendFuncSeparate(factors.source, factors.target, factors.sourceAlpha, factors.targetAlpha);
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);

    Switch(GL_CULL_FACE, state.cull != Cull::Off);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // Clockwise triangles face front here. A mirroring transform turns them round on the screen,
    // so the rule turns with it.
    glFrontFace(mirrored ? GL_CCW : GL_CW);

    Switch(GL_DEPTH_TEST, state.depthTest != Compare::Disabled);
    glDepthFunc(Lookup(kCompares, state.depthTest));
    glDepthMask(state.depthWrite);

    Switch(GL_STENCIL_TEST, state.stencilTest != Compare::Disabled);
    glStencilFunc(Lookup(kCompares, state.stencilTest), state.stencilValue, 0xFF);
    // The stencil changes just where a pixel passes both the stencil and the depth test.
    glStencilOp(GL_KEEP, GL_KEEP, Lookup(kStencilOps, state.stencilPass));
}

void SetView(const gl::Program::Locations& at, const View& view, float clipShrink) {
    // GL ignores a location of -1, so uniforms that the shader does not use need no check. The
    // program must already be in use.
    glUniformMatrix4fv(at.viewProjection, 1, GL_FALSE, view.viewProjection.data());
    glUniform1f(at.clipShrink, clipShrink);
    glUniform3f(at.cameraPosition, view.eye.x, view.eye.y, view.eye.z);
    glUniform1f(at.time, Time::Now());
    glUniform2f(at.screenSize, view.viewport.width, view.viewport.height);

    const Lighting& lighting = view.lighting;
    glUniform3fv(at.ambientLight, 1, &lighting.ambient.r);
    glUniform1i(at.lightCount, lighting.count);
    // The arrays go over at full length; lightCount tells the shader how many of them are lit.
    glUniform4fv(at.lightPositions, Lighting::kMaxLights, &lighting.positions[0].x);
    glUniform4fv(at.lightColors, Lighting::kMaxLights, &lighting.colors[0].x);
    glUniform3fv(at.fogColor, 1, &lighting.fogColor.r);
    glUniform2f(at.fogRange, lighting.fogStart, lighting.fogPerUnit);
}

// Types not listed here, such as matrices, are left unset. Whole numbers and booleans take the
// first component.
void SetNumbers(const gl::Program::Uniform& uniform, Vec4 value) {
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1f(uniform.location, value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &value.x);
        case GL_INT:
        case GL_BOOL: return glUniform1i(uniform.location, Math::ToInt(value.x));
        default: return;
    }
}

// The first source that has the name wins: the object's overrides, then its material, the globals,
// and last the shader's defaults. Null means that none has it.
const ShaderValues::Entry* FindValue(std::string_view name, const DrawSetup& setup) {
    const ShaderValues* sources[] = {setup.brush.overrides, setup.brush.material, &Shader::Globals(),
                                     &setup.shader.defaults()};
    for (const ShaderValues* source : sources) {
        if (const ShaderValues::Entry* entry = source ? source->FindValue(name) : nullptr) return entry;
    }
    return nullptr;
}

void BlitFramebuffer(const PixelBox& from, const PixelBox& to, GLenum filter = GL_NEAREST) {
    // The scissor would cut the copy as well. It stays off afterwards, until Aim sets it for the
    // next target.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, to.x, to.y, to.x + to.width,
                      to.y + to.height, GL_COLOR_BUFFER_BIT, filter);
}

}  // namespace

bool DrawCall::Value::operator==(const Value& other) const {
    using Bits = std::array<std::uint32_t, 4>;
    // Comparing bits lets a NaN equal itself, so one cannot break up a run of meshes. The price is
    // that 0 and -0 count as different, which costs a draw call and no more.
    return std::bit_cast<Bits>(numbers) == std::bit_cast<Bits>(other.numbers) && texture.Get() == other.texture.Get();
}

// The object's place is not compared, but whether it mirrors is, since the front face is set once
// for the whole call.
bool DrawCall::operator==(const DrawCall& other) const {
    return view == other.view && shader.Get() == other.shader.Get() && state == other.state &&
           scissor == other.scissor && mirrored == other.mirrored && values == other.values;
}

bool MeshDraws::Takes(const DrawCall& other, const Mesh& otherMesh, int otherSubmesh) const {
    return mesh.Get() == &otherMesh && submesh == otherSubmesh && call == other;
}

Device::Device(gl::Context& context) : context(context), batch(context), white(context, {1, 1}) {
    // Stands in wherever a texture cannot be bound; being white, it leaves a colour multiplied by
    // it unchanged.
    white.Upload(Bitmap(1, 1, Color32::From(Color::White)), 0, 1);
    glDisable(GL_DITHER);
    GLint largest[2] = {};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
    largestViewport = {largest[0], largest[1]};
}

void Device::Clear(RenderTarget& target, const Rect& pixels, std::optional<Color> color) {
    Aim(target, pixels);
    // The write masks hold for glClear too, and an earlier draw may have left them off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    const bool isWhole = pixels == Rect::MinMax({}, target.size());
    // A partial clear leaves other pixels as they were, so it proves neither that the depth is
    // empty nor that the picture has one colour.
    if (isWhole) Uploaded(target).holdsDepth = false;
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    if (isWhole && color) Uploaded(target).flatColour = *color;
}

void Device::CoverDepth(RenderTarget& target, const Rect& pixels) {
    // Written this way round, the test also turns away a NaN, which compares as false.
    if (!(pixels.width > 0 && pixels.height > 0)) return;
    Aim(target, pixels, true);
    glDepthMask(GL_TRUE);
    // Depth 0 is the nearest there is, so what is drawn here later with a depth test lies behind
    // it. The clear value goes back to 1 because Clear relies on it without setting it.
    glClearDepthf(0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepthf(1);
    // Without this, WithoutIdleDepthTest could switch off the very test that the cover is for.
    Uploaded(target).holdsDepth = true;
}

void Device::Copy(const Texture& source, const Rect& from, RenderTarget& destination, const Rect& to) {
    Uploaded(source).BindForReading(context);
    Aim(destination, to);
    BlitFramebuffer(PixelBox(from), PixelBox(to));
}

// Copies the values, so the setup and its overrides may go once this returns; the view is kept by
// address and must stay.
DrawCall Device::CallFor(const DrawSetup& setup) {
    const gl::Program& program = Compiled(setup.shader);
    DrawCall call{.view = &setup.view,
                  .shader = setup.shader,
                  .state = WithoutIdleDepthTest(setup.state, Uploaded(setup.view.target)),
                  .scissor = setup.scissor,
                  .mirrored = Mirrors(setup.toWorld)};
    call.values.reserve(program.uniforms().size());
    // Each uniform adds exactly one value, found or not, since SetValues pairs the two lists by
    // position.
    for (const gl::Program::Uniform& uniform : program.uniforms()) {
        const ShaderValues::Entry* entry = FindValue(uniform.name, setup);
        if (uniform.type != GL_SAMPLER_2D) {
            call.values.push_back({entry ? entry->numbers : Vec4{}});
            continue;
        }
        // The brush's texture comes before every other source, but for `_MainTex` alone.
        const bool isBrushed = setup.brush.texture && uniform.name == "_MainTex";
        call.values.push_back({{}, isBrushed ? setup.brush.texture : entry ? entry->texture.Get() : nullptr});
    }
    return call;
}

void Device::Draw(const DrawSetup& setup, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    DrawCall call = CallFor(setup);
    const gl::Program& program = Compiled(setup.shader);
    batch.Upload(vertices, indices);
    // The list of bands is made once, before the loop, so changing the call's scissor inside does
    // not disturb it. The geometry was uploaded once and serves every band.
    for (const Rect& band : BandsOf(call)) {
        call.scissor = band;
        Prepare(call, program);
        batch.Draw(0, std::span(&setup.toWorld, 1));
    }
}

void Device::Draw(const MeshDraws& draws) {
    const Mesh* mesh = draws.mesh.Get();
    const Shader* shader = draws.call.shader.Get();
    if (!mesh || !shader || draws.objects.empty()) return;
    if (!mesh->uploaded) {
        mesh->uploaded = std::make_unique<gl::Geometry>(context);
        mesh->uploaded->Upload(mesh->data());
    }
    // A copy, because the scissor changes from band to band while the draws stay as they are.
    DrawCall call = draws.call;
    for (const Rect& band : BandsOf(draws.call)) {
        call.scissor = band;
        Prepare(call, Compiled(*shader));
        mesh->uploaded->Draw(draws.submesh, draws.objects);
    }
}

// Holds until the next call; a null target or no pixels ends it. A span from 10.3 to 20.7 keeps
// out 11 to 20.
void Device::KeepOut(const RenderTarget* target, std::optional<Rect> pixels) {
    // Only pixels that lie wholly inside it are left alone.
    const Rect whole = pixels ? Rect::MinMax({std::ceil(pixels->x), std::ceil(pixels->y)},
                                             {std::floor(pixels->xMax()), std::floor(pixels->yMax())})
                              : Rect{};
    const bool keepsAny = target && whole.width > 0 && whole.height > 0;
    keptOutOf = keepsAny ? target : nullptr;
    keptOut = keepsAny ? whole : Rect{};
}

std::vector<Rect> Device::BandsOf(const DrawCall& call) const {
    const Rect& scissor = call.scissor;
    const Rect out = keptOutOf == &call.view->target ? keptOut.Intersection(scissor) : Rect{};
    if (!(out.width > 0 && out.height > 0)) return {scissor};
    // Below, above, then left and right of it.
    const Rect bands[] = {Rect::MinMax(scissor.min(), {scissor.xMax(), out.y}),
                          Rect::MinMax({scissor.x, out.yMax()}, scissor.max()),
                          Rect::MinMax({scissor.x, out.y}, {out.x, out.yMax()}),
                          Rect::MinMax({out.xMax(), out.y}, {scissor.xMax(), out.yMax()})};
    std::vector<Rect> kept;
    // With a scissor from 0 to 100 and pixels from 20 to 60 kept out on both axes, the bands are
    // two full-width strips, 0 to 20 and 60 to 100, and two side pieces between them. They do not
    // overlap, so a blended draw touches a pixel no more than once per triangle. If the whole
    // scissor is kept out, the list is empty and nothing is drawn.
    for (const Rect& band : bands) {
        if (band.width > 0 && band.height > 0) kept.push_back(band);
    }
    return kept;
}

GatheredGeometry Device::BorrowGeometry() {
    if (spareGeometry.empty()) return {};
    GatheredGeometry geometry = std::move(spareGeometry.back());
    spareGeometry.pop_back();
    return geometry;
}

void Device::GiveBack(GatheredGeometry geometry) {
    // Clearing a vector keeps its capacity, so the next borrower gathers without growing it anew.
    geometry.vertices.clear();
    geometry.indices.clear();
    spareGeometry.push_back(std::move(geometry));
}

void Device::Present(const Texture& picture) {
    const gl::Size window = context.windowSize();
    gl::Image& image = Uploaded(picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A picture of one colour, as the screen is until something is drawn on it, is cleared onto the window: a copy
    // would have the software renderer compile its copying code, a third of the start, for the same pixels.
    if (const std::optional<Color> colour = image.flatColour) {
        // Aim is not used for the window, so the scissor and colour mask that the last draw left
        // are reset here.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(colour->r, colour->g, colour->b, colour->a);
        glClear(GL_COLOR_BUFFER_BIT);
        context.SwapBuffers();
        return;
    }
    image.BindForReading(context);
    // At equal sizes, nearest filtering copies pixel for pixel.
    const bool isScaled = window.width != picture.width() || window.height != picture.height();
    BlitFramebuffer(PixelBox(Rect::MinMax({}, picture.size())),
                    PixelBox({0, 0, float(window.width), float(window.height)}), isScaled ? GL_LINEAR : GL_NEAREST);
    context.SwapBuffers();
}

Bitmap Device::Read(const Texture& texture, const Rect& pixels) {
    const gl::Size size{Math::ToInt(pixels.width), Math::ToInt(pixels.height)};
    return Uploaded(texture).Download(context, Math::ToInt(pixels.x), Math::ToInt(pixels.y), size);
}

gl::Image& Device::Uploaded(const Texture& texture) {
    if (!texture.image) {
        texture.bitmap();
        texture.image = std::make_unique<gl::Image>(context, gl::Size{texture.width(), texture.height()});
        // A new image holds nothing yet, so all rows count as changed and are sent just below.
        texture.firstChangedRow = 0;
        texture.endChangedRow = texture.height();
    }
    // Taking the range also resets it to empty, so unchanged pixels are not sent again at the next
    // use.
    texture.image->Upload(texture.memory, std::exchange(texture.firstChangedRow, 0),
                          std::exchange(texture.endChangedRow, 0));
    return *texture.image;
}

const gl::Program& Device::Compiled(const Shader& shader) {
    if (shader.program) return *shader.program;
    shader.program = std::make_unique<gl::Program>(context, shader.code);
    if (!shader.program->error().empty()) {
        Log::Error("The shader \"{}\" {}", Strings::Excerpt(shader.name()),
                   Strings::Excerpt(shader.program->error(), kMostLogBytes));
        shader.program = std::make_unique<gl::Program>(context, std::string(*BuiltInShaderSource(kErrorShader)));
    }
    return *shader.program;
}

void Device::Aim(RenderTarget& target, const Rect& scissor, bool withDepth) {
    // A target that has never been on the device is blank, and its pixels are let go as soon as it is drawn into: it
    // gets there without a picture of its size in memory, which for the screen's target is 3.7 MB at the first frame.
    if (!target.image && target.memory.pixels().empty()) {
        target.image = std::make_unique<gl::Image>(context, gl::Size{target.width(), target.height()});
        target.image->Fill(target.blank);
        target.firstChangedRow = target.endChangedRow = 0;
    }
    Uploaded(target).BindForDrawing(context, withDepth);
    // The device now has the newer pixels. This must follow Uploaded, which still needs the memory
    // to send its changed rows.
    target.memory = {};
    target.released = false;

    const PixelBox box(scissor);
    Switch(GL_SCISSOR_TEST, scissor != Rect::MinMax({}, target.size()));
    glScissor(box.x, box.y, box.width, box.height);
}

void Device::Prepare(const DrawCall& call, const gl::Program& program) {
    const View& view = *call.view;
    const Viewport viewport = GrownAround(view.viewport, largestViewport);
    // Masks need the stencil even when depth is not tested, so either test asks for the depth
    // attachment.
    Aim(view.target, call.scissor,
        call.state.depthTest != Compare::Disabled || call.state.stencilTest != Compare::Disabled);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    SetState(call.state, call.mirrored);
    // Must come before the values, as glUniform calls act on the program in use.
    program.Use();
    SetView(program.locations(), view, viewport.clipShrink);
    SetValues(program, call);
    ++drawCalls;
}

void Device::SetValues(const gl::Program& program, const DrawCall& call) {
    const std::vector<gl::Program::Uniform>& uniforms = program.uniforms();
    int unit = 0;
    // Units count samplers alone: for a float, a sampler, a vector and a sampler, the textures go
    // to units 0 and 1.
    for (std::size_t i = 0; i < std::min(uniforms.size(), call.values.size()); ++i) {
        if (uniforms[i].type != GL_SAMPLER_2D) {
            SetNumbers(uniforms[i], call.values[i].numbers);
            continue;
        }
        BindTexture(unit, call.values[i].texture.Get(), call.view->target);
        glUniform1i(uniforms[i].location, unit++);
    }
}

void Device::BindTexture(int unit, const Texture* texture, const RenderTarget& target) {
    // A target that shows itself has no defined picture.
    if (!texture || texture == &target || texture->width() == 0 || texture->height() == 0) {
        white.BindForSampling(unit, TextureFilter::Point, TextureWrap::Clamp);
    } else {
        Uploaded(*texture).BindForSampling(unit, texture->filter, texture->wrap);
    }
}

}  // namespace engine
