/*
 * Registers the render types, and the decoders that turn picture, font, shader and model files
 * into assets. A picture can be decoded in two stages: PreparePicture unpacks the pixels ahead,
 * and DecodePicture takes that bitmap, or unpacks the file itself when there is none, then makes a
 * texture and its sprites. The other formats are decoded in one step.
 */
#include "platform/render/Register.h"

#include "platform/assets/AssetFile.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Highlighter.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/UprightFields.h"
#include "platform/render/UprightView.h"
#include "platform/render/internal/Gltf.h"
#include "platform/render/internal/RenderService.h"

namespace engine {
namespace {

void AddSprite(AssetFile& file, const std::string& name, Texture& texture, const Json& settings) {
    Sprite& sprite = file.Add<Sprite>(name);
    sprite.texture = texture;
    ReadJson(sprite, settings);
}

/// Inflating and unpacking the pixels is most of a picture's cost, and needs nothing of the engine.
Bitmap Unpacked(ByteView file) {
    Bitmap picture = Bitmap::Decode(file);
    // Done here rather than in DecodePicture, so that a picture prepared ahead and one unpacked on
    // the spot come out the same.
    picture.SpreadEdgeColors();
    return picture;
}

/// A worker holds both while it decodes.
std::size_t PictureBytes(ByteView file) {
    const Bitmap::DecodingCost cost = Bitmap::CostOf(file);
    return cost.pixels + cost.working;
}

// The pointer loses its type here, so DecodePicture has to ask for the same one, Bitmap.
std::shared_ptr<void> PreparePicture(ByteView file) { return std::make_shared<Bitmap>(Unpacked(file)); }

void DecodePicture(AssetFile& file) {
    const Bitmap::DecodingCost cost = Bitmap::CostOf(file.bytes());
    file.Reserve(cost.pixels);
    Bitmap* prepared = file.prepared<Bitmap>();
    Bitmap picture = prepared ? std::move(*prepared) : [&] {
        // This share lasts until the lambda returns, so it covers the unpacking alone. A prepared
        // picture skips it, as its unpacking is already done.
        const ContentMemory::Share working = file.ReserveForNow(cost.working);
        return Unpacked(file.bytes());
    }();
    Texture& texture = file.Add<Texture>(file.name());
    texture.SetBitmap(std::move(picture));
    ReadJson(texture, file.settings());

    AddSprite(file, file.name(), texture, file.settings());
    // The sprite above has the file's own name and the file's settings. Each entry of "sprites"
    // adds one more over the same texture, with the entry's name and settings.
    for (const auto& [name, settings] : file.settings()["sprites"].members()) AddSprite(file, name, texture, settings);
}

void DecodeFont(AssetFile& file) { file.Add<Font>(file.name()).Load(file.bytes()); }

void DecodeShader(AssetFile& file) { file.Add<Shader>(file.name()).SetSource(AsText(file.bytes())); }

void DecodeModel(AssetFile& file) {
    // Read before the mesh is added, so that a failure thrown here leaves no empty mesh in the
    // file.
    MeshData data = ReadGlb(file);
    file.Add<Mesh>(file.name()).SetData(std::move(data));
}

}  // namespace

void RegisterRender(TypeRegistry& registry) {
    registry.Add<Camera, Light, Environment, SpriteRenderer, SpriteMask, MeshRenderer, SkinnedMeshRenderer,
                 LineRenderer, TrailRenderer, TextMesh, Highlighter, Projector, SortingGroup, UprightView,
                 UprightFields, Material, Sprite, RenderTarget>();
    // Pictures alone come with a cost and a preparing step.
    RegisterDecoder(registry, {".png", ".jpg", ".jpeg"}, &DecodePicture, {&PictureBytes, &PreparePicture});
    RegisterDecoder(registry, {".ttf", ".otf"}, &DecodeFont);
    RegisterDecoder(registry, {".shader"}, &DecodeShader);
    RegisterDecoder(registry, {".glb"}, &DecodeModel);

    // The window opens with the first frame, whether or not there is anything to draw.
    Use<RenderService>();
}

}  // namespace engine
