/*
 * Builds the playable scene of one map from an animation clip whose layers mark where things
 * stand. Layers become slots or fixed actors, the wave manager gives the slots their clips, and
 * each slot with a clip then gets an actor. `Build` fixes that order, since every step reads what
 * the one before it wrote into `info`. Afterwards `Update` drives the actors, resting those out of
 * view that allow it, and `Free` takes everything down from the children to the clip.
 */
#include "games/hiddenobject/level/HiddenWorld.h"

#include <algorithm>
#include <optional>

#include "frameworks/pavo/app/AppScreen.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/hiddenobject/level/HiddenActor.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/minigames/ShellsMiniGame.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/GuiManager.h"
#include "games/hiddenobject/screens/HudGame.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

// Has to equal `kPreparation` in `HiddenWaveManager.cpp`, as both are compared with the same
// `miniGameType`.
constexpr int kPreparation = 1;
constexpr const char* kDrawnAsIs[] = {"confetti", "floor", "wall", "house", "river", "brick", "shadow"};

// Cuts a layer name at its first underscore: "shadow_2" gives "shadow". A name without one is
// returned whole, because `substr` accepts `npos` as a length.
std::string KeyOf(const std::string& layerName) { return layerName.substr(0, layerName.find('_')); }

/// The layer's picture, or nothing when it has none.
std::optional<LayerPicture> PictureOf(const DisplayObject& layer) {
    const engine::Ref<engine::Image> image = layer.gameObject()->GetComponent<engine::Image>();
    if (!image || !image->sprite) return std::nullopt;
    const engine::Vec2 size = image->sprite->rect().size();
    return LayerPicture{size, image->sprite->pivot * size};
}

// Without a game screen, or without a mini-game actor on it, the character stays empty and the
// wave manager falls back to `NAME_TOBBIN`.
MapContext ContextOf(const HiddenGame& game) {
    MapContext context{
        .country = game.country, .level = game.level, .isMiniGame = game.isMiniGame, .miniGameType = game.miniGameType};
    if (const auto screen = GuiGame::Instance(); screen && screen->actorMinigame())
        context.miniGameCharacter = screen->actorMinigame()->nameCharacter();
    return context;
}

}  // namespace

// The constructor only stores its two references; the scene exists once `Build` has run, so worlds
// are to be made through here.
engine::Owned<HiddenWorld> HiddenWorld::Make(HiddenGame& game, DisplayObject& canvas, const std::string& clipName) {
    engine::Owned<HiddenWorld> world = engine::MakeOwned<HiddenWorld>(game, canvas);
    world->Build(clipName);
    return world;
}

HiddenWorld::HiddenWorld(HiddenGame& game, DisplayObject& canvas) : m_game(game), m_canvas(canvas) {}

engine::Ref<SAnimation> HiddenWorld::clip() const { return m_clip.ref(); }

void HiddenWorld::Build(const std::string& clipName) {
    m_clip = SApplication::GetAnimation(clipName);
    m_canvas->AddChild(*m_clip);
    info.emplace(ContextOf(*m_game), clipName, SApplication::GetJSONData("config"));
    // Must precede `CreateActors`, which copies the layers' positions into the slots.
    if (m_game->isMiniGame) SpreadOverTheHeight();
    CreateActors();
    // The selection happens inside this constructor, so the slots must be registered by now and
    // have their clips when `FillSlots` runs. The callback passes the shells character on to its
    // mini-game.
    m_waveManager.emplace(*info, [](const std::string& name) { ShellsMiniGame::targetName() = name; });
    FillSlots();
    InitializeShadows();
    for (const std::shared_ptr<Slot>& slot : info->slotsSelecteds)
        if (slot->actor) testActorsSelecteds.push_back(slot->actor->name());
    info->ShowLog();
}

// The actor is built before it joins `m_actors`, so `FindActor` cannot find it during its own
// `Build`.
HiddenActor& HiddenWorld::Add(engine::Owned<HiddenActor> actor) {
    actor->Build();
    return *m_actors.emplace_back(std::move(actor));
}

