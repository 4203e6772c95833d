/*
 * Builds animation clips in memory and writes them as JSON with atlas pages. Clips and layers are
 * added through ClipFile, and each picture goes into the file's one image list, where key frames
 * refer to it by index. Pack places the images on pages, turns those indices into a page and an
 * entry number, and then writes the clips; AddTo stores the result in a bundle. Clips and layers
 * sit in std::list, so references to them stay valid while more are added.
 */
#include "frameworks/pavo/sample/ClipFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "frameworks/pavo/kinetra/BlendMaterials.h"
#include "platform/render/Shader.h"

namespace Pavo::sample {
using engine::Json;
using engine::Vec2;
namespace {

constexpr int kPageSide = 1024;
// Empty pixels between neighbours, so that texture filtering at an edge does not pick up the next
// picture.
constexpr int kGutter = 2;
constexpr int kSwatchSide = 8;
// Leaves a shown square of 8 - 2 * 2 = 4 pixels, the size that FillScale divides by: a fill 100
// wide gets the scale 25.
constexpr int kSwatchInset = 2;

/// A picture's place in the atlas, from the page's top-left corner.
struct Slot {
    int page = 0, x = 0, y = 0;
};

struct Extent {
    int width = 0, height = 0;
};

/// Fills pages row by row. It wastes least when it is given the tallest pictures first.
class ShelfPacker {
public:
    Slot Place(int width, int height) {
        // A picture too big for a page gets one of exactly its own size. `next` is left alone, so
        // later pictures go on filling the open page.
        if (width > kPageSide || height > kPageSide) {
            pages.push_back({width, height});
            return {LastPage(), 0, 0};
        }
        // Starts a new row below everything on the page. After a 600x500 picture, a 600x300 one
        // does not fit beside it and goes to (0, 502). Before any page is open next.x is 0, so the
        // test fails and `pages` is not read.
        if (next.x + width > kPageSide) next = {next.page, 0, pages[next.page].height + kGutter};
        if (!hasOpenPage || next.y + height > kPageSide) OpenPage();

        const Slot slot = next;
        Extent& used = pages[slot.page];
        used = {std::max(used.width, slot.x + width), std::max(used.height, slot.y + height)};
        next.x += width + kGutter;
        return slot;
    }

    std::vector<Extent> pages;

private:
    int LastPage() const { return static_cast<int>(pages.size()) - 1; }

    void OpenPage() {
        pages.emplace_back();
        next = {LastPage(), 0, 0};
        hasOpenPage = true;
    }

    Slot next;
    // `pages` cannot tell this by being empty, since it may hold only oversized pictures' pages.
    bool hasOpenPage = false;
};

Vec2 SizeOf(const content::Picture& picture) { return {float(picture.width()), float(picture.height())}; }

std::size_t DigestOf(const content::Picture& picture) {
    const engine::Bytes pixels = picture.ToRgba();
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(pixels.data()), pixels.size()});
}

Json AtlasEntry(const Art& art, int inset, Slot slot) {
    // The inset comes off both sides, and the pivot becomes pixels within what is left: a swatch
    // of 8 with inset 2 gives size 4 and, for a centred pivot, 2.
    const Vec2 size = SizeOf(art.picture) - Vec2{2, 2} * float(inset);
    const Vec2 pivot = size * art.pivot;
    return {{"n", ""},     {"x", slot.x + inset}, {"y", slot.y + inset}, {"w", size.x},
            {"h", size.y}, {"p", pivot.x},        {"q", pivot.y}};
}

void Paste(content::Picture& page, const content::Picture& picture, Slot slot) {
    // Converts a top-left slot to the offset between the two centres, with y turned upwards. A
    // 20x20 picture in the corner of a 100x100 page is drawn at (-40, 40).
    const Vec2 fromCentre = Vec2{float(slot.x), float(slot.y)} + (SizeOf(picture) - SizeOf(page)) / 2;
    page.Draw(picture, {fromCentre.x, -fromCentre.y});
}

Json PoseJson(const Pose& pose) {
    return {{"x", pose.at.x},    {"y", pose.at.y},    {"u", pose.centre.x}, {"v", pose.centre.y},
            {"w", pose.scale.x}, {"h", pose.scale.y}, {"g", pose.degrees},  {"t", pose.alpha}};
}

}  // namespace

// Gives the key at `frame`, adding one if it is later than the last. The new key copies the
// picture and pose, so a caller changes one and keeps the other, but it does not copy the glide.
// `keys` starts with a key at frame 0, so back() is valid and a negative frame throws.
Layer::Key& Layer::KeyAt(int frame) {
    if (frame < keys.back().frame) throw std::invalid_argument("the key frames of " + name + " are out of order");
    if (frame > keys.back().frame) keys.push_back({frame, keys.back().image, keys.back().pose, std::nullopt});
    return keys.back();
}

