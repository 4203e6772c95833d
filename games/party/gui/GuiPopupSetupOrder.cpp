/*
 * Plays out the throw for the turn order, whose numbers are already drawn in OnCreate. Frames of
 * the popup's clip bring in the podiums, a tap starts the first throw, and from there the timers
 * in Update arm one another: throw, numbers, next throw or pause, places, exit. With two humans
 * the second throw waits for a tap of its own. OnFinishScreen hands the order to the board game
 * and opens the help. Podiums, dice and drawn numbers are matched by position, so all three lists
 * must stay in slot order.
 */
#include "games/party/gui/GuiPopupSetupOrder.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/BundleNames.h"
#include "games/party/board/PartyBoardGame.h"
#include "games/party/core/GameBundles.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiGame.h"
#include "games/party/gui/GuiPopupHelp.h"
#include "games/party/gui/Timers.h"
#include "games/party/gui/UiStage.h"
#include "games/party/screens/TurnOrder.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Quat.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr float kInFront = -300;
constexpr float kMessageTime = 2000;
// Milliseconds, run one after another: where no tap is needed in between, the next throw comes
// 1250 + 100 = 1350 after the last one.
constexpr float kNumbersDelay = 1250, kNextThrow = 100, kPause = 100, kPlaceEvery = 500, kCloseDelay = 1000;
// Numbered as Update passes them, currentFrame() + 1. Humans must come before bots, because
// AnnounceNext finds a player's podium by its position in m_listModels.
constexpr int kFrameHuman1 = 6, kFrameHuman2 = 10, kFrameBots = 14;
constexpr int kScreenSetupOrder = 2;
constexpr std::string_view kGoldDice = "Gold_dice_mat";

struct Place {
    const char* state;
    const char* text;
};
// By the entry of the sorted order being announced: the last is first place.
constexpr std::array<Place, 4> kPlaces{{{"UI_LastPlace", "STR_REP_PLACE_4TH"},
                                        {"UI_ThirdPlace", "STR_REP_PLACE_3RD"},
                                        {"UI_SecondPlace", "STR_REP_PLACE_2ND"},
                                        {"UI_FirstPlace", "STR_REP_PLACE_1ST"}}};

engine::Ref<engine::SceneObject> ChildNamed(const engine::SceneObject& parent, std::string_view name) {
    const engine::Ref<engine::Transform> child = parent.transform().Find(name);
    return child ? engine::Ref<engine::SceneObject>(child->object()) : nullptr;
}

// The control must exist, as the result of GetControl is not tested here; AddPodium checks before
// it calls. A control without a clip offers its own object instead.
engine::SceneObject& Holder(SScreen& screen, std::string_view control) {
    const engine::Ref<GuiControl> holder = screen.GetControl(control);
    return holder->clip() ? *holder->clip()->gameObject() : *holder->gameObject();
}

}  // namespace

void GuiPopupRollingDice::OnCreate() {
    SScreen::OnCreate();
    m_canvas->SetPosition(0, 0, kInFront);
}

void GuiPopupRollingDice::OnStopScreen() {
    SScreen::OnStopScreen();
    // The message time counts from the stop of the clip, not from the popup's creation.
    m_active = true;
}

void GuiPopupRollingDice::Update(float dt) {
    SScreen::Update(dt);
    if (!m_active || (m_time += dt) <= kMessageTime) return;
    m_active = false;
    m_time = 0;
    OnResumeScreen();
}

// Turns a thrown dice to its number. The slot is the number minus 1: a 4 arrives as 3 and keeps
// the identity rotation, while a 1 arrives as 0 and takes the default case.
void SetDiceLastRotation(engine::SceneObject& dice, int faceSlot) {
    const engine::Ref<engine::SceneObject> face = ChildNamed(dice, "special_dice");
    if (!face) return;
    const engine::Vec3 right{1, 0, 0}, up{0, 1, 0};
    engine::Quat rotation = engine::Quat::Identity;
    switch (faceSlot) {
        case 1: rotation = engine::Quat::AngleAxis(-90, up); break;
        case 2: rotation = engine::Quat::AngleAxis(180, up); break;
        case 3: break;
        case 4: rotation = engine::Quat::AngleAxis(90, up); break;
        case 5: rotation = engine::Quat::AngleAxis(90, right); break;
        default: rotation = engine::Quat::AngleAxis(-90, right) * engine::Quat::AngleAxis(180, up); break;
    }
    face->transform().SetRotation(rotation);
}

