/*
 * Checks the components that carry input into variables and those that carry variables into
 * drawing. The input tests either call a component's pointer handlers directly or post finger
 * events and run a frame so that polling components see them. The drawing tests write a variable
 * and look at the image, renderer or particle system bound to it, often without running a frame,
 * because the bindings react to the write itself. Textures made by components are followed through
 * the variable that shares them.
 */
#include <gmock/gmock.h>

#include "frameworks/variables/input/InputBindings.h"
#include "frameworks/variables/rendering/RenderBindings.h"
#include "frameworks/variables/tests/Shelf.h"
#include "platform/input/Input.h"
#include "platform/particles/Register.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Variables {
namespace {

struct InputBindingsTest : KitTest {};

TEST_F(InputBindingsTest, ClicksAddToAnIntOnceEach) {
    IntVariable& count = engine::MakeAsset<IntVariable>();
    count.SetValue(10);
    int writes = 0;
    // The callback counts change notifications, so three clicks must give exactly three. A click
    // handled twice would show up here as well as in the total, 10 - 3 = 7.
    count.OnValueChanged().Add(engine::Callback<int, int>::Unowned([&] { ++writes; }));
    engine::SceneObject& minus = engine::SceneObject::Create("Minus");
    auto& button = minus.AddComponent<engine::Button>();
    minus.AddComponent<ModifyIntOnClick>([&](auto& c) {
        c.m_integerToModify.m_variable = count;
        c.m_valueToAdd = IntReference(-1);
    });
    for (int i = 0; i < 3; ++i) button.Click();
    EXPECT_EQ(count.Value(), 7);
    EXPECT_EQ(writes, 3);

    count.SetValue(INT32_MAX);
    // The amount is changed on the live component, so it has to be read at each click and not
    // stored when the component is enabled. Adding 1 to the largest 32-bit value wraps to the
    // smallest and does not stop at the limit.
    minus.RequireComponent<ModifyIntOnClick>().m_valueToAdd = IntReference(1);
    button.Click();
    EXPECT_EQ(count.Value(), INT32_MIN) << "32-bit arithmetic";
}

TEST_F(InputBindingsTest, AHeldFingerIsTimedAndTheTimeIsKeptAsItLifts) {
    FloatVariable& held = engine::MakeAsset<FloatVariable>();
    auto& timer = engine::SceneObject::Create("Pad").AddComponent<SetTouchDuration>(
        [&](auto& c) { c.m_touchDuration.m_variable = held; });
    // A leftover value from an earlier touch must be reset as the finger lands. Otherwise the new
    // time would be added to the 9.
    held.SetValue(9);
    timer.OnPointerDown(engine::PointerEvent{});
    EXPECT_EQ(held.Value(), 0);
    test.RunFor(1.5f);
    timer.OnPointerUp(engine::PointerEvent{});
    // Another second passes with no finger down. The variable must keep the 1.5 seconds and
    // neither count on nor fall back to zero.
    test.RunFor(1);
    EXPECT_NEAR(held.Value(), 1.5f, 1e-3f);
}

TEST_F(InputBindingsTest, OnlyTheFirstTouchCountsAndNoTouchWritesFalse) {
    BoolVariable& down = engine::MakeAsset<BoolVariable>();
    BoolVariable& held = engine::MakeAsset<BoolVariable>();
    BoolVariable& up = engine::MakeAsset<BoolVariable>();
    Vector3Variable& where = engine::MakeAsset<Vector3Variable>();
    where.SetValue({-1, -1, -1});
    engine::SceneObject& pad = engine::SceneObject::Create("Pad");
    pad.AddComponent<SetBoolIfTouchDown>([&](auto& c) { c.flag = down; });
    pad.AddComponent<SetBoolIfTouchHeld>([&](auto& c) { c.flag = held; });
    pad.AddComponent<SetBoolIfTouchUp>([&](auto& c) { c.flag = up; });
    pad.AddComponent<SetVariableToTouchPosition>([&](auto& c) { c.m_position.m_variable = where; });
    // Posts one event and runs one frame, then returns the down, held and up flags in that order.
    // The components poll the input each frame, so the flags describe only the frame just run.
    const auto finger = [&](engine::InputEvent::Kind kind, int id, float x) {
        engine::Input::Post({.kind = kind, .id = id, .x = x, .y = 200});
        test.Step();
        return std::vector<bool>{down.Value(), held.Value(), up.Value()};
    };
    using Kind = engine::InputEvent::Kind;

    // This frame has no touch at all. The three flags are written as false, while the position
    // keeps its old value, so (-1, -1, -1) serves as a mark that nobody wrote to it.
    test.Step();
    EXPECT_EQ((std::vector<bool>{down.Value(), held.Value(), up.Value()}), (std::vector{false, false, false}));
    EXPECT_EQ(where.Value(), engine::Vec3(-1, -1, -1)) << "no touch leaves the position alone";
    EXPECT_EQ(finger(Kind::FingerDown, 0, 100), (std::vector{true, false, false}));
    EXPECT_EQ(where.Value(), engine::Vec3(100, 200, 0));
    // The first finger is now in its second frame, so it has gone from down to held. The second
    // finger lands in this same frame and must not set the down flag again.
    EXPECT_EQ(finger(Kind::FingerDown, 1, 300), (std::vector{false, true, false}))
        << "a second finger is not the first";
    // The second finger is still on the screen here, yet held turns false, because the flags
    // follow the first touch alone.
    EXPECT_EQ(finger(Kind::FingerUp, 0, 100), (std::vector{false, false, true}));
}

struct Drawing : KitTest {
    // Particle types are registered for the whole fixture, before the test body runs, so that the
    // test below can add a ParticleSystem.
    Drawing() { engine::RegisterParticles(engine::Use<engine::TypeRegistry>()); }
};

TEST_F(Drawing, ATextureBecomesAWholeCentredSpriteAndNoneLeavesTheLastOne) {
    Texture2DVariable& photo = engine::MakeAsset<Texture2DVariable>();
    engine::SceneObject& frame = engine::SceneObject::Create("Frame");
    auto& image = frame.AddComponent<engine::Image>();
    frame.AddComponent<SetImageFromTexture>([&](auto& c) { c.m_texture.m_variable = photo; });
    EXPECT_FALSE(image.sprite);
    // The image is updated by the write itself, with no frame run. The sprite covers the whole 512
    // by 256 texture and has its pivot in the middle.
    photo.SetValue(engine::Texture::Create(512, 256));
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->rect(), (engine::Rect{0, 0, 512, 256}));
    EXPECT_EQ(image.sprite->pivot, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(image.sprite->pixelsPerUnit, 100);
    const engine::Ref<engine::Sprite> shown = image.sprite;
    // An empty texture is ignored. The image keeps the very same sprite object, so clearing the
    // variable is no way to blank the picture.
    photo.SetValue(nullptr);
    EXPECT_EQ(image.sprite, shown);
}

// A sticker whose sprite changes gets a new outline to be touched by: one collider, made for the last sprite.
TEST_F(Drawing, ASpriteWrittenInEachOfTwoFramesLeavesOneColliderShapedToTheSecond) {
    SpriteVariable& look = engine::MakeAsset<SpriteVariable>();
    engine::SceneObject& sticker = engine::SceneObject::Create("Sticker");
    auto& renderer = sticker.AddComponent<engine::SpriteRenderer>();
    sticker.AddComponent<SetSpriteRendererFromVariable>([&](auto& c) {
        c.m_sprite.m_variable = look;
        c.SetMakeNewCollider(true);
    });
    const engine::Ref<engine::Texture> sheet = engine::Texture::Create(256, 256);
    // The two sprites differ clearly in shape, 64 by 64 against 200 by 20, so an outline left over
    // from the first cannot pass for the second's.
    const engine::Ref<engine::Sprite> square = engine::Sprite::Create(*sheet, {0, 0, 64, 64}, {0.5f, 0.5f}, 100);
    const engine::Ref<engine::Sprite> strip = engine::Sprite::Create(*sheet, {0, 0, 200, 20}, {0.5f, 0.5f}, 100);
    look.SetValue(square);
    test.Step();
    look.SetValue(strip);
    test.Step();
    EXPECT_EQ(renderer.sprite, strip);
    // All polygon colliders are fetched, not just the first, because an old one left beside the
    // new one would otherwise go unnoticed.
    const auto colliders = sticker.GetComponents<engine::PolygonCollider2D>();
    ASSERT_EQ(colliders.size(), 1u);
    const auto corners = strip->vertices();
    EXPECT_EQ(colliders[0]->points(), (std::vector<engine::Vec2>{corners.begin(), corners.end()}));
}

TEST_F(Drawing, AMaterialGoesIntoItsSlotAndAnIndexOutsideChangesNothing) {
    IntVariable& slot = engine::MakeAsset<IntVariable>();
    MaterialVariable& paint = engine::MakeAsset<MaterialVariable>();
    const engine::Ref<engine::Material> red = engine::Material::Create("Sprites/Default");
    paint.SetValue(red);
    // The renderer has two material slots, 0 and 1, so index 3 is out of range when the component
    // first applies its values. Both slots must stay empty, and the list must not grow to fit.
    slot.SetValue(3);
    engine::SceneObject& car = engine::SceneObject::Create("Car");
    auto& renderer = car.AddComponent<engine::SpriteRenderer>();
    renderer.sharedMaterials = {nullptr, nullptr};
    car.AddComponent<SetRendererMaterialFromVariable>([&](auto& c) {
        c.m_target = renderer;
        c.m_materialIndex.m_variable = slot;
        c.m_materialField.m_variable = paint;
    });
    EXPECT_THAT(renderer.sharedMaterials, testing::Each(engine::Ref<engine::Material>()));
    // Changing the index alone is enough to apply the material again. It goes into slot 1 and
    // leaves slot 0 as it was.
    slot.SetValue(1);
    EXPECT_EQ(renderer.sharedMaterials, (std::vector<engine::Ref<engine::Material>>{nullptr, red}));
}

TEST_F(Drawing, ParticlesTakeOneColourAndKeepTheirFading) {
    ColorVariable& tint = engine::MakeAsset<ColorVariable>();
    tint.SetValue(engine::Color::Red);
    engine::SceneObject& puff = engine::SceneObject::Create("Puff");
    auto& particles = puff.AddComponent<engine::ParticleSystem>();
    particles.colorOverLife.keys = {{0, {1, 1, 1, 1}}, {0.5f, {0, 1, 0, 0.5f}}, {1, {0, 0, 1, 0}}};
    puff.AddComponent<SetParticleSystemColorFromVariable>([&](auto& c) {
        c.m_color.m_variable = tint;
        c.m_particleSystem = particles;
    });
    const std::vector<engine::Gradient::Key>& keys = particles.colorOverLife.keys;
    ASSERT_EQ(keys.size(), 3u);
    // Alpha is set to 1 on both sides of the comparison, so only the colour is checked here. The
    // keys' own alphas of 0.5 and 0 are checked below, since overwriting them would stop the
    // particles from fading out.
    for (const auto& key : keys) EXPECT_EQ(key.color.WithAlpha(1), engine::Color::Red) << "at " << key.time;
    EXPECT_EQ(keys[1].color.a, 0.5f);
    EXPECT_EQ(keys[2].color.a, 0);
}

TEST_F(Drawing, ObjectsThatShareARenderTextureVariableShareOneTexture) {
    RenderTextureVariable& target = engine::MakeAsset<RenderTextureVariable>();
    int writes = 0;
    target.OnValueChanged().Add(
        engine::Callback<engine::Ref<engine::RenderTarget>, engine::Ref<engine::RenderTarget>>::Unowned(
            [&] { ++writes; }));
    for (const char* name : {"First", "Second"}) {
        engine::SceneObject::Create(name).AddComponent<CreateRenderTextureFromVariables>([&](auto& c) {
            c.m_textureWidth = IntReference(64);
            c.m_textureHeight = IntReference(32);
            c.m_renderTexture.m_variable = target;
        });
    }
    // The first object finds the variable empty, makes a texture and writes it. The second finds
    // one there and uses it. A second write would mean that it had replaced the texture the first
    // object is using.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(target.Value()->width(), 64);
}

TEST_F(Drawing, AMadeTextureGoesWithItsMaker) {
    Texture2DVariable& canvas = engine::MakeAsset<Texture2DVariable>();
    auto& maker = engine::SceneObject::Create("Maker").AddComponent<CreateTexture2DFromVariables>([&](auto& c) {
        c.m_textureWidth = IntReference(16);
        c.m_textureHeight = IntReference(8);
        c.m_texture.m_variable = canvas;
    });
    test.Step();
    EXPECT_EQ(canvas.Value()->height(), 8);
    // The maker owns the texture it made. Once the maker is gone the variable yields nothing, so
    // other users of this variable have to expect an empty value.
    engine::Destroy(&maker.object());
    test.Step();
    EXPECT_FALSE(canvas.Value());
}

TEST_F(Drawing, ATrayItemIsSelectedAsAFingerLandsAndClearedByATap) {
    PrefabVariable& chosen = engine::MakeAsset<PrefabVariable>();
    engine::SceneObject& star = engine::SceneObject::Create("Star");
    auto& item = engine::SceneObject::Create("Item").AddComponent<SetStickerPrefab>([&](auto& c) {
        c.m_target.m_variable = chosen;
        c.m_value = PrefabReference(engine::Ref(star));
    });
    item.OnPointerDown(engine::PointerEvent{});
    EXPECT_EQ(chosen.Value(), &star);
    item.OnPointerClick(engine::PointerEvent{});
    EXPECT_FALSE(chosen.Value());
    // The item is chosen again so that the exit has something to clear. The handlers are called
    // directly and no finger is posted to the input, so the exit sees nothing held down.
    item.OnPointerDown(engine::PointerEvent{});
    item.OnPointerExit(engine::PointerEvent{});
    EXPECT_FALSE(chosen.Value()) << "a pointer that leaves with no button or finger down clears it";
}

}  // namespace
}  // namespace Variables