// A mini-game's world is laid out for the design's height. Where the screen shows more of it, as upright, what stands
// above and below the row of characters stands further from that row by as much, so that it spreads over the screen as
// it does sideways: its things and slots, and the pictures drawn as they are, such as its décor. What stands within
// the row, the characters and anything over them, keeps its place, and so does the backdrop, which is painted to fill
// the screen at every shape.
void HiddenWorld::SpreadOverTheHeight() {
    // The screen's height in design units over the design's height: 2400 pixels at 2 per unit
    // against a design of 800 give 1.5.
    const float spread = static_cast<float>(AppScreen::RealHeight()) / AppScreen::PixelsPerUnit() / AppScreen::height();
    if (spread <= 1) return;
    const engine::Vec2 design{AppScreen::width(), AppScreen::height()};
    // Only a picture that covers the design in both directions is a backdrop; a wide but low one
    // is moved like the rest.
    const auto isBackdrop = [&](const DisplayObject& layer) {
        const std::optional<LayerPicture> picture = PictureOf(layer);
        return picture && picture->size.x >= design.x && picture->size.y >= design.y;
    };
    // Layers are collected first and moved in a second pass, because the row is known only after
    // all of them have been seen.
    std::vector<engine::Ref<DisplayObject>> placed;
    std::optional<std::pair<float, float>> row;  // the top and the foot of the characters' places
    for (int index = 0; index < m_clip->GetTotalLayers(); ++index) {
        const engine::Ref<DisplayObject> layer = m_clip->GetLayerFromIndex(index);
        if (!layer || isBackdrop(*layer)) continue;
        placed.push_back(layer);
        if (!KeyOf(layer->name()).starts_with(Slot::TYPE_CHARACTER)) continue;
        const float y = layer->y();
        row = row ? std::pair{std::min(row->first, y), std::max(row->second, y)} : std::pair{y, y};
    }
    // Without a character layer there is no row to measure from, and nothing moves.
    if (!row) return;
    for (const engine::Ref<DisplayObject>& layer : placed) {
        const float y = layer->y();
        // Clamping gives the nearest edge of the row, or `y` itself within it, where the offset is
        // then 0. For a row from 300 to 500 and a spread of 1.5, 100 becomes 0, 400 stays and 600
        // becomes 650.
        const float edge = std::clamp(y, row->first, row->second);
        layer->SetY(edge + (y - edge) * spread);
    }
}

// Sorts the clip's layers by key. Those without a picture, and those that match no case, are left
// alone.
void HiddenWorld::CreateActors() {
    for (int index = 0; index < m_clip->GetTotalLayers(); ++index) {
        const engine::Ref<DisplayObject> layer = m_clip->GetLayerFromIndex(index);
        const std::optional<LayerPicture> picture = layer ? PictureOf(*layer) : std::nullopt;
        if (!picture) continue;
        const std::string key = KeyOf(layer->name());
        // The words match anywhere in the key, and this test comes first: a key containing "wall"
        // becomes neither slot nor actor, even if it has a "_stand" animation.
        const bool drawnAsIs =
            std::ranges::any_of(kDrawnAsIs, [&](std::string_view word) { return key.find(word) != std::string::npos; });
        if (drawnAsIs) {
            // Of the layers drawn as they are, only one whose key starts with "shadow" is used
            // further; if there are several, the last becomes the shadow canvas.
            if (!key.starts_with("shadow")) continue;
            m_canvasShadowRef = layer;
            layer->Clear();
            continue;
        }
        if (IsSlotLayer(key)) {
            layer->Clear();
            // The picture was measured before `Clear`, so the slot's size does not depend on what
            // that leaves on the layer.
            info->AddSlot(key, {layer->x(), layer->y()}, layer).picture = *picture;
        } else if (SApplication::ExistsAnimation(key + "_stand")) {
            layer->Clear();
            Add(engine::MakeOwned<HiddenActor>(*this, *layer, key, *picture));
        }
    }
    // Runs after the loop, so that the sorted lists cover every slot of the clip.
    info->OnFillMapSlots();
}

// Makes an actor for things to find and decorations alike. A slot that the wave manager left
// without a clip gets none.
void HiddenWorld::FillSlots() {
    for (const std::shared_ptr<Slot>& slot : info->allSlots) {
        if (slot->clipName.empty()) continue;
        if (slot->IsCharacter()) {
            Add(engine::MakeOwned<HiddenActorCustom>(*this, slot));
        } else if (m_game->isMiniGame && m_game->miniGameType == kPreparation) {
            Add(engine::MakeOwned<HiddenActorPreparation>(*this, slot));
        } else {
            Add(engine::MakeOwned<HiddenActor>(*this, slot));
        }
    }
}