void DressDice(engine::SceneObject& dice, int character) {
    // The prefab nests two objects of the same name. The renderer is looked up on the inner one,
    // while SetDiceLastRotation turns the outer one and so carries the inner along.
    const engine::Ref<engine::SceneObject> outer = ChildNamed(dice, "special_dice");
    const engine::Ref<engine::SceneObject> faces = outer ? ChildNamed(*outer, "special_dice") : nullptr;
    const engine::Ref<engine::Renderer> renderer = faces ? faces->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer) return;
    std::vector<engine::Ref<engine::Material>> materials;
    if (const auto gold = AssetManager::Load<engine::Material>(QEL::BundleKinds::BOARD_COMMON_ASSETS, kGoldDice))
        materials.push_back(gold);
    if (const auto own = GameBundles::LoadCharacter<engine::Material>(Global::GetCharDiceMaterialName(character),
                                                                      Global::GetCharName(character)))
        materials.push_back(own);
    // A material that does not load is left out, and if neither loads the renderer keeps the ones
    // it has.
    if (!materials.empty()) renderer->sharedMaterials = std::move(materials);
}

// idPodium holds the character, not a position. idTurn is the slot from 1 to 4, and idIndex counts
// among the humans or among the bots, so the first bot beside two humans has index 1 and slot 3.
DiceTurnPodium::DiceTurnPodium(std::string clip, int index, int character, int slot, bool bot)
    : SScreen(std::move(clip)), isBot(bot), idTurn(slot), idIndex(index), idPodium(character), idControl(slot) {}

void DiceTurnPodium::OnCreate() {
    SScreen::OnCreate();
    if (isBot) {
        const bool oneHuman = Global::Shared().numHumans == 1;
        // For the bots that AppearBots makes, this comes out as the slot: beside one human 1, 2, 3
        // become 2, 3, 4, and beside two humans 1, 2 become 3, 4.
        idControl = idIndex == 3 ? 4 : idIndex + (oneHuman ? 1 : 2);
    }
    SetControlVisible("mcGuiTextP1", false);
    SetControlVisible("mcGuiTextP2", false);
    // Only the clips are made transparent. The controls themselves stay in use, since their
    // canvases carry the model and the dice.
    for (const char* control : {"mcGuiDice", "mcGuiCharacter"}) {
        if (ExistsControl(control) && GetControl(control)->clip()) GetControl(control)->clip()->SetAlpha(0);
    }
    if (ExistsControl("mcGuiCharacter")) {
        engine::SceneObject& stand = *GetControl("mcGuiCharacter")->canvas()->gameObject();
        m_goFx = UiStage::PlayEffect(AssetType::GAME_COMMON, "FxAppearP" + std::to_string(idControl), stand, {});
        m_goModel = UiStage::CreateModel(idPodium, stand, {0, -140, -150},
                                         150 * Global::GetCharScaleFactor(idPodium, kScreenSetupOrder), "UI_Selected");
    }
    // Even with false this sets the name text and the base clip; ThrowBatch later shows them.
    OnShowName(false);
    OnShowPlace(false, "");
}

void DiceTurnPodium::OnShowName(bool show) {
    for (const char* name : {"mcGuiTextName", "mcGuiTextName_s", "mcGuiBaseName"}) SetControlVisible(name, show);
    for (const char* name : {"mcGuiTextName", "mcGuiTextName_s"})
        SetControlText(name, "STR_REP_CHARACTER_NAME_" + std::to_string(idPodium));
    const int colour = isBot ? idControl : idTurn;
    // This switches a label on but never off, so OnCreate has to hide both first. A bot gets
    // neither.
    if (!isBot && show) {
        SetControlVisible("mcGuiTextP1", idTurn == 1);
        SetControlVisible("mcGuiTextP2", idTurn == 2);
    }
    if (ExistsControl("mcGuiBaseName"))
        GetControl("mcGuiBaseName")->SetClip("gui_common_support_title_p" + std::to_string(colour));
}

