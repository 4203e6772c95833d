/*
 * Holds a colouring page as two bitmaps of the page's size, the painting and the revealed layer,
 * and turns strokes into edits of whichever is the target. `Open` makes both layers and shows
 * them. `BeginStroke` keeps an undo state, fixes the region clip and paints the first point;
 * `ContinueStroke` then paints from the last pixel to the new one. For each of these `Paint`
 * chooses the shape from the brush, `MakeInk` the colour, and the functions of Painting.h write
 * the pixels. `Save` writes the painting alone, so revealed colour reaches the file only after
 * `Bake`.
 */
#include "games/colouring/paint/PaintCanvas.h"

#include "container/Debug.h"
#include "games/colouring/data/AssetBundleColoringPageConfig.h"
#include "games/colouring/paint/Brush.h"
#include "games/colouring/paint/BrushFilters.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"

namespace VelmoraColoring {

using namespace engine;

namespace {

constexpr Color32 kMaskOff{0, 0, 0, 0};

// Multiplies channel by channel, alpha included: a tile value of 200 under a tint of 0.5 gives
// about 100, and a white opaque tile takes the tint's own colour.
Color32 Tinted(Color32 tile, Color tint) {
    const auto times = [](std::uint8_t a, float b) { return Color32::ToByte(a / 255.f * b); };
    return {times(tile.r, tint.r), times(tile.g, tint.g), times(tile.b, tint.b), times(tile.a, tint.a)};
}

}  // namespace

void PaintCanvas::Describe(Type<PaintCanvas>& type) {
    type.Field("lineConfig", &PaintCanvas::lineConfig)
        .Field("backRenderer", &PaintCanvas::backRenderer)
        .Field("revealRenderer", &PaintCanvas::revealRenderer)
        .Field("outlineRenderer", &PaintCanvas::outlineRenderer)
        .Field("defaultBackgroundColor", &PaintCanvas::defaultBackgroundColor)
        .Field("brushRadius", &PaintCanvas::brushRadius)
        .Field("stampWidth", &PaintCanvas::stampWidth)
        .Field("historySize", &PaintCanvas::historySize)
        .Method("Undo", [](PaintCanvas& self) { self.Undo(); })
        .Method("Bake", &PaintCanvas::Bake)
        .Method("Save", &PaintCanvas::Save);
}

void PaintCanvas::Open(AssetBundleColoringPageConfig& page, const std::string& workingImage) {
    Close();
    const Vec2 size = page.GetSize();
    width = static_cast<int>(size.x);
    height = static_cast<int>(size.y);
    workingFile = workingImage;
    regions = page.regionTexture;
    colors = page.colorTexture;
    outline = page.outlineTexture;
    history.Clear();

    // Three sources in rising order: plain paper, the page's start image, the working image. Each
    // replaces the one before as a whole.
    Bitmap painting(width, height, Color32::From(defaultBackgroundColor));
    bool plain = true;  // The page is all paper.
    if (page.startImageTexture && page.startImageTexture->size() == size) {
        painting = page.startImageTexture->bitmap();
        plain = false;
    }
    if (!workingImage.empty() && Files::Exists(workingImage)) {
        try {
            const Bytes file = Files::ReadBytes(workingImage);
            // Judged by its header first: a few bytes can claim the largest picture there is, many times the page.
            const std::size_t claimed = Bitmap::CostOf(file).pixels / sizeof(Color32);
            // Compares areas only, so a 200 by 300 picture passes here for a 300 by 200 page; the
            // sides are compared after decoding.
            if (claimed != std::size_t(width) * std::size_t(height)) {
                throw std::runtime_error(
                    fmt::format("it claims {} pixels, and its page {} by {}", claimed, width, height));
            }
            Bitmap saved = Bitmap::Decode(file);
            if (saved.width() != width || saved.height() != height) {
                throw std::runtime_error(fmt::format("it is {} by {} pixels, and its page {} by {}", saved.width(),
                                                     saved.height(), width, height));
            }
            // Assigned only after both checks, so a failed load leaves the start image or the
            // paper in place and the page still opens.
            painting = std::move(saved);
            plain = false;
        } catch (const std::runtime_error& error) {
            // Kept aside, so that the painting that is saved over it loses nothing.
            const std::string kept = Files::SetAside(workingImage);
            Debug::LogWarning(
                fmt::format("The working image could not be read ({}), and is kept as {}", error.what(), kept));
        }
    }
    back = Texture::Create(std::move(painting));
    reveal = Texture::Create(width, height, Color::Clear);
    // The first stroke keeps the page as it opened: what it holds is known without reading it.
    if (plain) history.KnowOneColour(PaintHistory::Layer::Painting, *back, Color32::From(defaultBackgroundColor));
    // Must follow the texture's creation, since the history notes its address and its change count
    // at this moment. The mask starts clear whatever was loaded; the painting is one colour only
    // while `plain` holds.
    history.KnowOneColour(PaintHistory::Layer::Mask, *reveal, Color32::From(Color::Clear));
    Show(backRenderer.Get(), *back);
    Show(revealRenderer.Get(), *reveal);
    if (outline) Show(outlineRenderer.Get(), *outline);
}

// Sprites go before the textures they show. Each member is emptied as its object is handed over,
// so a second call finds nothing to free twice and `IsOpen` turns false. The region, colour and
// outline textures come from outside and are not destroyed here.
void PaintCanvas::Close() {
    for (const Ref<Sprite>& sprite : std::exchange(sprites, {})) DestroyNow(sprite);
    DestroyNow(std::exchange(back, nullptr));
    DestroyNow(std::exchange(reveal, nullptr));
    // The history knows a texture by its address, and a later texture may be given the same one,
    // so what it knows must go with the layers.
    history.Clear();
}

// Without a renderer the layer stays usable but unseen. The pivot of one half puts the page's
// middle at the origin, which `ToPixel` counts from.
void PaintCanvas::Show(SpriteRenderer* renderer, Texture& texture) {
    if (!renderer) return;
    renderer->sprite = sprites.emplace_back(
        Sprite::Create(texture, {0, 0, float(texture.width()), float(texture.height())}, {0.5f, 0.5f}, 1));
}

const Bitmap& PaintCanvas::backLayer() const { return back->bitmap(); }

Bitmap& PaintCanvas::Layer() { return (drawTarget == CanvasTarget::Mask ? reveal : back)->EditBitmap(); }

// Callers read the picture at the page's own coordinates without scaling, so one of another size
// counts as absent: `MakeInk` and `Undo` then leave the mask off.
const Bitmap* PaintCanvas::ColourPicture() const {
    return colors && colors->width() == width && colors->height() == height ? &colors->bitmap() : nullptr;
}

// The half is a whole number: on a page 800 by 600, (0, 0) becomes (400, 300), and a width of 801
// also adds 400.
Vec2 PaintCanvas::ToPixel(Vec2 point) const {
    return {point.x + static_cast<float>(width / 2), point.y + static_cast<float>(height / 2)};
}

void PaintCanvas::ClearTarget() {
    if (!IsOpen()) return;
    if (drawTarget == CanvasTarget::Mask) {
        std::ranges::fill(reveal->EditBitmap().pixels(), kMaskOff);
        // Told after the fill, because the history trusts this only while the change count stays
        // what it is now.
        history.KnowOneColour(PaintHistory::Layer::Mask, *reveal, kMaskOff);
    } else {
        const Color32 paper = Color32::From(defaultBackgroundColor);
        std::ranges::fill(back->EditBitmap().pixels(), paper);
        history.KnowOneColour(PaintHistory::Layer::Painting, *back, paper);
    }
}

void PaintCanvas::Remember() {
    // `historySize` is a public field that may change between strokes, so it is applied each time;
    // `SetDepth` raises anything below 1 to 1.
    history.SetDepth(historySize);
    history.Remember(*back, *reveal);
}

bool PaintCanvas::Undo() {
    if (!IsOpen() || !history.Restore(back->EditBitmap().pixels(), reveal->EditBitmap().pixels())) return false;
    // The history keeps where the mask was on; the colour picture shows there again.
    std::span<Color32> shown = reveal->EditBitmap().pixels();
    // What comes back is white where the mask was on and clear elsewhere, so each pixel that is on
    // must be replaced by the picture's pixel at the same index. With no picture of the page's
    // size the whole mask goes off.
    const Bitmap* picture = ColourPicture();
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = shown[i].a && picture ? picture->pixels()[i] : kMaskOff;
    return true;
}

// The ink is built from the settings of the moment. In the mask the line's colour plays no part.
// For the painting, bound brightness comes first, then random brightness, then the fixed alpha,
// where a negative value means the colour keeps its own.
Ink PaintCanvas::MakeInk() {
    const Ref<Brush> brush = lineConfig ? lineConfig->brush : nullptr;
    const bool erases = brush && brush->erases;
    if (drawTarget == CanvasTarget::Mask) {
        // The mask is the revealed picture itself: where it is on, the page's colour picture shows.
        const Bitmap* picture = ColourPicture();
        if (erases || !picture) return [](int, int, Color32) { return kMaskOff; };
        return [picture](int x, int y, Color32) { return picture->GetPixel(x, y); };
    }
    // Replaces the pixel instead of blending, so one pass is enough however often dabs overlap.
    if (erases) return [paper = Color32::From(defaultBackgroundColor)](int, int, Color32) { return paper; };
    Color color = lineConfig ? lineConfig->color : Color::Black;
    if (brush && brush->bindsBrightness && lineConfig) {
        color = {color.r * lineConfig->brightness, color.g * lineConfig->brightness, color.b * lineConfig->brightness,
                 color.a};
    }
    // Drawn once per ink, so all pixels painted with the same ink share it.
    if (brush && brush->randomBrightness) color = RandomBrightness(color, Random::Range(0.5f, 1.f));
    if (brush && brush->fixedAlpha >= 0) color.a = FixedAlphaIgnoreZero(color, brush->fixedAlpha);
    const Ref<Texture> pattern = lineConfig && brush && brush->kind == BrushKind::Fill ? lineConfig->texture : nullptr;
    if (pattern && pattern->width() > 0) {
        // The ink holds its own copy of the tile. Tiles count from the page's corner, not from the
        // finger, so fills in different regions line up: with a tile 64 wide, x = 130 reads column
        // 2.
        return [tile = pattern->bitmap(), color](int x, int y, Color32 under) {
            return Blend(under, Tinted(tile.GetPixel(x % tile.width(), y % tile.height()), color));
        };
    }
    return [ink = Color32::From(color)](int, int, Color32 under) { return Blend(under, ink); };
}

void PaintCanvas::Paint(Vec2 from, Vec2 to, bool first) {
    const Ref<Brush> brush = lineConfig ? lineConfig->brush : nullptr;
    const BrushKind kind = brush ? brush->kind : BrushKind::Line;
    // A scale of 0.1 with a `brushRadius` of 100 gives 10 pixels. Without a line config the radius
    // is 0, and an eraser at 0 fills regions instead of drawing.
    const float radius = (lineConfig ? lineConfig->scale : 0) * brushRadius;
    const Bitmap* map = regions ? &regions->bitmap() : nullptr;
    Bitmap& layer = Layer();
    const int x = static_cast<int>(to.x), y = static_cast<int>(to.y);
    if (kind == BrushKind::Fill || (brush && brush->erases && radius <= 0)) {
        // Fills and stamps act on the first point only; dragging on adds nothing.
        if (first) FillRegion(layer, map, x, y, MakeInk());
    } else if (kind == BrushKind::Stamp) {
        if (first && lineConfig && lineConfig->texture) {
            // An empty ink makes `Stamp` lay down the picture's own colours. In the mask the
            // picture serves only as a shape, through which the mask ink is set.
            const Ink through = drawTarget == CanvasTarget::Mask ? MakeInk() : Ink{};
            Stamp(layer, strokeClip, lineConfig->texture->bitmap(), to, stampWidth, through);
        }
    } else if (first) {
        Dab(layer, strokeClip, to, radius, MakeInk());
    } else if (brush && brush->randomBrightness) {
        // Every point of the line takes its own brightness, those between the finger's places too.
        Segment(layer, strokeClip, from, to, radius, [this] { return MakeInk(); });
    } else {
        Segment(layer, strokeClip, from, to, radius, MakeInk());
    }
}

void PaintCanvas::BeginStroke(Vec2 point) {
    if (!IsOpen()) return;
    // Must come before any pixel changes, or undo would bring back a page with part of this stroke
    // on it.
    Remember();
    lastPixel = ToPixel(point);
    // Taken once, from the first point, so a finger that wanders into another region still paints
    // only where it began.
    strokeClip =
        Clip::At(regions ? &regions->bitmap() : nullptr, static_cast<int>(lastPixel.x), static_cast<int>(lastPixel.y));
    stroking = true;
    Paint(lastPixel, lastPixel, true);
}

void PaintCanvas::ContinueStroke(Vec2 point) {
    if (!stroking) return;
    const Vec2 pixel = ToPixel(point);
    // A segment of no length would still lay one dab, and translucent ink would darken under a
    // resting finger.
    if (pixel == lastPixel) return;
    Paint(lastPixel, pixel, false);
    lastPixel = pixel;
}

void PaintCanvas::EndStroke() { stroking = false; }

// Keeps no undo state of its own: it belongs to the stroke in progress, so one `Undo` takes back
// both lines.
void PaintCanvas::OverSegment(const LineConfig& line, Vec2 from, Vec2 to) {
    if (!stroking || drawTarget == CanvasTarget::Mask) return;
    const Color32 ink = Color32::From(line.color);
    Segment(back->EditBitmap(), strokeClip, ToPixel(from), ToPixel(to), line.scale * brushRadius,
            [ink](int, int, Color32 under) { return Blend(under, ink); });
}

void PaintCanvas::Tap(Vec2 point) {
    BeginStroke(point);
    EndStroke();
}

// Keeps no undo state. Since each state holds both layers, an `Undo` afterwards brings back
// painting and mask together, as they were before the last stroke.
void PaintCanvas::Bake() {
    if (!IsOpen()) return;
    std::span<Color32> painting = back->EditBitmap().pixels();
    const std::span<const Color32> shown = reveal->bitmap().pixels();
    // Both layers were made with the same size, so one index serves both. Clear pixels leave the
    // painting as it is.
    for (std::size_t i = 0; i < painting.size(); ++i) painting[i] = Blend(painting[i], shown[i]);
    std::ranges::fill(reveal->EditBitmap().pixels(), kMaskOff);
    history.KnowOneColour(PaintHistory::Layer::Mask, *reveal, kMaskOff);
}

void PaintCanvas::Save() {
    if (!IsOpen() || workingFile.empty()) return;
    Debug::Log("SaveTexture2DToFile: " + engine::Strings::Excerpt(workingFile));
    Files::WriteBytes(workingFile, back->EncodePng());
}

}  // namespace VelmoraColoring
