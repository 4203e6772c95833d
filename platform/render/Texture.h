#pragma once

#include <memory>

#include "platform/core/math/Rect.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Asset.h"

namespace engine {
namespace gl {
class Image;
}

enum class TextureFilter { Point, Bilinear, Mipmapped };
enum class TextureWrap { Repeat, Clamp };

/// A picture that can be drawn. Its pixels live in memory and reach the graphics device when it is next drawn, so
/// making, reading and writing one needs no device. Bundles offer their PNG and JPEG files as textures.
///
///     Ref<Texture> mask = Texture::Create(64, 64, Color::Black);
///     mask->EditBitmap().SetPixel(3, 4, {0, 0, 0, 0});
class Texture : public Asset {
public:
    Texture();
    ~Texture() override;
    static void Describe(Type<Texture>& type);

    /// One colour all over. Its pixels are made when they are first read or drawn.
    static Ref<Texture> Create(int width, int height, Color fill = Color::White);
    static Ref<Texture> Create(Bitmap picture);

    int width() const { return columns; }
    int height() const { return rows; }
    Vec2 size() const { return {float(columns), float(rows)}; }

    const Bitmap& bitmap() const;
    /// The pixels, for writing; the change shows from the next drawing on. Do not keep the reference or resize it.
    Bitmap& EditBitmap();
    /// Replaces the picture, also by one of another size. This is how video and camera frames come in.
    void SetBitmap(Bitmap picture);
    /// Writes a part, with its bottom-left pixel at (x, y). Only the rows that change go to the device again.
    void Paste(const Bitmap& part, int x, int y);

    /// Grows with every change to its pixels from the processor: what is worked out from them can tell when to work
    /// it out again. What cameras draw into a target is not counted.
    int changeCount() const { return changes; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    std::vector<std::uint8_t> EncodePng() const { return bitmap().EncodePng(); }

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

protected:
    /// Takes a size without spending memory on it: the picture is transparent until it is drawn into or read.
    void Reset(int width, int height);
    void CopyContent(const Asset& original) override;

private:
    friend class Device;
    void MarkChanged(int firstRow, int endRow);

    int columns = 0;
    int rows = 0;
    mutable Bitmap memory;  ///< Empty while the picture is blank, or the device alone has it.
    Color32 blank;          ///< The colour of every pixel while the picture is blank.
    mutable int firstChangedRow = 0;
    mutable int endChangedRow = 0;
    int changes = 0;
    mutable std::unique_ptr<gl::Image> image;
};

/// A texture that cameras and Graphics::Blit draw into. Reading its pixels fetches them from the device.
class RenderTarget final : public Texture {
public:
    static void Describe(Type<RenderTarget>& type);
    static Ref<RenderTarget> Create(int width, int height);

    /// False from Release() until something is drawn into it or it is resized.
    bool IsCreated() const { return !released; }
    /// Gives the picture's memory back. The target keeps its size and reads as transparent.
    void Release();
    void Resize(int width, int height);

private:
    friend class Device;
    bool released = false;
};

}  // namespace engine
