#include "platform/render/Texture.h"

#include <fmt/format.h>

#include "platform/core/Service.h"
#include "platform/core/Type.h"
#include "platform/core/WorkerPool.h"
#include "platform/render/gl/Image.h"
#include "platform/render/internal/RenderService.h"

namespace engine {
namespace {

/// Giving a photo's pixels back to the system takes a good part of a millisecond, and a scene change can free a
/// dozen photos at the end of one frame. So the pictures of textures destroyed at the end of a frame are gathered, and
/// the next frame hands them to a worker, which frees them. The clean-up frees what is still gathered at once.
class PictureRelease final : public Service {
public:
    /// Takes the picture's pixels if they are worth a worker's time, leaving it empty.
    void Take(Bitmap& picture) {
        if (!gathering || picture.pixels().size_bytes() < kWorthAWorkerBytes) return;
        gathered.push_back(std::move(picture));
    }

    void OnPhase(Phase phase) override {
        gathering = phase == Phase::FrameEnds;
        if (gathering || gathered.empty()) return;
        auto pictures = std::make_shared<std::vector<Bitmap>>(std::exchange(gathered, {}));
        // The job holds the only reference, so the pictures go with it, on the worker.
        WorkerPool::Run<bool>([pictures = std::move(pictures)] { return true; }, nullptr);
    }

    void CleanUp() override {
        gathering = false;
        gathered.clear();
    }

private:
    static constexpr std::size_t kWorthAWorkerBytes = std::size_t{64} << 10;

    bool gathering = false;
    std::vector<Bitmap> gathered;
};

}  // namespace

Texture::Texture() { Use<PictureRelease>(); }

Texture::~Texture() {
    if (PictureRelease* release = Services::Find<PictureRelease>()) release->Take(memory);
}

void Texture::Describe(Type<Texture>& type) { type.Field("filter", &Texture::filter).Field("wrap", &Texture::wrap); }

Ref<Texture> Texture::Create(int width, int height, Color fill) {
    // The pixels are made when they are first read or drawn: a texture that is written whole before then, as a
    // photo's is, never spends the time of filling them.
    Texture& texture = MakeAsset<Texture>();
    texture.Reset(width, height);
    texture.blank = Color32::From(fill);
    return texture;
}

Ref<Texture> Texture::Create(Bitmap picture) {
    Texture& texture = MakeAsset<Texture>();
    texture.SetBitmap(std::move(picture));
    return texture;
}

const Bitmap& Texture::bitmap() const {
    if (memory.pixels().empty()) {
        memory = image ? image->Download(Use<RenderService>().context(), 0, 0, {columns, rows})
                       : Bitmap(columns, rows, blank);
    }
    return memory;
}

Bitmap& Texture::EditBitmap() {
    bitmap();
    MarkChanged(0, rows);
    return memory;
}

void Texture::SetBitmap(Bitmap picture) {
    if (picture.width() != columns || picture.height() != rows) Reset(picture.width(), picture.height());
    memory = std::move(picture);
    MarkChanged(0, rows);
}

void Texture::Paste(const Bitmap& part, int x, int y) {
    if (y >= rows) return;
    bitmap();
    memory.Paste(part, x, y);
    MarkChanged(std::max(y, 0), std::clamp(y + part.height(), 0, rows));
}

Color Texture::GetPixel(int x, int y) const { return bitmap().GetPixel(x, y).ToColor(); }

void Texture::SetPixel(int x, int y, Color color) { EditBitmap().SetPixel(x, y, Color32::From(color)); }

void Texture::CopyContent(const Asset& original) {
    const auto& picture = static_cast<const Texture&>(original);
    // A blank picture spends no memory, and neither does its clone.
    if (picture.memory.pixels().empty() && !picture.image) {
        Reset(picture.columns, picture.rows);
        blank = picture.blank;
        return;
    }
    SetBitmap(picture.bitmap());
}

void Texture::Reset(int width, int height) {
    if (width < 0 || height < 0 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide) {
        throw std::invalid_argument(fmt::format("a texture cannot be {} by {} pixels", width, height));
    }
    columns = width;
    rows = height;
    memory = {};
    blank = {};
    image.reset();
    firstChangedRow = endChangedRow = 0;
    ++changes;
}

void Texture::MarkChanged(int firstRow, int endRow) {
    ++changes;
    firstChangedRow = firstChangedRow == endChangedRow ? firstRow : std::min(firstChangedRow, firstRow);
    endChangedRow = std::max(endChangedRow, endRow);
}

void RenderTarget::Describe(Type<RenderTarget>& type) {
    type.Base<Texture>()
        .Property("width", &RenderTarget::width,
                  [](RenderTarget& self, int width) { self.Resize(width, self.height()); })
        .Property("height", &RenderTarget::height,
                  [](RenderTarget& self, int height) { self.Resize(self.width(), height); });
}

Ref<RenderTarget> RenderTarget::Create(int width, int height) {
    RenderTarget& target = MakeAsset<RenderTarget>();
    target.Resize(width, height);
    return target;
}

void RenderTarget::Release() {
    Reset(width(), height());
    released = true;
}

void RenderTarget::Resize(int width, int height) {
    if (width != this->width() || height != this->height()) Reset(width, height);
    released = false;
}

}  // namespace engine
