/*
 * Turns taps on the things in a scene into finds, mini-games, sounds and animations, and keeps
 * each thing's clip, tint, box and shadow. Construction only stores data; Build then creates the
 * clips through the virtual OnInit and works out the box, so it has to run before the actor can
 * take a tap. A tap enters at OnPointerClick, which drops it, hands it to GuiManager or runs
 * OnProcessPointerClick. An action leads back to stand either directly or through a waiting state
 * that Update ends by timer. Found symbols are kept in the saved progress, while m_isFound and
 * m_isClicked last no longer than the actor.
 */
#include "games/hiddenobject/level/HiddenActor.h"

#include <algorithm>
#include <array>

#include "frameworks/pavo/actors/SCharacter.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/display/NanoEffect.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/Achievements.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/Sounds.h"
#include "games/hiddenobject/level/GameColor.h"
#include "games/hiddenobject/level/GameScene.h"
#include "games/hiddenobject/level/GameSound.h"
#include "games/hiddenobject/level/GameTutorial.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/level/HiddenWorld.h"
#include "games/hiddenobject/level/Slot.h"
#include "games/hiddenobject/minigames/GuiMiniGame.h"
#include "games/hiddenobject/minigames/PreparationMinigame.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/GuiManager.h"
#include "games/hiddenobject/screens/HudGame.h"
#include "platform/core/Strings.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/PointerEvent.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr int kRandomStartFrames = 8;
// Each code has four letters because OnInit reads the symbol's number from the two characters at
// index 4: "frqh21" gives 21.
constexpr const char* kSymbolCodes[] = {"mxqh", "frqh", "inqh", "usqh"};
constexpr const char* kLandmarks[] = {"podium", "eifel", "louvre1", "intrain", "insign3", "mxfountain"};
// Matched as parts of a name, so "guy" also covers "guy1_dance". CreateRectToShow enlarges the box
// of these pieces.
constexpr const char* kWideNames[] = {"grubnik", "foodcart", "bofflin", "guy",        "tractor",
                                      "award",   "luchador", "truck",   "phonebooth", "policecar"};
constexpr float kMediumBox = 280;
constexpr float kSmallShadowScale = 0.5f;
// Matched as parts of a name too: "car" also takes the shadow from "policecar", and "_sit" takes
// it from a character whose action is sit.
constexpr const char* kShadowless[] = {
    "balloon",  "pinata", "gift",     "flags",    "table01", "trash01", "trash02", "bush",  "mxjar",  "injar", "house",
    "candy",    "donkey", "_sit",     "bull",     "insign",  "inplant", "basket",  "cloth", "statue", "boat",  "car",
    "gargoyle", "intent", "inpalm03", "umbrella", "incow",   "truck",   "louvre",  "cover", "eifel"};

struct EffectNames {
    const char* effect;
    // The list does not own its strings' array. The array lasts because it is initialised together
    // with the static table below, so an entry must not be filled from a temporary list.
    std::initializer_list<const char*> names;
};

const EffectNames kEffects[] = {
    {"FxConfetti1", {"mxpinata"}},
    {"FxConfetti2", {"mxbluegift"}},
    {"FxConfetti3", {"mxspotgift", "mxredgift"}},
    {"FxConfettiPink", {"luchador", "donkey"}},
    {"FxConfettiBlue", {"bull", "mxtrash02"}},
    {"FxConfettiYellow", {"chicken"}},
    {"FxCandy", {"mxcandy01", "mxcandy02"}},
    {"FxDust", {"mxjar", "injar", "inbasket01", "inbasket02", "frbasket02", "frbasket03"}},
    {"FxDust2", {"frgargoyle01", "frgargoyle02", "frstatue01", "frstatue02"}},
    {"FxMusic", {"recordplayer", "sitar"}},
    {"FxHit", {"mxredballoon", "mxstripeballoon", "mxgreenballoon", "mxblueredballoon"}},
    {"FxTree", {"ustree04", "mxtree02", "mxtree03"}},
    {"FxTree2", {"mxtree01", "mxtree04"}},
    {"FxTree3", {"ustree01", "ustree02", "ustree03"}},
    {"FxTree4", {"inpalm01", "inpalm02", "inpalm03"}},
    {"FxBush", {"mxplant01", "frbush01"}},
    {"FxFrBush", {"frbush02"}},
    {"FxMxPlant", {"mxplant02"}},
    {"FxUsPlant", {"usplant1", "usplant4"}},
    {"FxInPlant", {"inplant2"}},
    {"FxCactus", {"mxcacti01", "mxcacti02"}},
    {"FxSunflower", {"ussunflower1", "ussunflower2"}},
    {"FxHaystack", {"ushaystack", "usbighaystack"}},
    {"FxCorn", {"uscorn", "uscrate"}},
    {"FxScarecrow", {"usscarecrow"}},
    {"FxPuddleMud", {"uspuddlemud"}},
    {"FxPuddleWater", {"uspuddlewater"}},
    {"FxInWaterZone", {"inpool"}},
    {"FxCurry", {"currypot"}},
    {"FxButter", {"buttermaker"}},
    {"FxEifel", {"eifel"}},
    {"FxMail", {"frmail"}},
    {"FxFanMail", {"fanmail"}},
};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