Layer& Layer::JumpTo(int frame, const Pose& pose) {
    KeyAt(frame).pose = pose;
    return *this;
}

Layer& Layer::GlideTo(int frame, const Pose& pose) {
    // Must come before JumpTo, which may add a key and so change what back() is. A glide to the
    // last key's own frame only replaces its pose.
    if (frame > keys.back().frame) keys.back().glidesTo = frame;
    return JumpTo(frame, pose);
}

Layer& Layer::Show(int frame, const Art& art) {
    KeyAt(frame).image = file.AddImage(art);
    return *this;
}

Layer& Layer::Hide(int frame) {
    KeyAt(frame).image = -1;
    return *this;
}

Layer& Layer::Additive() {
    blend = 1;
    return *this;
}

Layer& Layer::Multiplying() {
    blend = 2;
    return *this;
}

Json Layer::ToJson(const ImagePlaces& places) const {
    Json list = Json::Array();
    for (const Key& key : keys) {
        // A hidden key has no place to look up, and is written as page 0, entry -1.
        const auto [page, index] = key.image < 0 ? std::pair{0, -1} : places.at(key.image);
        Json& entry = list.Add({{"n", key.frame}, {"c", isCollision ? 1 : 0}, {"i", page}, {"k", index}});
        entry.Merge(PoseJson(key.pose));
        if (key.glidesTo) entry.Set("p", *key.glidesTo);
        if (isCollision) entry.Set("o", name);
    }
    return {{"n", name}, {"b", file.dialect.normalBlend + blend}, {"f", list}};
}

Clip::Clip(ClipFile& file, std::string name, int frames, int fps)
    : file(file), label(std::move(name)), frames(frames), fps(fps) {}

Layer& Clip::NewLayer(std::string layerName, const Pose& pose) {
    if (std::ranges::find(layers, layerName, &Layer::name) != layers.end()) {
        throw std::invalid_argument(fmt::format("the clip {} already has a layer {}", label, layerName));
    }
    // Frame 0 exists already, so this sets the pose of the layer's first key and adds none.
    return layers.emplace_back(Layer(file, std::move(layerName))).JumpTo(0, pose);
}

Layer& Clip::Add(std::string layerName, const Art& art, const Pose& pose) {
    return NewLayer(std::move(layerName), pose).Show(0, art);
}

Vec2 FillScale(Vec2 size) { return size / float(kSwatchSide - 2 * kSwatchInset); }

Layer& Clip::Fill(std::string layerName, engine::Color color, Vec2 size, Vec2 at) {
    Layer& layer = NewLayer(std::move(layerName), {.at = at, .scale = FillScale(size)});
    // Set directly because Show passes no inset. Fills of one colour share a single swatch
    // whatever their sizes, as the size is only in the scale.
    layer.keys.front().image = file.AddImage(content::Picture(kSwatchSide, kSwatchSide, color), kSwatchInset);
    return layer;
}

Layer& Clip::Marker(std::string layerName, Vec2 at, Vec2 size) {
    return Add(std::move(layerName), content::Picture(int(size.x), int(size.y)), {.at = at});
}

Clip& Clip::HitArea(Vec2 size, Vec2 at, std::string layerName) {
    // On a collision layer the scale stands for the size, and the centre for the pivot.
    NewLayer(std::move(layerName), {.at = at, .scale = size, .centre = size / 2}).isCollision = true;
    return *this;
}

Clip& Clip::On(int frame, const std::string& commands) {
    std::string& bound = actions[frame];
    // Binding "s" and then "gp:1" to one frame gives "s;gp:1".
    bound += bound.empty() ? commands : ";" + commands;
    return *this;
}

Json Clip::ToJson(const ImagePlaces& places) const {
    int length = frames;
    Json list = Json::Array();
    for (const Layer& layer : layers) {
        list.Add(layer.ToJson(places));
        // Frames count from 0, so a last key at frame 12 needs a length of 13. The length given to
        // the clip is a minimum.
        length = std::max(length, layer.keys.back().frame + 1);
    }
    Json entries = Json::Array();
    for (const auto& [frame, commands] : actions) {
        entries.Add({{"n", frame}, {"a", commands}});
        length = std::max(length, frame + 1);
    }
    // The actions go in as one more element after the layers, and only when there are some.
    if (!actions.empty()) list.Add({{"fa", entries}});
    return {{"n", label}, {"r", fps}, {"f", length}, {"l", list}};
}