// Goes from the last actor made to the first. An actor whose clip is missing or invisible at this
// moment gets no shadow canvas.
void HiddenWorld::InitializeShadows() {
    if (!m_canvasShadowRef) return;
    for (auto actor = m_actors.rbegin(); actor != m_actors.rend(); ++actor) {
        const engine::Ref<SAnimation> clip = (*actor)->clip();
        if (clip && clip->visible()) (*actor)->SetShadowCanvas(*m_canvasShadowRef);
    }
}

// Does nothing once `Free` has cleared the canvas.
void HiddenWorld::Update(float dt) {
    const engine::Ref<GuiManager> router = GuiManager::instance();
    if (!router || !m_canvas) return;
    const engine::Vec2 screen = engine::Screen::Size();
    // Two opposite screen corners are converted into the canvas's space, and their difference
    // gives the visible area: corners at (-100, -50) and (700, 550) make it 800 by 600. It is
    // worked out anew on each call.
    const engine::Vec3 corner = router->ScreenToCanvasPosition({0, screen.y, 0}, *m_canvas->gameObject());
    const engine::Vec3 opposite = router->ScreenToCanvasPosition({screen.x, 0, 0}, *m_canvas->gameObject());
    const engine::Rect visible{corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y};
    for (const engine::Owned<HiddenActor>& actor : m_actors) {
        if (!actor->IsRangeControlled()) {
            actor->Update(dt);
        } else if (actor->IsInRectangle(visible)) {
            actor->SetIdle(false);
            actor->Update(dt);
        } else {
            // An actor out of view gets no `Update`, and the time it misses is not made up later.
            actor->SetIdle(true);
        }
    }
}

// Compares the whole layer name, whereas `FindActors` looks for a part of the actor's own name.
// Returns the first match, or null with a warning.
engine::Ref<HiddenActor> HiddenWorld::FindActor(std::string_view name) const {
    for (const engine::Owned<HiddenActor>& actor : m_actors)
        if (actor->layer() && actor->layer()->name() == name) return actor.ref();
    SApplication::Warn("HiddenWorld::FindActor: no actor with name " + engine::Strings::Excerpt(name) + " found.");
    return nullptr;
}

// An empty keyword matches every actor.
std::vector<engine::Ref<HiddenActor>> HiddenWorld::FindActors(std::string_view keyword) const {
    std::vector<engine::Ref<HiddenActor>> found;
    for (const engine::Owned<HiddenActor>& actor : m_actors)
        if (actor->name().find(keyword) != std::string::npos) found.push_back(actor.ref());
    return found;
}

void HiddenWorld::onDebugShowCollisionHidden() {
    // Earlier marks go first, so that repeated calls do not pile them up.
    for (auto& mark : m_cheatMarks) mark->Free();
    m_cheatMarks.clear();
    SApplication::Log(":::::: CHEAT SHOW ::::::");
    const engine::Ref<HudGame> hud = m_game->hudGame();
    for (const std::shared_ptr<Slot>& slot : info->slotsSelecteds) {
        if (!slot->actor || !hud || !hud->IsVisibleItem(slot->actor->name()) || !slot->display) continue;
        engine::Owned<SAnimation> mark = SApplication::GetAnimation("mcGuiButtonYes");
        // The mark is only a pointer for the eye: it takes no input and its collision layer is
        // hidden.
        mark->SetInteractive(false);
        if (const auto collision = mark->GetLayer("mcCollision")) collision->SetVisible(false);
        m_clip->AddChild(*mark);
        // `y` grows downwards, so this puts the mark 100 units above the slot.
        mark->SetPosition(slot->display->x(), slot->display->y() - 100);
        m_cheatMarks.push_back(std::move(mark));
        SApplication::Log(engine::Strings::Excerpt(slot->name) + " :: " + engine::Strings::Excerpt(slot->clipName) +
                          " :: color >> " + std::to_string(slot->indexColor));
    }
    SApplication::Log("::::::::::::");
}

// Marks and actors go before the clip that carries their layers, and the wave manager before
// `info`, to which it points.
void HiddenWorld::Free() {
    for (auto& mark : m_cheatMarks) mark->Free();
    m_cheatMarks.clear();
    for (engine::Owned<HiddenActor>& actor : m_actors) {
        if (actor) actor->Free();
        actor = nullptr;
    }
    m_actors.clear();
    if (m_clip) m_clip->Free();
    m_clip = nullptr;
    if (m_waveManager) m_waveManager->Free();
    m_waveManager.reset();
    m_canvasShadowRef = {};
    m_game = {};
    m_canvas = {};
    if (info) info->Free();
}

}  // namespace TrvHidden