template <class List>
bool ContainsAny(std::string_view text, const List& parts) {
    return std::ranges::any_of(parts, [&](std::string_view part) { return Contains(text, part); });
}

// Returns the saved list itself, so writing to an entry changes the player's progress. Entry n
// belongs to symbol n, and zero means not found yet.
std::vector<int>& Symbols() { return DataManager::progress().hiddenTobbins; }

/// The kinds of mini-game that a character may start, by country.
std::vector<int> MiniGamePool(int country, std::string_view character) {
    const bool mexico = country == Global::COUNTRY_MEXICO;
    // Two characters have a reduced choice: Bofflin has no kind 4 in Mexico, and Grubnik has no
    // kind 2 anywhere and no kind 4 in Mexico. Everyone else can draw all four.
    if (mexico && character == Global::NAME_BOFFLIN) return {3, 2, 1};
    // The braces matter: std::vector{3, 1} holds the two values 3 and 1, while parentheses would
    // make three elements of value 1.
    if (character == Global::NAME_GRUBNIK) return mexico ? std::vector{3, 1} : std::vector{3, 4, 1};
    return {3, 2, 4, 1};
}

/// The screen whose effects canvas shows what a tap does: the mini-game's while one runs.
engine::Ref<ScreenGame> EffectScreen(bool inMiniGame) {
    // The result may be null, so callers test it before drawing an effect.
    if (inMiniGame) return GuiMiniGame::Instance();
    return GuiGame::Instance();
}

}  // namespace

// Virtual calls wait for Build, because inside this constructor OnInit would still resolve to the
// base version and a HiddenActorCustom would get the wrong name.
HiddenActor::HiddenActor(HiddenWorld& world, const std::shared_ptr<Slot>& slot)
    : m_canvas(slot->display),
      m_world(world),
      m_slot(slot),
      m_name(slot->clipName),
      m_indexColor(slot->indexColor),
      m_country(world.game()->country),
      m_picture(slot->picture) {}

// Decor has no slot. m_slot stays null, and code that can run for decor has to test it first.
HiddenActor::HiddenActor(HiddenWorld& world, DisplayObject& layer, std::string key, LayerPicture picture)
    : m_canvas(layer), m_world(world), m_name(std::move(key)), m_country(world.game()->country), m_picture(picture) {}

void HiddenActor::Build() {
    // The order counts: OnInit may change m_name, as HiddenActorCustom does, and CreateRectToShow
    // compares that final name with the wide pieces.
    if (m_slot) m_slot->actor = *this;
    OnInit();
    CreateRectToShow();
}

// After Free the world is gone and this answers false.
bool HiddenActor::IsMiniGame() const { return m_world && m_world->game()->isMiniGame; }
int HiddenActor::Country() const { return m_country; }

engine::Ref<SAnimation> HiddenActor::clip() const { return m_character ? m_character->clip() : nullptr; }

