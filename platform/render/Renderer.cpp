/*
 * Settles which material each slot of a renderer is drawn with: the one in the slot, or else the
 * render service's plain material for the default shader. Asking for material() or materials()
 * swaps the slot's material for a copy that this renderer owns, made once and found again in
 * ownCopies. BrushFor and queue() look at what is shown and make no copy.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/internal/RenderService.h"

namespace engine {
namespace {

// TakeMaterials knows a copy by this ending, so the text that OwnMaterial appends and the text
// looked for there must stay the same.
constexpr char kOwnCopySuffix[] = " (Instance)";

}  // namespace

// Reading "materialColor" leaves the slot alone. Writing it goes through material(), so the colour
// changes on this renderer's own copy and not for others that share the material.
void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Drawable>()
        .Property(
            "materials", [](Renderer& self) { return self.sharedMaterials; }, &Renderer::TakeMaterials)
        .DerivedProperty("material", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial)
        .DerivedProperty(
            "materialColor", [](Renderer& self) { return self.ShownMaterial(0).color(); },
            [](Renderer& self, Color color) { self.material().SetColor(color); });
}

Ref<Material> Renderer::sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = material;
}

Material& Renderer::material() { return OwnMaterial(0); }

const std::vector<Ref<Material>>& Renderer::materials() {
    // An empty list still gets one round, in which OwnMaterial adds slot 0.
    for (std::size_t slot = 0; slot < std::max<std::size_t>(sharedMaterials.size(), 1); ++slot) OwnMaterial(slot);
    return sharedMaterials;
}

Bounds Renderer::bounds() const { return localBounds().Transformed(transform().localToWorld()); }

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Bounds box = bounds();
    return std::ranges::any_of(Camera::All(),
                               [&](const Ref<Camera>& camera) { return IsSeenBy(*camera) && camera->Sees(box); });
}

// The first slot decides for the whole renderer, whatever the other slots hold.
int Renderer::queue() const { return IsPlainSprite(0) ? RenderQueue::kTransparent : ShownMaterial(0).queue(); }

Brush Renderer::BrushFor(std::size_t slot) const {
    // The brush points at the material and at this renderer's overrides, so it must not outlive
    // them.
    return {.material = IsPlainSprite(slot) ? nullptr : &ShownMaterial(slot), .overrides = &overrides};
}

bool Renderer::IsPlainSprite(std::size_t slot) const {
    const bool hasMaterial = slot < sharedMaterials.size() && sharedMaterials[slot];
    return !hasMaterial && defaultShader() == Shader::kSprite;
}

Material& Renderer::OwnMaterial(std::size_t slot) {
    if (slot >= sharedMaterials.size()) sharedMaterials.resize(slot + 1);
    Ref<Material>& current = sharedMaterials[slot];
    // Ownership goes by identity, not by name: a copy that belongs to another renderer is copied
    // again. An empty slot matches nothing, since empty entries are passed over.
    if (std::ranges::any_of(ownCopies, [&](const Owned<Material>& own) { return own && own.ref() == current; }))
        return *current;

    Material& copy = *ownCopies.emplace_back(MakeOwned<Material>());
    copy.CopyFrom(ShownMaterial(slot));
    // A copy of a copy keeps a single ending: "Wood" and "Wood (Instance)" both become "Wood
    // (Instance)".
    if (!copy.name().ends_with(kOwnCopySuffix)) copy.SetName(copy.name() + kOwnCopySuffix);
    // The slot changes last, because ShownMaterial(slot) above must still find the material to
    // copy from.
    current = copy;
    return copy;
}

void Renderer::TakeMaterials(std::vector<Ref<Material>> given) {
    sharedMaterials = std::move(given);
    // A clone must not depend on copies that go with its original.
    for (std::size_t slot = 0; slot < sharedMaterials.size(); ++slot) {
        // Materials without the ending stay shared, and empty slots stay empty.
        if (sharedMaterials[slot] && sharedMaterials[slot]->name().ends_with(kOwnCopySuffix)) OwnMaterial(slot);
    }
}

const Material& Renderer::ShownMaterial(std::size_t slot) const {
    // A slot past the end of the list counts as empty, so callers need not check the number of
    // materials.
    if (slot < sharedMaterials.size() && sharedMaterials[slot]) return *sharedMaterials[slot];
    return Use<RenderService>().PlainMaterial(defaultShader());
}

}  // namespace engine
