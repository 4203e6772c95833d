#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frameworks/pavo/display/DisplayTraits.h"
#include "tools/content/Bundle.h"

// Builds clip files for samples. As in the files, y is down, degrees are clockwise, and frames count from 0.
namespace Pavo::sample {

class ClipFile;
/// For each picture of a file: its page, and its number there.
using ImagePlaces = std::vector<std::pair<int, int>>;

/// A picture, and the point of it that a layer puts at its position: (0, 0) is its top-left corner, (1, 1) the
/// opposite.
struct Art {
    Art(content::Picture picture, engine::Vec2 pivot = {0.5f, 0.5f}) : picture(std::move(picture)), pivot(pivot) {}

    content::Picture picture;
    engine::Vec2 pivot;
};

struct Pose {
    engine::Vec2 at;
    engine::Vec2 scale{1, 1};
    float degrees = 0;
    float alpha = 1;
    engine::Vec2 centre;  ///< What it turns about on the way to the next pose, in pixels from its pivot.
};

/// The scale at which a layer of `Clip::Fill` covers `size`, for the poses that move it later.
engine::Vec2 FillScale(engine::Vec2 size);

/// One layer's key frames. Add them in the order of their frames; one for the same frame as the last replaces it.
class Layer {
public:
    /// Holds the last pose until `frame`, and then takes this one.
    Layer& JumpTo(int frame, const Pose& pose);
    /// Moves from the last key frame, to arrive at `frame`.
    Layer& GlideTo(int frame, const Pose& pose);
    /// Changes the picture, and keeps the pose. In a game with plain clips, a screen's own layers cannot.
    Layer& Show(int frame, const Art& art);
    Layer& Hide(int frame);

    Layer& Additive();
    Layer& Multiplying();

private:
    friend class Clip;

    struct Key {
        int frame = 0;
        int image = -1;  ///< Among the file's.
        Pose pose;
        std::optional<int> glidesTo;
    };

    Layer(ClipFile& file, std::string name) : file(file), name(std::move(name)) {}
    Key& KeyAt(int frame);
    engine::Json ToJson(const ImagePlaces& places) const;

    ClipFile& file;
    std::string name;
    std::vector<Key> keys{Key{}};
    int blend = 0;  ///< Counted from the dialect's normal one.
    bool isCollision = false;
};

/// One animation. A later layer is drawn over an earlier one. It grows to hold its last key frame or action.
class Clip {
public:
    Layer& Add(std::string layerName, const Art& art, const Pose& pose = {});
    /// A box of one colour around `at`, which takes next to no room in the atlas. Its layer is scaled to the size.
    Layer& Fill(std::string layerName, engine::Color color, engine::Vec2 size, engine::Vec2 at = {});
    /// An invisible layer at scale 1, for a screen to put a control on.
    Layer& Marker(std::string layerName, engine::Vec2 at, engine::Vec2 size = {8, 8});

    /// A collision rectangle around `at`. It takes touches unless the game has plain clips, whose pictures do.
    Clip& HitArea(engine::Vec2 size, engine::Vec2 at = {}, std::string layerName = "mcCollision");
    /// Binds actions such as "s" or "ps:pop;gp:1" to a frame, after those that it has. Their arguments count from 1.
    Clip& On(int frame, const std::string& commands);

    const std::string& name() const { return label; }

private:
    friend class ClipFile;

    Clip(ClipFile& file, std::string name, int frames, int fps);
    Layer& NewLayer(std::string layerName, const Pose& pose);
    engine::Json ToJson(const ImagePlaces& places) const;

    ClipFile& file;
    std::string label;
    int frames;
    int fps;
    std::list<Layer> layers;
    std::map<int, std::string> actions;
};

/// A clip file with its atlas, written in a game's dialect. Equal pictures are packed once.
///
///     ClipFile file("orchard", Orchard::PavoProfile().display);
///     file.Still("apple", Emoji("🍎")).HitArea({128, 128});
///     file.AddClip("apple_fall").Add("apple", Emoji("🍎")).GlideTo(12, {.at = {0, 300}, .degrees = 90});
///     const std::vector<std::string> textures = file.AddTo(bundle);
class ClipFile {
public:
    /// A texture that the file names.
    struct Page {
        std::string name;
        content::Picture picture;
    };

    /// What a game must load: the text resource `id()`, and the pages as textures.
    struct Packed {
        engine::Json json;
        std::vector<Page> pages;
    };

    ClipFile(std::string id, const DisplayTraits& traits) : fileId(std::move(id)), dialect(traits.dialect) {}
    ClipFile(const ClipFile&) = delete;  ///< Its clips point back to it.
    ClipFile& operator=(const ClipFile&) = delete;

    const std::string& id() const { return fileId; }
    bool Has(std::string_view clipName) const;
    bool IsEmpty() const { return clips.empty(); }

    /// A clip lasts as long as its file. A name that is taken throws.
    Clip& AddClip(std::string name, int frames = 1, int fps = 30);
    /// A clip that shows one picture, on the layer "art". Only one of two frames or more ever ends.
    Clip& Still(std::string name, const Art& art, int frames = 1);
    /// A clip with one picture for each frame, on the layer "art".
    Clip& Flipbook(std::string name, const std::vector<Art>& pictures, int fps = 12);

    Packed Pack() const;
    /// Adds the text asset `id()` and a texture for each page, under `folder` if there is one. Gives the pages' names.
    std::vector<std::string> AddTo(content::Bundle& bundle, const std::string& folder = {}) const;

private:
    friend class Clip;
    friend class Layer;

    struct Image {
        Art art;
        int inset;  ///< The rim that is packed but not shown, so that stretching blurs no edge.
        std::size_t digest;
    };

    int AddImage(const Art& art, int inset = 0);

    std::string fileId;
    KinetraDialect dialect;
    std::list<Clip> clips;
    std::vector<Image> images;
};

/// For the bundle `DisplayTraits::materialBundle`, in a game that has one: without these, every layer blends normally.
void AddBlendMaterials(content::Bundle& bundle);

}  // namespace Pavo::sample