void HiddenActor::OnInit() {
    for (const char* code : kSymbolCodes) {
        // The length test keeps the two digits within the name. For other names the index stays 0,
        // which the rest of the class reads as "not a hidden symbol".
        if (Contains(m_name, code) && m_name.size() >= 6) {
            m_hiddenTobbinIndex = Common::ParseInt(std::string_view(m_name).substr(4, 2));
            break;
        }
    }
    InitCharacter();
    ApplyColor();
    // Runs after InitCharacter because ExistsState needs m_character. A symbol that the saved
    // progress marks as found starts out glowing, and a number beyond the saved list makes at()
    // throw.
    if (m_hiddenTobbinIndex != 0 && Symbols().at(static_cast<std::size_t>(m_hiddenTobbinIndex)) == 1 &&
        m_character->ExistsState(ST_GLOW))
        GoToState(ST_GLOW);
}

void HiddenActor::InitCharacter() {
    m_character = engine::MakeOwned<SCharacter>(*m_canvas);
    m_character->AddState(ST_STAND, m_name + "_stand");
    m_character->OnEndAnimation = {this, &HiddenActor::OnEndAnimation};
    GoToState(ST_STAND);
    // Starting on a random early frame keeps copies of the same piece from moving in step.
    if (const auto stand = clip()) stand->GotoAndPlay(Common::RandomInt(1, kRandomStartFrames), true);
    const std::pair<const char*, const char*> optional[] = {
        {ST_ACTION, "_action"}, {ST_ACTION_STAND, "_action_stand"}, {ST_RETURN, "_return"}, {ST_GLOW, "_glow"}};
    // Stand is taken for granted, but these states are added only when their animation exists.
    // Later code therefore asks ExistsState before it enters one of them.
    for (const auto& [state, suffix] : optional)
        if (SApplication::ExistsAnimation(m_name + suffix)) m_character->AddState(state, m_name + suffix);
    if (Contains(m_name, "train")) m_isRangeControlled = false;
}

void HiddenActor::GoToState(const std::string& state) {
    m_state = state;
    m_character->GoToState(state);
    const engine::Ref<SAnimation> current = clip();
    // Taps are wired up on the stand clip, and only if it has a collision. Stand is entered again
    // after an action, so the listener is removed before it is added; otherwise one tap could be
    // handled several times.
    if (current && state == ST_STAND && current->GetCollision()) {
        current->SetInteractive(true);
        current->RemoveTriggerListener(engine::PointerEventType::PointerClick);
        current->AddTriggerListener(engine::PointerEventType::PointerClick, {this, &HiddenActor::OnPointerClick});
    }
    // The new state may show another clip, whose colour layer still needs its tint.
    ApplyColor();
}

void HiddenActor::ApplyColor() {
    if (m_indexColor == GameColor::COLOR_NONE || !m_slot) return;
    const engine::Ref<SAnimation> current = clip();
    if (!current) return;
    // Only the layer named "oc" takes the tint. An object that was given a colour but has no such
    // layer is logged and keeps its own look.
    if (const engine::Ref<DisplayObject> layer = current->GetLayer("oc")) {
        m_color = GameColor::GetColor(m_slot->zone, m_indexColor);
        layer->SetTint(m_color.r, m_color.g, m_color.b);
    } else {
        SApplication::Error("The Object [" + engine::Strings::Excerpt(m_name) +
                            "] is enable color but no contain layer color 'oc' " + std::to_string(m_indexColor));
    }
}

void HiddenActor::CreateRectToShow() {
    // Without a picture size there is nothing to measure, and the box keeps its default value.
    if (!m_canvas || m_picture.size == engine::Vec2{}) return;
    const engine::Vec2 picture = m_picture.size;
    const float sx = m_canvas->scaleX(), sy = m_canvas->scaleY();
    if (m_slot && m_slot->size == "M") {
        // Size M ignores the picture and uses a fixed 280 by 280 box. Its height is positive,
        // unlike that of the other branch.
        m_aabb = {m_canvas->x() + sx * -kMediumBox / 2, -m_canvas->y(), kMediumBox, kMediumBox};
    } else {
        const engine::Vec2 pivot = m_picture.pivot;
        // The layer's y is negated for the box, and the height runs downwards as a negative
        // number. With scale 1, y 200, pivot y 60 and a picture 100 high, the box starts at -140
        // with height -100.
        m_aabb = {m_canvas->x() - pivot.x * sx, pivot.y * sy - m_canvas->y(), picture.x * sx, -(picture.y * sy)};
        // Adds a quarter at the far end: -100 becomes -125, so the box in the example above spans
        // -140 to -265.
        m_aabb.height += m_aabb.height * 0.25f;
    }
    if (!ContainsAny(m_name, kWideNames)) return;
    // Wide pieces reach beyond their picture: each step widens what the one before left.
    const float left = m_aabb.width * -0.5f;
    // Left is negative, so subtracting it widens the box. From x 0 and width 100 it starts at -50
    // with width 150, and the later 70 percent brings the width to 255.
    m_aabb.x += left;
    m_aabb.width -= left;
    const float down = m_aabb.height * 0.7f;
    // Works for either sign of the height, moving the starting edge outwards. A height of -125
    // gives -87.5: y rises by 87.5, the height becomes -212.5, and the last step makes it about
    // -239.
    m_aabb.y -= down;
    m_aabb.height += down;
    m_aabb.width += m_aabb.width * 0.7f;
    m_aabb.height += m_aabb.height * 0.125f;
}