bool ClipFile::Has(std::string_view clipName) const {
    return std::ranges::find(clips, clipName, &Clip::name) != clips.end();
}

Clip& ClipFile::AddClip(std::string name, int frames, int fps) {
    if (Has(name)) throw std::invalid_argument(fmt::format("the clip file {} already has {}", fileId, name));
    return clips.emplace_back(Clip(*this, std::move(name), frames, fps));
}

Clip& ClipFile::Still(std::string name, const Art& art, int frames) {
    Clip& clip = AddClip(std::move(name), frames);
    clip.Add("art", art);
    return clip;
}

Clip& ClipFile::Flipbook(std::string name, const std::vector<Art>& pictures, int fps) {
    Clip& clip = AddClip(std::move(name), 1, fps);
    // An empty list throws here, from at(). The first picture is frame 0, so the loop starts at 1.
    Layer& layer = clip.Add("art", pictures.at(0));
    for (int frame = 1; frame < std::ssize(pictures); ++frame) layer.Show(frame, pictures[frame]);
    return clip;
}

// Gives the index of an equal image, or adds this one. The pivot and inset count too, because they
// are written in the atlas entry: the same picture with two pivots is packed twice.
int ClipFile::AddImage(const Art& art, int inset) {
    const std::size_t digest = DigestOf(art.picture);
    const auto same = std::ranges::find_if(images, [&](const Image& image) {
        return image.digest == digest && image.inset == inset && image.art.pivot == art.pivot &&
               SizeOf(image.art.picture) == SizeOf(art.picture);
    });
    // When nothing matches, this is the current count, which is the index that the new image gets.
    // It is taken first because push_back can invalidate `same`.
    const int index = static_cast<int>(same - images.begin());
    if (same == images.end()) images.push_back({art, inset, digest});
    return index;
}

ClipFile::Packed ClipFile::Pack() const {
    std::vector<int> tallestFirst(images.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Only the order of placing is sorted; `slots` keeps the order of `images`, which the layers'
    // indices rely on. Being stable, the sort places equal heights in the order they were added.
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](int i) { return images[i].art.picture.height(); });

    ShelfPacker packer;
    std::vector<Slot> slots(images.size());
    for (const int i : tallestFirst)
        slots[i] = packer.Place(images[i].art.picture.width(), images[i].art.picture.height());

    Packed packed;
    std::vector<std::string> fileNames;
    // Pages are made only now, since their sizes are not final until the last picture is placed.
    for (const Extent& extent : packer.pages) {
        packed.pages.push_back({fmt::format("{}_page{}", fileId, packed.pages.size()), {extent.width, extent.height}});
        fileNames.push_back(packed.pages.back().name + ".png");
    }

    std::vector<Json> atlas(packed.pages.size(), Json::Array());
    ImagePlaces places;
    for (std::size_t i = 0; i < images.size(); ++i) {
        Json& entries = atlas[slots[i].page];
        // The entry number counts within its page, and is read before the entry is added: the
        // first image on page 1 gets (1, 0).
        places.emplace_back(slots[i].page, static_cast<int>(entries.size()));
        entries.Add(AtlasEntry(images[i].art, images[i].inset, slots[i]));
        Paste(packed.pages[slots[i].page].picture, images[i].art.picture, slots[i]);
    }

    Json animations = Json::Array();
    // Needs the finished `places`, as each key looks its image up there.
    for (const Clip& clip : clips) animations.Add(clip.ToJson(places));
    packed.json = {{"meta", Json{{"atlas", fileNames}}}, {"atlas", atlas}, {"animations", animations}};
    return packed;
}

std::vector<std::string> ClipFile::AddTo(content::Bundle& bundle, const std::string& folder) const {
    const std::string prefix = folder.empty() ? "" : folder + "/";
    const Packed packed = Pack();
    bundle.AddText(prefix + fileId + ".json", packed.json.Dump());

    std::vector<std::string> names;
    for (const Page& page : packed.pages) {
        bundle.Add(prefix + page.name, page.picture);
        // The name goes back without the folder, though the asset is stored under it.
        names.push_back(page.name);
    }
    return names;
}

void AddBlendMaterials(content::Bundle& bundle) {
    bundle.AddData(BlendMaterials::kAdditive, "Material", {{"shader", engine::Shader::kAdditive}});
    bundle.AddData(BlendMaterials::kMultiply, "Material", {{"shader", engine::Shader::kMultiply}});
}

}  // namespace Pavo::sample