void DiceTurnPodium::OnShowPlace(bool show, std::string_view placeTextId) {
    SetControlVisible("mcGuiTextPlace", show);
    SetControlVisible("mcGuiTextPlace_s", show);
    // Hiding ends here, so the call in OnCreate plays no sound or effect.
    if (!show) return;
    SApplication::PlaySound(SoundDemo::HANDLE_SND_DIE_TURN);
    if (ExistsControl("mcFxTurn"))
        UiStage::PlayEffect(AssetType::GAME_COMMON, "guiFxGlowSmall", *GetControl("mcFxTurn")->canvas()->gameObject(),
                            {});
    for (const char* name : {"mcGuiTextPlace", "mcGuiTextPlace_s"}) SetControlText(name, placeTextId);
}

// Returns null when the control or the prefab is absent. The podium also keeps the object in its
// own member and destroys it in Free, so the caller must not.
engine::Ref<engine::SceneObject> DiceTurnPodium::CreateDice() {
    SApplication::PlaySound(SoundDemo::HANDLE_SND_DIE_ROLL);
    if (!ExistsControl("mcGuiDice")) return nullptr;
    dice = UiStage::PlayEffect(QEL::BundleKinds::BOARD_COMMON_ASSETS, "Dice_board_special_prefab",
                               *GetControl("mcGuiDice")->canvas()->gameObject(), {0, -100, -40});
    if (!dice) return nullptr;
    dice->transform().SetLocalScale(engine::Vec3{70, 70, 70});
    dice->transform().SetLocalEulerAngles({0, 90, 0});
    DressDice(*dice, idPodium);
    if (const engine::Ref<engine::SceneObject> face = ChildNamed(*dice, "special_dice")) {
        if (const auto animator = face->GetComponentInChildren<engine::Animator>()) animator->Play("Throw");
    }
    return dice;
}

void DiceTurnPodium::OnStateModel(std::string_view state) { UiStage::PlayState(m_goModel.Get(), state); }

void DiceTurnPodium::Free() {
    UiStage::DestroyModel(m_goModel);
    UiStage::DestroyModel(dice);
    SScreen::Free();
}

GuiPopupSetupOrder::GuiPopupSetupOrder(PartyBoard::PartyBoardGame& game)
    : MenuScreen("mcGuiPopupDiceTurn"), m_game(&game) {}

void GuiPopupSetupOrder::OnCreate() {
    SScreen::OnCreate();
    // Kept so that Free can switch this light back on; the UI light is swapped the opposite way at
    // both ends.
    m_light = engine::SceneObject::Find("Light");
    if (m_light) m_light->SetActive(false);
    if (Global::Shared().uiLight) Global::Shared().uiLight->SetActive(true);
    const TurnOrder drawn = TurnOrder::Draw();
    m_options = drawn.numbers;
    for (int player = 0; player < 4; ++player)
        m_orderInfo.push_back({player, m_options.at(static_cast<std::size_t>(player))});
    // Ascending, so the highest number ends up last and leads. Numbers 3, 6, 1, 4 for players 0 to
    // 3 sort to players 2, 0, 3, 1, and OnFinishScreen reads them backwards as 1, 3, 0, 2. Equal
    // numbers would land in no fixed order, as this sort is not stable.
    std::ranges::sort(m_orderInfo, {}, &OrderInfo::value);
    SetControlVisible("mcGuiBtnSinglePlayer1", false);
    SetControlVisible("mcGuiBtnSinglePlayer2", false);
}

// The place counts from 0: 1 gives entry 3 - 1 = 2, second place, and 3 gives entry 0, fourth
// place. A value outside 1 to 3 reads as first place.
std::string_view GuiPopupSetupOrder::GetOrderString(int place) {
    if (place < 1 || place > 3) return "STR_REP_PLACE_1ST";
    return kPlaces.at(static_cast<std::size_t>(3 - place)).text;
}

void GuiPopupSetupOrder::AddPodium(engine::Owned<DiceTurnPodium> podium, float x, float y) {
    if (ExistsControl("mcContentCharacters")) podium->SetParent(Holder(*this, "mcContentCharacters"));
    podium->SetPosition(x, y);
    m_listModels.push_back(std::move(podium));
}