bool HiddenActor::IsInRectangle(engine::Rect rectangle) const {
    const auto normal = [](engine::Rect r) {
        return engine::Rect::MinMax({std::min(r.x, r.x + r.width), std::min(r.y, r.y + r.height)},
                                    {std::max(r.x, r.x + r.width), std::max(r.y, r.y + r.height)});
    };
    // Boxes may run backwards, so both are first turned into minimum and maximum corners. A y of
    // -140 with height -125 becomes the span -265 to -140. Edges that merely touch count as
    // overlapping.
    const engine::Rect a = normal(m_aabb), b = normal(rectangle);
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

void HiddenActor::SetIdle(bool idle) {
    // Repeated calls with the same value stop here, so the clip and the shadow are switched only
    // on a change.
    if (m_isIdle == idle) return;
    m_isIdle = idle;
    if (const auto current = clip()) current->gameObject()->SetActive(!idle);
    if (m_shadow) m_shadow->SetVisible(!idle);
}

engine::Ref<SAnimation> HiddenActor::shadow() const { return m_shadow.ref(); }

void HiddenActor::SetShadowCanvas(DisplayObject& layer) {
    if (m_hiddenTobbinIndex != 0 || ContainsAny(m_name, kShadowless) || !m_canvas) return;
    // The shadow is made and attached on the first call. Later calls just move it to the layer's
    // current position, whatever layer they pass.
    if (!m_shadow) {
        m_shadow = SApplication::GetAnimation("mcShadow");
        if (m_slot && m_slot->size == "S") m_shadow->SetScale(kSmallShadowScale);
        layer.AddChild(*m_shadow);
    }
    m_shadow->SetPosition(m_canvas->x(), m_canvas->y());
}

void HiddenActor::OnEndAnimation(std::string state) {
    const engine::Ref<GameSound> sound = m_world ? m_world->game()->sound() : nullptr;
    // True only if there is a sound object as well, so the train calls below need no test of their
    // own.
    const bool train = m_name == "intrain" && sound;
    if (state == ST_ACTION) {
        // With a waiting state, the action ends in ST_ACTION_STAND and starts the countdown that
        // Update runs. Without one the actor goes straight back to stand and can be tapped again.
        if (m_character->ExistsState(ST_ACTION_STAND)) {
            if (train) sound->OnStopTrain();
            GoToState(ST_ACTION_STAND);
            m_timeToReturn = TIME_RETURN;
        } else {
            GoToState(ST_STAND);
        }
    } else if (state == ST_RETURN) {
        if (train) sound->OnStopTrain();
        GoToState(ST_STAND);
    }
}

void HiddenActor::Update(float dt) {
    if (m_character) m_character->Update(dt);
    // Zero means no countdown is running. Turning automatic return off freezes the remaining time,
    // and turning it on again resumes from there.
    if (m_timeToReturn <= 0 || !m_automaticReturn) return;
    m_timeToReturn -= dt;
    // An actor without a return animation lets the timer run out and stays in its waiting state.
    if (m_timeToReturn > 0 || !m_character->ExistsState(ST_RETURN)) return;
    if (m_name == "intrain") {
        if (const auto sound = m_world->game()->sound()) sound->OnReturnTrain();
    }
    GoToState(ST_RETURN);
}

void HiddenActor::OnPointerClick(const engine::PointerEvent& event) {
    const engine::Vec3 point{event.position.x, event.position.y, 0};
    const engine::Ref<HiddenGame> game = m_world ? m_world->game() : nullptr;
    if (!game) return;
    const engine::Ref<GameTutorial> tutorial = IsMiniGame() ? nullptr : game->tutorials();
    // The star of the tutorial's first page is handled ahead of the IsLook test, so the tap counts
    // even while the intro holds other taps back. The state is read again afterwards because
    // handling the tap may already have moved the tutorial on.
    if (m_name == GameTutorial::kSymbol && tutorial && tutorial->state() == GameTutorial::ST_SHOW_HIDDEN_TOBBIN) {
        OnProcessPointerClick(point);
        if (tutorial->state() == GameTutorial::ST_SHOW_HIDDEN_TOBBIN) tutorial->OnTapHiddenTobbin();
    }
    if (game->IsLook()) return;
    // A mini-game applies the tap rules at once, provided that canInteract is set. In the main
    // scene the actor is only registered with GuiManager, and the rules do not run from here.
    if (IsMiniGame()) {
        if (canInteract) OnProcessPointerClick(point);
        return;
    }
    if (const auto router = GuiManager::instance()) router->RegisterActorClicked(*this);
}

void HiddenActor::CreateFindEffect(engine::Vec3 point) {
    const engine::Ref<ScreenGame> screen = EffectScreen(IsMiniGame());
    if (!screen) return;
    // Two stars hide in places whose sparkle would not show at the finger: theirs starts on the star itself.
    const bool beside = Contains(m_name, "frqh19"), below = Contains(m_name, "frqh23");
    const engine::Ref<GuiManager> router = GuiManager::instance();
    const engine::Ref<SAnimation> current = clip();
    // If anything needed to place the sparkle on the star is missing, the ordinary effect at the
    // finger is used instead.
    if (!(beside || below) || !router || !current || !m_canvas) {
        screen->CreateGameEffect("FxHiddenTobbin", point, true);
        return;
    }
    const engine::Vec3 offset = beside ? engine::Vec3{30, 151, 0} : engine::Vec3{0, 122, 0};
    // The clip's y is negated before the offset is added. With the clip at (10, 20), the star
    // "frqh19" gets (40, 131), which is then converted to a screen position.
    const engine::Vec3 local{current->x() + offset.x, -current->y() + offset.y, 0};
    const engine::Vec3 at = router->CanvasToScreenPosition(local, *m_canvas->gameObject());
    const engine::Ref<NanoEffect> effect = screen->CreateGameEffect("FxHiddenTobbin2", at, true);
    if (effect && below) effect->SetFlipY(true);
}

void HiddenActor::OnFindHiddenSymbol(engine::Vec3 point) {
    // Marked before anything else, so that the total checked at the end includes this symbol and
    // the next tap takes the "already found" path.
    Symbols().at(static_cast<std::size_t>(m_hiddenTobbinIndex)) = 1;
    SApplication::Log("Hidden Tobbin number[" + std::to_string(m_hiddenTobbinIndex) + "] is found");
    CreateFindEffect(point);
    Achievements::Count(Achievements::TYPE_FIRST_HIDDEN);
    SApplication::PlaySound(Sounds::HANDLE_SND_GLOBAL_QH_FIND);
    if (const auto sound = m_world->game()->sound()) sound->OnPlayVOHiddenTobbin();
    if (DataManager::NumHiddenTobbinsFounds() == Global::TOTAL_HIDDENS)
        Achievements::Count(Achievements::TYPE_TOTAL_HIDDEN);
}

void HiddenActor::OnProcessPointerClick(engine::Vec3 point) {
    const engine::Ref<ScreenGame> screen = EffectScreen(IsMiniGame());
    const engine::Ref<HiddenGame> game = m_world ? m_world->game() : nullptr;
    if (!game) return;
    std::string effect;
    bool toEffect = false;
    if (m_inPreparation) PreparationMinigame::objectSelected() = *this;
    if (m_hiddenTobbinIndex != 0) {
        if (Symbols().at(static_cast<std::size_t>(m_hiddenTobbinIndex)) != 0) {
            if (screen) screen->CreateGameEffect("FxTap", point, false);
            SApplication::PlaySound(Sounds::HANDLE_SND_GLOBAL_TAP);
        } else {
            OnFindHiddenSymbol(point);
            // Leaves early because the action at the end of this method would replace the glow. A
            // symbol without a glow clip goes on to its action.
            if (m_character->ExistsState(ST_GLOW)) return GoToState(ST_GLOW);
        }
    } else {
        if (Common::InArray(m_name, kLandmarks)) {
            // Counted on the actor's first tap only. Setting m_isClicked here also means that
            // PlaySounds does not count the same tap as an ordinary object.
            if (!std::exchange(m_isClicked, true)) Achievements::Count(Achievements::TYPE_INTERACT_LANDMARKS);
            GameSound::OnTapLandmark();
        }
        // Being hidden implies that there is a slot, which is why the tests below use m_slot
        // directly. Decor always gets the plain reaction.
        const bool hidden = m_slot && m_slot->isHidden;
        const engine::Ref<HudGame> hud = game->hudGame();
        if (hidden && m_slot->IsCharacter()) GameSound::OnTapCharacterVO(m_nameCharacter);
        // An item found earlier skips its sounds but still shows its effect and plays its action.
        if (hidden && m_isFound) {
            toEffect = true;
        } else if (hidden && hud && hud->IsVisibleItem(m_name)) {
            // In the main scene a character is not found by the tap itself. m_isFound stays false
            // until OnSuccessMiniGame, so after a mini-game that was not won the character can be
            // tried again.
            if (IsMiniGame() || !m_slot->IsCharacter()) {
                FindObject();
                effect = "FxTapGood";
            } else {
                LaunchMiniGame(point);
            }
        }
        if (!toEffect) PlaySounds(hidden);
        if (effect.empty()) effect = GetEffectName();
        if (screen && !effect.empty()) screen->CreateGameEffect(effect, point, false);
    }
    if (m_character->ExistsState(ST_ACTION)) GoToState(ST_ACTION);
}

void HiddenActor::FindObject() {
    if (const auto screen = GuiGame::Instance()) ++screen->counterIdle;
    m_isFound = true;
    SApplication::Log("ITEM FOUND :: item >> " + engine::Strings::Excerpt(m_name));
    if (const auto hud = m_world->game()->hudGame()) hud->OnCatchObjects(m_name);
    // A find inside a mini-game ticks off the HUD but leaves the journal and the country's
    // progress alone.
    if (IsMiniGame()) return;
    // The journal entry comes before the completion check, so that the check can take this find
    // into account.
    DataManager::RegisterInJornal(Country(), m_slot->clipName);
    if (DataManager::IsCountryCompleted(Country())) Achievements::Count(Achievements::TYPE_UNLOCKED_COUNTRY_COMPLETED);
}

void HiddenActor::LaunchMiniGame(engine::Vec3 point) {
    SApplication::Log("Launch MiniGame >> " + engine::Strings::Excerpt(m_name));
    // Kept for OnSuccessMiniGame, which shows its effect where the character was tapped.
    m_tempPositionClick = point;
    const std::vector<int> pool = MiniGamePool(Global::Current().country, m_nameCharacter);
    // Set before the intro is told to open the mini-game. The upper bound is size minus 1: a pool
    // of two draws index 0 or 1.
    Global::Current().miniGameType =
        pool.at(static_cast<std::size_t>(Common::RandomInt(0, static_cast<int>(pool.size()) - 1)));
    if (const auto intro = m_world->game()->intro()) intro->OnEnableMiniGame(*this);
}

void HiddenActor::PlaySounds(bool isHidden) {
    const engine::Ref<GameSound> sound = m_world->game()->sound();
    if (IsMiniGame()) {
        if (sound) sound->OnPlaySoundObjects(m_name, isHidden, true);
        return;
    }
    // Each actor counts once, on its first tap outside a mini-game. Actors built again for another
    // level count anew.
    if (!std::exchange(m_isClicked, true))
        Achievements::Count(m_isCharacter ? Achievements::TYPE_CHARACTERS : Achievements::TYPE_OBJECTS);
    if (m_isCharacter) {
        SApplication::PlaySound(Sounds::HANDLE_SND_GLOBAL_NPC);
    } else if (sound) {
        sound->OnPlaySoundObjects(m_name, isHidden, false);
    }
}

std::string HiddenActor::GetEffectName() const {
    // The table goes first, and its first matching entry wins. Anything else gets one of three
    // random sparks, except in mini-game kind 4, where the empty name tells the caller to draw
    // nothing.
    for (const EffectNames& entry : kEffects)
        if (Common::InArray(m_name, entry.names)) return entry.effect;
    if (IsMiniGame() && m_world->game()->miniGameType == 4) return "";
    return "FxSparks" + std::to_string(Common::RandomInt(1, 3));
}

void HiddenActor::OnSuccessMiniGame() {
    m_isFound = true;
    SApplication::Log("ITEM FOUND :: item >> " + engine::Strings::Excerpt(m_name));
    if (const auto hud = m_world->game()->hudGame()) hud->OnCatchObjects(m_name);
    if (const auto sound = m_world->game()->sound()) sound->OnPlaySoundObjectCheckList();
    // The HUD is given m_name, such as "tobbin_dance", while the journal is given the slot's clip
    // name, "tobbin".
    if (!IsMiniGame()) DataManager::RegisterInJornal(Country(), m_slot->clipName);
    if (const auto screen = EffectScreen(IsMiniGame()))
        screen->CreateGameEffect("FxTapGood", m_tempPositionClick, false);
    if (m_character->ExistsState(ST_ACTION)) GoToState(ST_ACTION);
}

void HiddenActor::Free() {
    if (m_shadow) m_shadow->Free();
    m_shadow = nullptr;
    if (m_character) {
        // The clip is reached through m_character, so it has to be freed before that pointer is
        // dropped.
        if (const auto current = m_character->clip()) current->Free();
    }
    m_character = nullptr;
    // With the world cleared, a late OnPointerClick finds no game and returns.
    m_world = {};
    m_canvas = {};
}

HiddenActorCustom::HiddenActorCustom(HiddenWorld& world, const std::shared_ptr<Slot>& slot) : HiddenActor(world, slot) {
    m_isCharacter = true;
}

void HiddenActorCustom::OnInit() {
    // Replaces the base version, so a character never gets a symbol index. The joined name must be
    // ready before InitCharacter, which builds clip names such as "tobbin_dance_stand" from it.
    m_nameCharacter = m_slot->clipName;
    m_name = m_nameCharacter + "_" + m_slot->GetParseAction();
    InitCharacter();
    ApplyColor();
}

void HiddenActorCustom::ApplyColor() {
    if (m_indexColor == GameColor::COLOR_NONE) return;
    const engine::Ref<SAnimation> current = clip();
    if (!current) return;
    // Characters carry their tint on "pc1" instead of "oc", and one without that layer is left as
    // it is, with no error logged.
    if (const engine::Ref<DisplayObject> layer = current->GetLayer("pc1")) {
        const engine::Color color = GameColor::GetColor(m_slot->zone, m_indexColor);
        layer->SetTint(color.r, color.g, color.b);
    }
}

void HiddenActorCustom::OnSuccessMiniGame() {
    // The base records the character in the journal first, so the achievement checks below can
    // include it.
    HiddenActor::OnSuccessMiniGame();
    const std::pair<const char*, const char*> counted[] = {{Global::NAME_TILDY, Achievements::TYPE_MINIGAME_TILDY},
                                                           {Global::NAME_HARVICK, Achievements::TYPE_MINIGAME_HARVICK},
                                                           {Global::NAME_BOFFLIN, Achievements::TYPE_MINIGAME_BOFFLIN}};
    for (const auto& [character, key] : counted)
        if (m_nameCharacter == character && DataManager::IsCharacterFoundInAllCountries(character))
            Achievements::Count(key);
    if (DataManager::IsAllCharactersFoundsInCountry(Country()))
        Achievements::Count(Achievements::TYPE_UNLOCKED_COUNTRY_CHARACTERS);
    // Checked here because the base method does not do it; for objects, FindObject does.
    if (DataManager::IsCountryCompleted(Country())) Achievements::Count(Achievements::TYPE_UNLOCKED_COUNTRY_COMPLETED);
    if (DataManager::IsAllWorldCharacterCompleted()) Achievements::Count(Achievements::TYPE_UNLOCKED_ALL_CHARACTERS);
}

}  // namespace TrvHidden
