#include "platform/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

using File = std::span<const std::uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

std::uint32_t BigEndian(File file, std::size_t at, std::size_t bytes) {
    if (at + bytes > file.size()) throw std::runtime_error("the picture is cut short");
    std::uint32_t value = 0;
    for (std::uint8_t byte : file.subspan(at, bytes)) value = value << 8 | byte;
    return value;
}

Size PngSize(File file) { return {BigEndian(file, 16, 4), BigEndian(file, 20, 4)}; }

bool IsPng(File file) { return file.size() > 4 && std::memcmp(file.data(), "\x89PNG", 4) == 0; }
bool IsJpeg(File file) { return file.size() > 2 && file[0] == 0xFF && file[1] == 0xD8; }

void CheckSides(Size size) {
    if (size.width > Bitmap::kMaxSide || size.height > Bitmap::kMaxSide) {
        throw std::runtime_error(fmt::format("a picture of {} by {} pixels is too large", size.width, size.height));
    }
}

/// The JPEG library's state for one file. Its errors jump back into the function that set the jump, whose frame holds
/// nothing that needs destroying; that function then returns false, and its caller throws.
struct JpegReader {
    struct Failure {
        jpeg_error_mgr manager;  ///< First, so that the library's pointer to it is one to this.
        std::jmp_buf jump;
        char message[JMSG_LENGTH_MAX] = {};
    };

    explicit JpegReader(File file) {
        info.err = jpeg_std_error(&failure.manager);
        failure.manager.error_exit = [](j_common_ptr common) {
            auto& failure = *reinterpret_cast<Failure*>(common->err);
            (*common->err->format_message)(common, failure.message);
            std::longjmp(failure.jump, 1);
        };
        failure.manager.output_message = [](j_common_ptr) {};  // Warnings of a file that still decodes.
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&info); }

    [[noreturn]] void Throw() const {
        throw std::runtime_error(fmt::format("the picture is damaged: {}", failure.message));
    }

    Failure failure;
    jpeg_decompress_struct info{};
};

/// Reads the markers up to the first scan, as the decoder then goes on from, and works out what it will make.
bool ReadJpegHeader(JpegReader& reader) {
    if (setjmp(reader.failure.jump)) return false;
    jpeg_read_header(&reader.info, TRUE);
    // Four-channel files are inverted CMYK, which the library does not turn into RGB itself.
    const J_COLOR_SPACE stored = reader.info.jpeg_color_space;
    reader.info.out_color_space = stored == JCS_CMYK || stored == JCS_YCCK ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_calc_output_dimensions(&reader.info);
    return true;
}

/// The library's own memory while it decodes: a file of several scans keeps every coefficient of the picture, and
/// each component needs rows of samples. The library is held to it.
std::size_t JpegWorkingBytes(jpeg_decompress_struct& info) {
    constexpr std::size_t kCoefficientBytes = DCTSIZE2 * sizeof(JCOEF), kTables = std::size_t{1} << 20;
    constexpr std::size_t kRowSets = 3;  // Of the stages between the coefficients and the output.
    std::size_t bytes = kTables + std::size_t(info.output_width) * 4;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        if (jpeg_has_multiple_scans(&info)) {
            bytes += std::size_t(component.width_in_blocks) * component.height_in_blocks * kCoefficientBytes;
        }
        bytes += std::size_t(component.width_in_blocks) * DCTSIZE * info.max_v_samp_factor * DCTSIZE * kRowSets;
    }
    return bytes;
}

