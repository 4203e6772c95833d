/*
 * Holds an RGBA8 texture that is changed by uploading rows, filling or drawing, and read back or
 * sampled. Each of these changes marks the mipmaps stale, and they are rebuilt only when a
 * mipmapped sampling next needs them. A fill also records its colour in `flatColour`, which an
 * upload or a bind for drawing clears. The framebuffer and the depth buffer are made on first need
 * and then kept.
 */
#include "platform/render/gl/Image.h"

#include <algorithm>

namespace engine::gl {
namespace {

/// Uploads bind here, so that they never disturb the textures of a draw call in the making.
constexpr GLenum kUploadUnit = GL_TEXTURE15;

}  // namespace

Image::Image(const Context& context, Size size) : extent(size), texture(context, Kind::Texture) {
    glActiveTexture(kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, and a texture without them would count as incomplete.
    // `sampling` stays empty, so the first bind for sampling still sets every parameter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

// `end` is not included: 2 and 5 send the three rows 2, 3 and 4.
void Image::Upload(const Bitmap& picture, int first, int end) {
    if (first >= end || picture.width() == 0) return;
    glActiveTexture(kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, picture.width(), end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                    &picture.pixels()[std::size_t(first) * picture.width()]);
    mipmapsStale = true;
    flatColour.reset();
}

void Image::Fill(Color32 colour) {
    constexpr int kRowsAtOnce = 16;
    // A height of 40 goes up in passes of 16, 16 and 8 rows, all from this one small bitmap.
    const Bitmap rows(extent.width, std::min(extent.height, kRowsAtOnce), colour);
    if (rows.pixels().empty()) return;
    glActiveTexture(kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (int first = 0; first < extent.height; first += rows.height()) {
        const int count = std::min(rows.height(), extent.height - first);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, extent.width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                        rows.pixels().data());
    }
    mipmapsStale = true;
    flatColour = colour.ToColor();
}

// The rectangle may reach past any edge. With x = -2 and a width of 5 on an image 10 wide, columns
// 0 to 2 are read and pasted at column 2 of the result.
Bitmap Image::Download(const Context& context, int x, int y, Size size) {
    Bitmap picture(size.width, size.height);
    const int left = std::max(x, 0);
    const int bottom = std::max(y, 0);
    const int right = std::min(x + size.width, extent.width);
    const int top = std::min(y + size.height, extent.height);
    if (left >= right || bottom >= top) return picture;

    // The device leaves undefined what it reads from beyond the image, so only what lies inside is read.
    const bool isInside = left == x && bottom == y && right - left == size.width && top - bottom == size.height;
    // `picture` is moved from only when the rectangle lies wholly inside, and that case returns
    // before the paste would use it.
    Bitmap inside = isInside ? std::move(picture) : Bitmap(right - left, top - bottom);
    BindForReading(context);
    glReadPixels(left, bottom, inside.width(), inside.height(), GL_RGBA, GL_UNSIGNED_BYTE, inside.pixels().data());
    if (isInside) return inside;
    picture.Paste(inside, left - x, bottom - y);
    return picture;
}

void Image::BindForSampling(int unit, TextureFilter filter, TextureWrap wrap) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    const bool mipmapped = filter == TextureFilter::Mipmapped;
    // The flag is cleared only on a mipmapped bind, so an image drawn many times but sampled
    // without mipmaps never pays for building them.
    if (mipmapped && std::exchange(mipmapsStale, false)) glGenerateMipmap(GL_TEXTURE_2D);
    // These parameters belong to the texture and not to the unit, so they hold when it is bound
    // elsewhere.
    if (sampling == std::pair(filter, wrap)) return;

    sampling = {filter, wrap};
    const GLint magnify = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

void Image::BindForDrawing(const Context& context, bool withDepth) {
    BindFramebuffer(context, GL_DRAW_FRAMEBUFFER);
    mipmapsStale = true;
    flatColour.reset();
    // Once made, depth stays attached, also for later draws that do not ask for it.
    if (depthStencil || !withDepth) return;

    depthStencil.emplace(context, Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, *depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, extent.width, extent.height);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, *depthStencil);
    // A clear keeps to the scissor box and leaves depth alone while depth writes are off, so both
    // states are set first. They stay changed for the caller.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Image::BindForReading(const Context& context) { BindFramebuffer(context, GL_READ_FRAMEBUFFER); }

void Image::BindFramebuffer(const Context& context, GLenum target) {
    const bool isNew = !framebuffer;
    if (isNew) framebuffer.emplace(context, Kind::Framebuffer);
    glBindFramebuffer(target, *framebuffer);
    // The framebuffer remembers its attachment, so one made for reading serves drawing as well.
    if (isNew) glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

}  // namespace engine::gl