void GuiPopupSetupOrder::OnCreatePlayer(int character, int slot) {
    const int humans = Global::Shared().numHumans;
    // A lone human stands at 0 + 0 - 400 = -400. Two humans stand at -400 and at -400 + 800 = 400,
    // so slot 1 has the same spot in both cases.
    const float x = -0.5f * 800 * static_cast<float>(humans - 1) + 800.f * static_cast<float>(slot - 1) -
                    (humans == 2 ? 0.f : 400.f);
    AddPodium(MakeScreen<DiceTurnPodium>("mcGuiPodiumDicePlayer", slot, character, slot, false), x, -40);
}

void GuiPopupSetupOrder::AppearBots() {
    const int humans = Global::Shared().numHumans;
    // Beside one human the three bots stand at 120 - 240 = -120, then 120 and 360; beside two
    // humans the two bots stand at -120 and 120.
    const float b = humans == 1 ? 2 : 1;
    const float o = humans == 1 ? 120 : 0;
    for (int bot = 0; humans + bot < 4; ++bot) {
        const int slot = humans + bot + 1;
        const int character = Global::Shared().avatar.at(static_cast<std::size_t>(humans + bot));
        AddPodium(MakeScreen<DiceTurnPodium>("mcGuiPodiumDiceBot", bot + 1, character, slot, true),
                  o - 0.5f * 240 * b + 240.f * static_cast<float>(bot), 0);
    }
    // The first tap opens only once the podiums are in, because ThrowBatch looks them up by slot.
    m_enableTap1 = true;
    SetControlVisible("mcGuiBtnSinglePlayer1", true);
}

void GuiPopupSetupOrder::OnFrame(int frame) {
    const auto& avatar = Global::Shared().avatar;
    if (frame == kFrameHuman1) OnCreatePlayer(avatar[0], 1);
    if (frame == kFrameHuman2 && Global::Shared().numHumans == 2) OnCreatePlayer(avatar[1], 2);
    if (frame == kFrameBots) AppearBots();
}

void GuiPopupSetupOrder::ThrowBatch() {
    const bool oneHuman = Global::Shared().numHumans == 1;
    // The batches add up to four dice: 1 and 3 with one human, 1, 1 and 2 with two, so each human
    // throws alone and the bots throw together.
    const int batch = m_indexDiceReady == 0 ? 1 : m_indexDiceReady == 1 ? (oneHuman ? 3 : 1) : 2;
    const int first = static_cast<int>(m_dices.size()) + 1;
    for (int slot = first; slot < first + batch; ++slot) {
        for (const engine::Owned<DiceTurnPodium>& podium : m_listModels) {
            if (podium->idTurn != slot) continue;
            // A null is stored as well, because RevealNumbers takes entry j of m_dices as slot j +
            // 1 and gives it number j.
            m_dices.push_back(podium->CreateDice());
            podium->OnShowName(true);
            break;
        }
    }
    m_timerToFx = kNumbersDelay;
    ++m_indexDiceReady;
}

void GuiPopupSetupOrder::RevealNumbers() {
    // Runs over the dice thrown so far, so those of earlier batches simply get the same rotation
    // again.
    for (std::size_t j = 0; j < m_dices.size(); ++j) {
        const int number = m_options.at(j);
        if (m_dices[j]) SetDiceLastRotation(*m_dices[j], number >= 1 && number <= 6 ? number - 1 : 0);
    }
    SApplication::PlaySound(SoundDemo::HANDLE_SND_DIE_NUMBER);
    // All four thrown leads to the places. With two humans a single dice means the second human is
    // next and has to tap; otherwise the bots are next and throw without one.
    if (m_dices.size() >= 4) {
        m_timerPause = kPause;
    } else if (Global::Shared().numHumans == 1 || m_dices.size() != 1) {
        m_timerDice = kNextThrow;
    } else {
        m_enableTap2 = true;
        SetControlVisible("mcGuiBtnSinglePlayer2", true);
    }
}