/// Decodes into the picture, bottom row first. A CMYK file goes through `cmykRow` on the way.
bool ReadJpegRows(JpegReader& reader, Color32* pixels, std::uint8_t* cmykRow) {
    jpeg_decompress_struct& info = reader.info;
    if (setjmp(reader.failure.jump)) return false;
    info.mem->max_memory_to_use = static_cast<long>(JpegWorkingBytes(info));
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        Color32* row = pixels + std::size_t(info.output_height - 1 - info.output_scanline) * info.output_width;
        JSAMPROW target = cmykRow ? cmykRow : reinterpret_cast<JSAMPROW>(row);
        jpeg_read_scanlines(&info, &target, 1);
        for (JDIMENSION x = 0; cmykRow && x < info.output_width; ++x) {
            const std::uint8_t* ink = cmykRow + std::size_t(x) * 4;
            const auto channel = [&](int i) { return static_cast<std::uint8_t>(ink[i] * ink[3] / 255); };
            row[x] = {channel(0), channel(1), channel(2), 255};
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

Size JpegSize(JpegReader& reader) {
    if (!ReadJpegHeader(reader)) reader.Throw();
    const Size size{reader.info.output_width, reader.info.output_height};
    CheckSides(size);
    return size;
}

Bitmap DecodeJpeg(File file) {
    JpegReader reader(file);
    const Size size = JpegSize(reader);
    Bitmap picture = Bitmap::Unwritten(int(size.width), int(size.height));  // The rows below write every pixel.
    std::vector<std::uint8_t> cmykRow(reader.info.out_color_space == JCS_CMYK ? std::size_t(size.width) * 4 : 0);
    if (!ReadJpegRows(reader, picture.pixels().data(), cmykRow.empty() ? nullptr : cmykRow.data())) reader.Throw();
    return picture;
}

/// A few bytes can claim gigabytes of pixels, so the header is judged before the decoder allocates: a JPEG's by the
/// decoder's own reader, which a marker hidden inside another cannot mislead.
Size JudgedSize(File file) {
    if ((!IsPng(file) && !IsJpeg(file)) || file.size() > INT_MAX) throw std::runtime_error("not a PNG or JPEG picture");
    if (IsPng(file)) {
        const Size size = PngSize(file);
        CheckSides(size);
        return size;
    }
    JpegReader reader(file);
    return JpegSize(reader);
}

/// The picture library notes on every use which of its coders it has set up, in state that all threads share, so its
/// encoders take turns. Files are decoded without it, and side by side.
std::mutex pictureLibrary;

/// A PNG file's pixels in our order, bottom row first; every kind of PNG comes out as 8-bit RGBA.
Bitmap DecodePng(File file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        throw std::runtime_error(fmt::format("the picture is damaged: {}", image.message));
    image.format = PNG_FORMAT_RGBA;
    // The reader writes every row, or fails and the picture is dropped.
    Bitmap picture = Bitmap::Unwritten(int(image.width), int(image.height));
    // A negative stride has the file's top row written last, so that the buffer starts with the bottom row.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    const bool read = png_image_finish_read(&image, nullptr, picture.pixels().data(), stride, nullptr);
    const std::string message = image.message;
    png_image_free(&image);
    if (!read) throw std::runtime_error(fmt::format("the picture is damaged: {}", message));
    return picture;
}

std::runtime_error SdlError(const char* what) {
    return std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

}  // namespace

namespace {

void CheckSides(int width, int height) {
    if (width < 0 || height < 0 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide) {
        throw std::invalid_argument(fmt::format("a picture cannot be {} by {} pixels", width, height));
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : columns(width), rows(height) {
    CheckSides(width, height);
    data.assign(std::size_t(width) * height, fill);
}

Bitmap Bitmap::Unwritten(int width, int height) {
    CheckSides(width, height);
    Bitmap picture;
    picture.columns = width;
    picture.rows = height;
    picture.data.resize(std::size_t(width) * height);
    return picture;
}

Bitmap::DecodingCost Bitmap::CostOf(File file) {
    const Size size = JudgedSize(file);
    DecodingCost cost{.pixels = std::size_t(size.width) * size.height * sizeof(Color32)};
    if (IsPng(file)) {
        // The inflater's window and a row or two of up to 16-bit RGBA.
        constexpr std::size_t kInflater = std::size_t{64} << 10, kRowBytes = 2 * 8;
        cost.working = kInflater + std::size_t(size.width) * kRowBytes;
    } else {
        JpegReader reader(file);
        if (!ReadJpegHeader(reader)) reader.Throw();
        cost.working = JpegWorkingBytes(reader.info);
    }
    return cost;
}

Bitmap Bitmap::Decode(File file) {
    JudgedSize(file);
    return IsPng(file) ? DecodePng(file) : DecodeJpeg(file);
}

namespace {

/// Writes the picture through one of SDL_image's encoders, into room for pixels that do not compress at all. Neither
/// copy is filled first: the rows are copied top first in one pass, and the room is only touched where the file goes.
template <class Save>
std::vector<std::uint8_t> EncodeWith(const Bitmap& picture, Save save) {
    const int columns = picture.width(), rows = picture.height();
    const std::size_t rowBytes = std::size_t(columns) * sizeof(Color32);
    const auto topDown = std::make_unique_for_overwrite<std::uint8_t[]>(rowBytes * rows);
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(picture.pixels().data());
    for (int y = 0; y < rows; ++y) std::memcpy(&topDown[rowBytes * y], pixels + rowBytes * (rows - 1 - y), rowBytes);
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.get(), columns, rows, 32, columns * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    const std::size_t room = std::size_t(columns) * rows * 5 + rows * 2 + 1024;
    const auto file = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    const Stream stream(SDL_RWFromMem(file.get(), int(room)), SDL_RWclose);
    const std::lock_guard turn(pictureLibrary);
    if (!surface || save(surface.get(), stream.get()) != 0) throw SdlError("the picture cannot be encoded");
    return {file.get(), file.get() + SDL_RWtell(stream.get())};
}

}  // namespace

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    return EncodeWith(*this,
                      [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::vector<std::uint8_t> Bitmap::EncodeJpeg(int quality) const {
    const int clamped = std::clamp(quality, 1, 100);
    return EncodeWith(*this, [clamped](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, clamped);
    });
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap scaled(width, height);
    if (data.empty()) return scaled;
    const float stepX = float(columns) / float(std::max(width, 1)), stepY = float(rows) / float(std::max(height, 1));
    // The four source pixels around each one, read once and mixed channel by channel. The mix is never negative, so
    // adding a half and dropping the fraction rounds it to the nearest.
    const auto mix = [](float bottomLeft, float bottomRight, float topLeft, float topRight, float fx, float fy) {
        const float bottom = std::lerp(bottomLeft, bottomRight, fx), top = std::lerp(topLeft, topRight, fx);
        return static_cast<std::uint8_t>(std::lerp(bottom, top, fy) + 0.5f);
    };
    for (int y = 0; y < height; ++y) {
        const float sourceY = (float(y) + 0.5f) * stepY - 0.5f;
        const int y0 = int(std::floor(sourceY));
        const float fy = sourceY - float(y0);
        for (int x = 0; x < width; ++x) {
            const float sourceX = (float(x) + 0.5f) * stepX - 0.5f;
            const int x0 = int(std::floor(sourceX));
            const float fx = sourceX - float(x0);
            const Color32 a = GetPixel(x0, y0), b = GetPixel(x0 + 1, y0);
            const Color32 c = GetPixel(x0, y0 + 1), d = GetPixel(x0 + 1, y0 + 1);
            scaled.SetPixel(x, y,
                            {mix(a.r, b.r, c.r, d.r, fx, fy), mix(a.g, b.g, c.g, d.g, fx, fy),
                             mix(a.b, b.b, c.b, d.b, fx, fy), mix(a.a, b.a, c.a, d.a, fx, fy)});
        }
    }
    return scaled;
}

Color32 Bitmap::GetPixel(int x, int y) const {
    if (data.empty()) return {0, 0, 0, 0};
    return data[std::clamp(x, 0, columns - 1) + std::size_t(std::clamp(y, 0, rows - 1)) * columns];
}

void Bitmap::SetPixel(int x, int y, Color32 color) {
    if (Contains(x, y)) data[x + std::size_t(y) * columns] = color;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    if (x >= columns || y >= rows || x <= -source.columns || y <= -source.rows) return;
    const int left = std::max(x, 0);
    const int count = std::min(x + source.columns, columns) - left;
    for (int row = std::max(y, 0); row < std::min(y + source.rows, rows); ++row) {
        std::copy_n(source.data.begin() + (row - y) * source.columns + (left - x), count,
                    data.begin() + row * columns + left);
    }
}

namespace {

/// Whether each of two pixels side by side has the alpha of the one at the same place in `other`.
bool SameAlphas(const Color32* pair, const Color32* other) {
    static const std::uint64_t kAlphas = [] {
        const Color32 opaque[2] = {{0, 0, 0, 255}, {0, 0, 0, 255}};
        std::uint64_t mask = 0;
        std::memcpy(&mask, opaque, sizeof mask);
        return mask;
    }();
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, pair, sizeof a);
    std::memcpy(&b, other, sizeof b);
    return ((a ^ b) & kAlphas) == 0;
}

}  // namespace

void Bitmap::SpreadEdgeColors() {
    const auto spread = [](Color32& a, Color32& b) {
        if (a.a == 0 && b.a != 0) a = {b.r, b.g, b.b, 0};
        if (b.a == 0 && a.a != 0) b = {a.r, a.g, a.b, 0};
    };
    Color32* pixel = data.data();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x, ++pixel) {
            // Alpha never changes here, so two pixels whose alphas match those to their left and above have nothing
            // to spread: most of a picture is passed over two at a time.
            if (x > 0 && y > 0 && x + 1 < columns && SameAlphas(pixel, pixel - 1) &&
                SameAlphas(pixel, pixel - columns)) {
                ++x, ++pixel;
                continue;
            }
            if (x > 0 && pixel->a != pixel[-1].a) spread(*pixel, pixel[-1]);
            if (y > 0 && pixel->a != pixel[-columns].a) spread(*pixel, pixel[-columns]);
        }
    }
}

void Bitmap::FlipRows() {
    Pixels flipped;
    flipped.reserve(data.size());
    for (int y = rows; y > 0; --y)
        flipped.insert(flipped.end(), data.begin() + (y - 1) * columns, data.begin() + y * columns);
    data = std::move(flipped);
}

}  // namespace engine
