#pragma once

#include "frameworks/variables/values/Types.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RawImage.h"

namespace Variables {

// Each of these applies its variable's value as it is enabled, and again at every write, also of the value it holds.

/// Shows a texture in the image on its own object, as a new whole sprite, centred, 100 pixels a unit. None leaves the
/// image as it was.
class SetImageFromTexture final : public engine::Component {
public:
    static void Describe(engine::Type<SetImageFromTexture>& type);

    Texture2DField m_texture;

private:
    void OnCreate() override { m_image = GetComponent<engine::Image>(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChanged(const engine::Ref<engine::Texture>& current, const engine::Ref<engine::Texture>& previous);

    engine::Ref<engine::Image> m_image;
};

/// Shows a sprite in the image on its own object; none empties it.
class SetImageFromVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SetImageFromVariable>& type);

    SpriteField m_sprite;

private:
    void OnCreate() override { m_image = GetComponent<engine::Image>(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChanged(const engine::Ref<engine::Sprite>& current, const engine::Ref<engine::Sprite>& previous);

    engine::Ref<engine::Image> m_image;
};

/// Gives a material, and so everything drawn with it, a main colour.
class SetMaterialColorFromVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SetMaterialColorFromVariable>& type);

    engine::Ref<engine::Material> m_material;
    ColorField m_color;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnColorChanged(const engine::Color& current, const engine::Color& previous);
};

/// Gives a material a main texture; none clears it.
class SetMaterialTextureFromVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SetMaterialTextureFromVariable>& type);

    engine::Ref<engine::Material> m_material;
    Texture2DField m_texture;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTexture2DChanged(const engine::Ref<engine::Texture>& current, const engine::Ref<engine::Texture>& previous);
};

/// Puts a material into one slot of a renderer's shared materials; an index outside them changes nothing.
class SetRendererMaterialFromVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SetRendererMaterialFromVariable>& type);

    engine::Ref<engine::Renderer> m_target;
    IntField m_materialIndex;
    MaterialField m_materialField;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnIndexChanged(const std::int32_t& current, const std::int32_t& previous);
    void OnMaterialChanged(const engine::Ref<engine::Material>& current, const engine::Ref<engine::Material>& previous);
    void SetRendererMaterial(const engine::Ref<engine::Material>& material, int index);
};

/// Gives the sprite renderer on its own object a sprite; with `m_makeNewCollider`, also a new 2D polygon collider
/// around it in place of the old one.
class SetSpriteRendererFromVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SetSpriteRendererFromVariable>& type);

    bool MakeNewCollider() const { return m_makeNewCollider; }
    void SetMakeNewCollider(bool make) { m_makeNewCollider = make; }

    SpriteField m_sprite;
    bool m_makeNewCollider = false;  ///< Only the selfie app's copy offers it.

private:
    void OnCreate() override { m_spriteRenderer = GetComponent<engine::SpriteRenderer>(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChanged(const engine::Ref<engine::Sprite>& current, const engine::Ref<engine::Sprite>& previous);

    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
};

/// Gives particles one colour over their whole life, keeping how their transparency changes.
class SetParticleSystemColorFromVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SetParticleSystemColorFromVariable>& type);

    ColorField m_color;
    engine::Ref<engine::ParticleSystem> m_particleSystem;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnColorChanged(const engine::Color& current, const engine::Color& previous);
};

/// As it is enabled, makes a render texture of the sizes that references give, unless the variable already holds
/// one: every object that shares the variable shares the texture.
class CreateRenderTextureFromVariables final : public engine::Component {
public:
    static void Describe(engine::Type<CreateRenderTextureFromVariables>& type);

    IntReference m_textureWidth;
    IntReference m_textureHeight;
    IntReference m_depth;
    RenderTextureFormatReference m_format;
    RenderTextureReadWriteReference m_readWrite;
    RenderTextureField m_renderTexture;

private:
    void OnEnable() override;
};

/// As it starts, makes a texture of the sizes that references give and writes it to a variable; destroyed, it
/// destroys the texture, which the variable then reads as none.
class CreateTexture2DFromVariables final : public engine::Component {
public:
    static void Describe(engine::Type<CreateTexture2DFromVariables>& type);

    IntReference m_textureWidth;
    IntReference m_textureHeight;
    TextureFormatReference m_format;
    BoolReference m_mipChain;
    BoolReference m_linear;
    Texture2DField m_texture;

private:
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<engine::Texture> m_thisTexture;
};

/// As it starts, points a set of cameras at a render texture of the screen's size, and shows that texture in a raw
/// image.
class SceneToTexture final : public engine::Component {
public:
    static void Describe(engine::Type<SceneToTexture>& type);

    engine::Ref<engine::RenderTarget> GetTexture() const { return m_renderTexture; }
    void enableSceneRender() { setSceneRender(true); }
    void disableSceneRender() { setSceneRender(false); }

    std::vector<engine::Ref<engine::Camera>> m_cameras;
    engine::Ref<engine::RawImage> m_renderDisplay;

private:
    void OnStart() override;
    void setSceneRender(bool enabled);

    engine::Ref<engine::RenderTarget> m_renderTexture;
};

/// In a tray: a finger that lands on the item selects it, one that leaves it still pressed keeps it selected, and
/// anything else (a tap, a mouse that moves off with no button held) clears the selection.
class TraySelector : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler {
public:
    static void Describe(engine::Type<TraySelector>&) {}

    void OnPointerDown(const engine::PointerEvent&) override { Select(); }
    void OnPointerClick(const engine::PointerEvent&) override { Clear(); }
    void OnPointerExit(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override {}
    void OnPointerEnter(const engine::PointerEvent&) override {}

protected:
    virtual void Select() = 0;
    virtual void Clear() = 0;
};

/// Selects a sticker's template.
class SetStickerPrefab final : public TraySelector {
public:
    static void Describe(engine::Type<SetStickerPrefab>& type);

    PrefabField m_target;
    PrefabReference m_value;

private:
    void Select() override;
    void Clear() override;
};

/// Selects a sticker's sprite and, in the selfie app's copy, its template too.
class SetStickerSprite final : public TraySelector {
public:
    static void Describe(engine::Type<SetStickerSprite>& type);

    SpriteField m_target;
    SpriteReference m_value;
    PrefabField m_targetPrefab;  ///< Left unset in the match-3 game's copy, which selects the sprite alone.
    PrefabReference m_prefabValue;

private:
    void Select() override;
    void Clear() override;
};

/// Selects a decoration's template, and records the tray item it came from.
class SetDecorationPrefab final : public TraySelector {
public:
    static void Describe(engine::Type<SetDecorationPrefab>& type);

    PrefabField m_decorationPrefabVariable;
    PrefabReference m_decorationPrefab;
    GameObjectField m_sourceGameObjectVariable;

private:
    void Select() override;
    void Clear() override;
};

}  // namespace Variables