// Announces one entry of the sorted order and steps the counter down. The same index picks the
// place, so entry 0, the lowest number, is announced last and as fourth. A player without a podium
// is passed over, but the chain still goes on.
void GuiPopupSetupOrder::AnnounceNext() {
    const OrderInfo& entry = m_orderInfo.at(static_cast<std::size_t>(m_orderCounter));
    const Place& place = kPlaces.at(static_cast<std::size_t>(m_orderCounter));
    if (static_cast<std::size_t>(entry.player) < m_listModels.size()) {
        DiceTurnPodium& podium = *m_listModels.at(static_cast<std::size_t>(entry.player));
        podium.OnStateModel(place.state);
        podium.OnShowPlace(true, place.text);
    }
    if (--m_orderCounter >= 0) {
        m_timerOrder = kPlaceEvery;
    } else {
        // The counter is now -1, and at() would throw on it, so the order timer must not be armed
        // again.
        m_timerOrder = 0;
        m_timer = kCloseDelay;
    }
}

void GuiPopupSetupOrder::Update(float dt) {
    SScreen::Update(dt);
    if (m_clip && m_clip->currentFrame() + 1 != lastClipFrame) {
        const int now = m_clip->currentFrame() + 1;
        // Walks through each frame passed since the last update. A slow update that jumps from 5
        // to 11 still handles 6 and 10, and no podium is missed.
        for (int frame = lastClipFrame + 1; frame <= now; ++frame) OnFrame(frame);
        lastClipFrame = now;
    }
    // The podiums are held in this popup's own list, so it updates them here and frees them in
    // Free.
    for (const engine::Owned<DiceTurnPodium>& podium : m_listModels) podium->Update(dt);
    // The checks follow the order of the chain, so a timer armed by one line can be handed to the
    // next within the same update. A further throw armed by RevealNumbers waits for the next
    // update.
    if (RunsOut(m_timerDice, dt)) ThrowBatch();
    if (RunsOut(m_timerToFx, dt)) RevealNumbers();
    if (RunsOut(m_timerPause, dt)) m_timerOrder = kPlaceEvery;
    if (RunsOut(m_timerOrder, dt)) AnnounceNext();
    if (RunsOut(m_timer, dt)) OnResumeScreen();
}

std::optional<int> GuiPopupSetupOrder::PressSound(const std::string& /*controlName*/) const {
    return SoundDemo::HANDLE_SND_DIE_CLICK;
}

void GuiPopupSetupOrder::OnPress(const std::string& name) {
    // The exchange closes the tap as it is taken, so a second press cannot restart the wait or set
    // off an extra batch.
    if (name == "mcGuiBtnSinglePlayer1" && std::exchange(m_enableTap1, false)) m_timerDice = kNextThrow;
    if (name == "mcGuiBtnSinglePlayer2" && std::exchange(m_enableTap2, false)) m_timerDice = kNextThrow;
    SetControlVisible(name, false);
}

void GuiPopupSetupOrder::OnFinishScreen() {
    SScreen::OnFinishScreen();
    std::vector<int> order;
    for (int entry = 3; entry >= 0; --entry) order.push_back(m_orderInfo.at(static_cast<std::size_t>(entry)).player);
    // The order goes only to the board game this popup was opened for, and only while that is
    // still the current one.
    if (PartyBoard::PartyBoardGame::game() == m_game && m_game) m_game->OnSetupOrderDone(order);
    // Copied before DropPopup; from here on no member of this popup is used.
    const engine::Ref<SScreen> parent = parentScreen;
    if (parent) parent->DropPopup();
    if (const engine::Ref<GuiGame> screen = GuiGame::instance()) {
        // The game is paused before the help opens over it.
        screen->SetPausedGame(true);
        screen->AddPopup(MakeScreen<GuiPopupHelp>("mcGuiPopupHelp"));
    }
}

void GuiPopupSetupOrder::Free() {
    if (m_light) m_light->SetActive(true);
    if (Global::Shared().uiLight) Global::Shared().uiLight->SetActive(false);
    // Each podium destroys its model and dice in its own Free, so the references in m_dices are
    // dropped right after.
    for (engine::Owned<DiceTurnPodium>& podium : m_listModels) podium->Free();
    m_listModels.clear();
    m_dices.clear();
    m_game = nullptr;
    SScreen::Free();
}

}  // namespace QEL::Gui
