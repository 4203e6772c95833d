/*
 * Turns presses in the hub into changes of puck and door, and double taps on the door into moves
 * of the camera rig. LobbyController casts a ray from a press, and the name of what it hits
 * decides: a slot becomes a step of -1 or +1 for PuckController, the carousel, or a flip of
 * PuckHandler, the toggle of two pucks. PuckSlot's event reaches the same two through
 * PuckSlotController. Both move HubDoors along with their pucks. Saved cookies decide how many
 * pucks there are, whether they show, and where the guiding sparkles go.
 */
#include "games/portals/lobby/Pucks.h"

#include "container/Debug.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/guide/Wendle.h"
#include "games/portals/hub/HubDoors.h"
#include "games/portals/rig/CameraRig.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ScreenSpace.h"

namespace Portals {

using namespace engine;

namespace {
constexpr float kCoolDownSeconds = 2;
constexpr float kPopSeconds = 0.35f;
constexpr float kDoubleTapWindow = 0.5f;
constexpr std::string_view kLeftSlot = "LEFT_SLOT";
constexpr std::string_view kRightSlot = "RIGHT_SLOT";
constexpr std::string_view kDoor = "DOOR";
constexpr std::string_view kRig = "NoAR Camera Rig";

void PopIn(SceneObject& puck) {
    puck.SetActive(true);
    const Vec3 scale = puck.transform().localScale();
    Tween::Scale(puck.transform(), scale, kPopSeconds).From(Value(Vec3::Zero)).SetEase(Ease::OutBack);
}

/// The step that a slot of that name gives the carousel: left −1, right +1, anything else 0.
int StepOf(std::string_view slot) {
    if (slot == kLeftSlot) return -1;
    return slot == kRightSlot ? 1 : 0;
}

template <class T>
Ref<T> OnObjectNamed(std::string_view name) {
    const Ref<SceneObject> found = SceneObject::Find(name);
    return found ? found->GetComponent<T>() : nullptr;
}

/// The renderer that carries a puck's three materials: below its body, the first child's first child.
Ref<Renderer> PuckMesh(const SceneObject& puck) {
    const Transform& top = puck.transform();
    if (top.ChildCount() < 1 || top.Child(0).ChildCount() < 1 || top.Child(0).Child(0).ChildCount() < 1) return nullptr;
    return top.Child(0).Child(0).Child(0).object().GetComponent<Renderer>();
}
}  // namespace

void PuckSlot::Describe(Type<PuckSlot>& type) {
    type.Field("OnActivateComplete", &PuckSlot::OnActivateComplete).Method("Activate", &PuckSlot::Activate);
}

void PuckSlot::Activate() {
    // For two seconds after a press, further ones are dropped, so that a quick repeat does not
    // step the pucks twice.
    if (wasActivated) return;
    OnActivateComplete.Raise(*this);
    StartRoutine(CoolDown(), "CoolDown");
}

Routine PuckSlot::CoolDown() {
    wasActivated = true;
    co_await Seconds(kCoolDownSeconds);
    wasActivated = false;
}

void PuckHandler::Describe(Type<PuckHandler>& type) {
    type.Field("hubDoors", &PuckHandler::hubDoors)
        .Field("puckSlotCollider", &PuckHandler::puckSlotCollider)
        .Field("trophyRoomPuck", &PuckHandler::trophyRoomPuck)
        .Field("world1Puck", &PuckHandler::world1Puck)
        .Field("isTrophyRoom", &PuckHandler::isTrophyRoom)
        .Method("DisableAllPucks", &PuckHandler::DisableAllPucks)
        .Method("HideAllPucks", &PuckHandler::HideAllPucks)
        .Method("ShowTrophyRoomPuck", &PuckHandler::ShowTrophyRoomPuck)
        .Method("ShowWorld1Puck", &PuckHandler::ShowWorld1Puck)
        .Method("EnablePuckInteraction", &PuckHandler::EnablePuckInteraction)
        .Method("PressPuck", &PuckHandler::PressPuck);
}

void PuckHandler::OnStart() {
    // With justWorld1 set, neither puck shows and the slot takes no press. Otherwise both are
    // hidden before one pops in, whatever state the scene left them in.
    if (Progress().cookies.justWorld1) {
        DisableAllPucks();
        return;
    }
    HideAllPucks();
    ShowTrophyRoomPuck();
}

void PuckHandler::DisableAllPucks() {
    // Hiding the pucks does not stop the slot from taking presses, so its collider goes off as
    // well. EnablePuckInteraction turns the collider back on but shows no puck.
    if (puckSlotCollider) puckSlotCollider->SetEnabled(false);
    HideAllPucks();
}

void PuckHandler::HideAllPucks() {
    SetActive(trophyRoomPuck, false);
    SetActive(world1Puck, false);
}

void PuckHandler::ShowTrophyRoomPuck() {
    if (trophyRoomPuck) PopIn(*trophyRoomPuck);
}

void PuckHandler::ShowWorld1Puck() {
    if (world1Puck) PopIn(*world1Puck);
}

void PuckHandler::EnablePuckInteraction() {
    if (puckSlotCollider) puckSlotCollider->SetEnabled(true);
}

void PuckHandler::PressPuck() {
    HideAllPucks();
    isTrophyRoom = !isTrophyRoom;
    // The flag has been flipped already, so this shows the puck of the new state: a press with
    // isTrophyRoom true makes it false and brings up world1Puck. The doors step right on either
    // press.
    isTrophyRoom ? ShowTrophyRoomPuck() : ShowWorld1Puck();
    if (hubDoors) hubDoors->RightArrow();
    AudioManager::Instance().PlaySFX("sfx-button-press-3");
}

void PuckSlotController::Describe(Type<PuckSlotController>& type) {
    type.Method("InitPuckSlowController", &PuckSlotController::InitPuckSlowController)
        .Method("OnActivateComplete", &PuckSlotController::OnActivateComplete);
}

void PuckSlotController::InitPuckSlowController() {
    puckHandler = OnObjectNamed<PuckHandler>("Pucks");
    puckController = OnObjectNamed<PuckController>("Pucks");
    // The toggle has only its right slot to answer.
    for (const std::string_view name : {kLeftSlot, kRightSlot}) {
        if (!puckController && name == kLeftSlot) continue;
        if (const Ref<PuckSlot> slot = OnObjectNamed<PuckSlot>(name)) {
            slot->OnActivateComplete.Add(this, &PuckSlotController::OnActivateComplete);
        }
    }
}

void PuckSlotController::OnActivateComplete(PuckSlot& puckSlot) {
    const int step = StepOf(puckSlot.name());
    // The carousel goes first where both components exist. The toggle answers only +1, and a slot
    // of another name gives 0 and does nothing.
    if (puckController) {
        if (step != 0) puckController->ChangePucks(step);
    } else if (step == 1 && puckHandler) {
        puckHandler->PressPuck();
    }
}

void PuckController::Describe(Type<PuckController>& type) {
    type.Field("hubDoors", &PuckController::hubDoors)
        .Field("leftSlot", &PuckController::leftSlot)
        .Field("rightSlot", &PuckController::rightSlot)
        .Field("leftParticleFX", &PuckController::leftParticleFX)
        .Field("rightParticleFX", &PuckController::rightParticleFX)
        .Field("offLogoMat", &PuckController::offLogoMat)
        .Field("onLogoMat", &PuckController::onLogoMat)
        .Field("puckGeoOffMat", &PuckController::puckGeoOffMat)
        .Field("puckLst", &PuckController::puckLst)
        .Method("ChangePucks", &PuckController::ChangePucks)
        .Method("CycleDoors", &PuckController::CycleDoors)
        .Method("ResetPuckLst", &PuckController::ResetPuckLst)
        .Method("HideAllPucks", &PuckController::HideAllPucks);
    // Editions name these after their first world.
    for (const std::string_view world : {"Vantorel", "Larkspire"}) {
        // Each function is registered once per name, so TrophyRoomAndVantorel and
        // TrophyRoomAndLarkspire reach the same member. Renaming the member does not change the
        // names that editions use.
        const std::string name(world);
        type.Method("TrophyRoomAnd" + name, &PuckController::TrophyRoomAndVantorel)
            .Method("SetTrophyRoomAnd" + name + "FromHubDoors", &PuckController::SetTrophyRoomAndVantorelFromHubDoors)
            .Method("Just" + name, &PuckController::JustVantorel)
            .Method("Hide" + name + "Puck", &PuckController::HideVantorelPuck)
            .Method("Show" + name + "Puck", &PuckController::ShowVantorelPuck);
    }
}

void PuckController::OnStart() {
    // The full list is copied before TrophyRoomAndVantorel can shorten puckLst, because that
    // method and ResetPuckLst both build from the copy.
    masterPuckLst.insert(masterPuckLst.end(), puckLst.begin(), puckLst.end());
    const Cookies& cookies = Progress().cookies;
    if (cookies.puckLstLimited && !cookies.justWorld1) TrophyRoomAndVantorel();
    HideAllPucks();
    PopulatePuckMats();
    ChangePucks(1);
    // This comes last because ChangePucks has just shown pucks, which JustVantorel hides again.
    if (Progress().cookies.justWorld1) JustVantorel();
}

Ref<SceneObject> PuckController::Puck(int at) const {
    return at >= 0 && at < static_cast<int>(puckLst.size()) ? puckLst.at(static_cast<std::size_t>(at)) : nullptr;
}

Ref<SceneObject> PuckController::Body(int at) const {
    const Ref<SceneObject> puck = Puck(at);
    return puck && puck->transform().ChildCount() > 0 ? Ref<SceneObject>(puck->transform().Child(0).object()) : nullptr;
}

void PuckController::SetSlotColliders(bool enabled) const {
    for (const Ref<SceneObject>& slot : {leftSlot, rightSlot}) {
        if (!slot) continue;
        if (const Ref<Collider> collider = slot->GetComponent<Collider>()) collider->SetEnabled(enabled);
    }
}

void PuckController::CycleDoors(int direction) {
    if (!hubDoors) return;
    if (direction == -1) {
        hubDoors->LeftArrow();
        AudioManager::Instance().PlaySFX("sfx-button-press-2");
    } else if (direction == 1) {
        hubDoors->RightArrow();
        AudioManager::Instance().PlaySFX("sfx-button-press-3");
    }
}

int PuckController::UpdateIndex(int direction) const {
    const int count = static_cast<int>(puckLst.size());
    const int next = index + direction;
    // Wraps at both ends: with four pucks, 0 - 1 gives 3 and 3 + 1 gives 0. An empty list can give
    // -1, for which Puck returns an empty reference.
    if (next < 0) return count - 1;
    return next > count - 1 ? 0 : next;
}

PuckController::PuckIndexes PuckController::UpdatePuckIndexes(int direction) {
    if (direction != 1 && direction != -1) return puckIndexes;
    const int count = static_cast<int>(puckLst.size());
    const auto wrap = [count](int at) { return at < 0 ? count - 1 : (at >= count ? 0 : at); };
    // These are the neighbours of `index`, so the index must be up to date first. With four pucks
    // and index 0 the pair is 3 and 1. Any direction but -1 and 1 has returned above with the pair
    // of an earlier step.
    puckIndexes = {wrap(index - 1), wrap(index + 1)};
    return puckIndexes;
}

void PuckController::ChangePucks(int direction) {
    const auto colliderOff = [](const Ref<SceneObject>& slot) {
        const Ref<Collider> collider = slot ? slot->GetComponent<Collider>() : nullptr;
        return collider && !collider->enabled();
    };
    // An end of the shortened list leaves a slot's collider off and the current puck's body
    // hidden. A step the other way undoes both here, before `index` moves, since EnablePuck works
    // on the puck that `index` still names.
    if (direction != lastDir && (colliderOff(leftSlot) || colliderOff(rightSlot))) {
        SetSlotColliders(true);
        EnablePuck();
    }
    // Both go dark here because Guide, called at the end, turns sparkles on but not off.
    SetActive(leftParticleFX, false);
    SetActive(rightParticleFX, false);
    CycleDoors(direction);
    HideAllPucks();
    index = UpdateIndex(direction);
    const int count = static_cast<int>(puckLst.size());
    int left = 0;
    int right = 0;
    // The limited list has ends instead of neighbours that wrap. With two pucks, a step of +1 from
    // index 0 makes index 1 and left 0; right would be 2, so the right slot stops taking presses,
    // puck 1 loses its body, and right falls back to 1.
    if (Progress().cookies.puckLstLimited) {
        left = index - 1;
        if (left < 0) {
            index = 0;
            if (const Ref<Collider> collider = leftSlot ? leftSlot->GetComponent<Collider>() : nullptr) {
                collider->SetEnabled(false);
            }
            DisablePuck();
            left = 0;
        }
        right = index + 1;
        if (right > count - 1) {
            index = count - 1;
            if (const Ref<Collider> collider = rightSlot ? rightSlot->GetComponent<Collider>() : nullptr) {
                collider->SetEnabled(false);
            }
            DisablePuck();
            right = count - 1;
        }
    } else {
        // Here the puck at `index` stays hidden and its neighbours fill the slots: with four pucks
        // and index 1, these are 0 and 2.
        const PuckIndexes pair = UpdatePuckIndexes(direction);
        left = pair.leftIndex;
        right = pair.rightIndex;
    }
    const Ref<SceneObject> leftPuck = Puck(left);
    const Ref<SceneObject> rightPuck = Puck(right);
    SetActive(leftPuck, true);
    SetActive(rightPuck, true);
    if (direction == 1 && rightPuck) PopIn(*rightPuck);
    if (direction == -1 && leftPuck) PopIn(*leftPuck);
    if (leftPuck && leftSlot) leftPuck->transform().SetPosition(leftSlot->transform().position());
    if (rightPuck && rightSlot) rightPuck->transform().SetPosition(rightSlot->transform().position());
    lastDir = direction;
    Guide();
}

// Sparkles by the slot that leads on, while the onboarding needs them.
void PuckController::Guide() const {
    if (!hubDoors) return;
    const int door = hubDoors->GetDoorIndex();
    const Cookies& cookies = Progress().cookies;
    // Outside the onboarding, until enteredOceanWorld is set, doors 0 and 1 light the right slot
    // and 3 the left, with nothing at 2. During it, 1 lights the left and 2 and 3 the right, with
    // nothing at 0, unless justWorld1 is set. The door index is the one after CycleDoors has
    // stepped.
    if (!cookies.onBoarding && !cookies.enteredOceanWorld) {
        if (door == 0 || door == 1) SetActive(rightParticleFX, true);
        if (door == 3) SetActive(leftParticleFX, true);
    } else if (cookies.onBoarding && !cookies.justWorld1) {
        if (door == 1) SetActive(leftParticleFX, true);
        if (door == 2 || door == 3) SetActive(rightParticleFX, true);
    }
}

void PuckController::TrophyRoomAndVantorel() {
    constexpr std::size_t kLimitedPucks = 2;
    // Takes the first two of the full list, whatever puckLst holds now, so a repeated call gives
    // the same result. The min keeps the range inside a list of fewer than two.
    puckLst.assign(masterPuckLst.begin(), masterPuckLst.begin() + std::min(kLimitedPucks, masterPuckLst.size()));
    SetActive(rightSlot, false);
}

void PuckController::SetTrophyRoomAndVantorelFromHubDoors() {
    TrophyRoomAndVantorel();
    HideAllPucks();
    PopulatePuckMats();
    SetActive(Puck(0), true);
    if (const Ref<Collider> collider = leftSlot ? leftSlot->GetComponent<Collider>() : nullptr)
        collider->SetEnabled(true);
}

void PuckController::ResetPuckLst() {
    // Undoes both TrophyRoomAndVantorel, which shortens the list and hides the right slot, and
    // JustVantorel, which turns the colliders off. `index` stays as it was; pucks 0 and 2, shown
    // below, are the neighbours of index 1.
    puckLst = masterPuckLst;
    PopulatePuckMats();
    SetActive(leftSlot, true);
    SetActive(rightSlot, true);
    SetSlotColliders(true);
    SetActive(Puck(0), true);
    if (CurrentEdition().pucksComeBackBesideFirstWorld) SetActive(Puck(2), true);
}

void PuckController::JustVantorel() {
    SetSlotColliders(false);
    HideAllPucks();
}

void PuckController::HideAllPucks() {
    for (const Ref<SceneObject>& puck : puckLst) SetActive(puck, false);
}

void PuckController::PopulatePuckMats() {
    for (const Ref<SceneObject>& puck : puckLst) {
        const Ref<Renderer> mesh = puck ? PuckMesh(*puck) : nullptr;
        if (!mesh) continue;
        const std::vector<Ref<Material>>& materials = mesh->materials();
        // Entries 0, 1 and 2 are read below and the three lists grow together, so a mesh with
        // fewer materials adds to none of them.
        if (materials.size() < 3) continue;
        puckGeoOnMats.push_back(materials[0]);
        puckAlbedoMats.push_back(materials[1]);
        puckLogoOnMats.push_back(materials[2]);
    }
}

void PuckController::EnablePuck() {
    SetActive(Body(index), true);
    const Ref<SceneObject> puck = Puck(index);
    const Ref<Renderer> mesh = puck ? PuckMesh(*puck) : nullptr;
    const auto at = static_cast<std::size_t>(index);
    // All three lists are checked before the mesh is touched, so the puck gets a full set or keeps
    // what it wears.
    if (!mesh || at >= puckGeoOnMats.size() || at >= puckAlbedoMats.size() || at >= puckLogoOnMats.size()) return;
    mesh->sharedMaterials = {puckGeoOnMats[at], puckAlbedoMats[at], puckLogoOnMats[at]};
}

// Hides the body and leaves the puck object alone, because ChangePucks activates the puck straight
// afterwards; a child that was switched off itself stays hidden through that.
void PuckController::DisablePuck() { SetActive(Body(index), false); }

void LobbyController::Describe(Type<LobbyController>& type) {
    type.Field("puckController", &LobbyController::puckController)
        .Field("puckHandler", &LobbyController::puckHandler)
        .Field("uiTapArea", &LobbyController::uiTapArea)
        .Field("lobbyLayerMask", &LobbyController::lobbyLayerMask)
        .Method("RaycastFromUIToWorld",
                [](LobbyController& lobby, Vec2 at) { lobby.RaycastFromUIToWorld(at.x, at.y); });
}

void LobbyController::OnStart() {
    cam = Camera::Main();
    if (const Ref<WendleController> wendle = OnObjectNamed<WendleController>("WendleController")) {
        wendle->InitWendleController();
    }
    if (const Ref<PuckSlotController> slots = OnObjectNamed<PuckSlotController>("PuckSlotController")) {
        slots->InitPuckSlowController();
    }
    doubleTapHandler = OnObjectNamed<DoubleTapHandler>("DoubleTap");
}

void LobbyController::OnPointerDown(const PointerEvent& event) {
    if (!uiTapArea) return;
    const RectTransform& area = uiTapArea->rect();
    const auto local = ScreenSpace::ToLocal(area.transform(), event.position, ScreenSpace::CameraOf(area.object()));
    if (!local) return;
    const Rect box = area.rect();
    // The press becomes a fraction of the tap area, measured from the box's own corner: in an area
    // 400 wide that starts at -200, a press at 100 gives 300 / 400 = 0.75. A press before the edge
    // counts as 0.
    const float u = std::max(0.f, (local->x - box.x) / box.width);
    const float v = std::max(0.f, (local->y - box.y) / box.height);
    RaycastFromUIToWorld(u, v);
}

void LobbyController::RaycastFromUIToWorld(float x, float y) {
    if (!cam) cam = Camera::Main();
    if (!cam) return;
    // The fraction is stretched over the camera's pixels, which need not match the tap area's
    // size: 0.75 of 1920 is 1440.
    const Vec2 pixels = cam->pixelRect().size();
    const auto hit = Physics::Raycast(cam->ScreenPointToRay({x * pixels.x, y * pixels.y}), Math::kInfinity,
                                      {.layers = lobbyLayerMask});
    if (!hit) return;
    const std::string& name = hit->collider->object().name();
    // This goes straight to the carousel or the toggle, so PuckSlot's cool-down plays no part
    // here. Without a carousel, the left slot has no answer.
    if (const int step = StepOf(name); step != 0 && puckController) {
        puckController->ChangePucks(step);
    } else if (step == 1 && puckHandler) {
        puckHandler->PressPuck();
        if (CurrentEdition().logsPuckClicks) Debug::Log("clicking puck");
    }
    const Ref<GameManager> manager = GameManager::Instance();
    if ((manager && manager->isAR) || name != kDoor) return;
    // The first tap opens the window and the second acts. The count runs on until OnUpdate closes
    // the window, so a third quick tap makes 3 and starts nothing.
    if (++doorTaps == 1) windowOpenedFrame = Time::Frame();
    if (doorTaps == 2) DoubleTapDoor();
}

void LobbyController::DoubleTapDoor() {
    const Ref<SceneObject> rig = SceneObject::Find(kRig);
    const Ref<CameraDolly> dolly = rig ? rig->GetComponent<CameraDolly>() : nullptr;
    const Edition& edition = CurrentEdition();
    if (doubleTapHandler) {
        if (edition.doubleTapEndsHint) doubleTapHandler->doDoubleTap = true;
        doubleTapHandler->HideDoubleTap();
    }
    if (edition.doubleTapEndsHint) Debug::Log("double tap?");
    // Saved before the dolly is tested, so the tap is remembered even when there is no rig to
    // move. It also has to be set before inLobby turns false, or BringBackAChildWhoWalkedOut would
    // fetch the rig back.
    Progress().cookies.tappedDoorOnce = true;
    SaveProgress();
    if (!dolly) return;
    if (inLobby) {
        const bool trophyRoom = puckHandler && puckHandler->isTrophyRoom;
        dolly->SetCameraTargetZ(trophyRoom ? edition.trophyRoomDollyDepth : edition.worldDollyDepth, false);
        inLobby = false;
    } else {
        BackBeforeTheDoor(*dolly);
    }
}

// The rig glides back to the hub's place before the door and turns to face it there.
void LobbyController::BackBeforeTheDoor(CameraDolly& dolly) {
    dolly.SetCameraTargetZ(kLobbyDollyDepth, true);
    inLobby = true;
}

// Leaving the first world unfinished takes the look and the walk away until the door is double-tapped again. A child
// who walked out through the doorway stands past it with the door behind them, unable to turn to it, so they are
// carried back before it, as a double tap would have carried them.
void LobbyController::BringBackAChildWhoWalkedOut() {
    if (inLobby) return;
    // The hub can stand a frame without its manager, as the game leaves it.
    const Ref<GameManager> manager = GameManager::Instance();
    // A double tap sets tappedDoorOnce, so a child who went in that way is left alone until the
    // cookie is cleared.
    if (!manager || !manager->playerProgress || manager->playerProgress->data.cookies.tappedDoorOnce || manager->isAR)
        return;
    const Ref<SceneObject> rig = SceneObject::Find(kRig);
    const Ref<CameraDolly> dolly = rig ? rig->GetComponent<CameraDolly>() : nullptr;
    // A move already under way is not interrupted; the check comes round again with the next
    // update.
    if (!dolly || dolly->isMoving) return;
    BackBeforeTheDoor(*dolly);
}

// A tap is heard in the frame after it happened, so the length of the frame that hears the first tap passed before it:
// the window opens with the tap and counts the frames after it. The engine sees each lift and press of a finger in a
// frame of its own, so on a phone that draws slowly a quick second tap comes several frames after the first.
void LobbyController::OnUpdate() {
    BringBackAChildWhoWalkedOut();
    if (doorTaps < 1 || Time::Frame() == windowOpenedFrame) return;
    // From a full window of 0.5 and with frames of 0.1 s, a tap in frame 10 leaves 0.4 after frame
    // 11 and the window closes around frame 15. Count and time are then reset together, ready for
    // the next first tap.
    if ((doorTapCooldown -= Time::Delta()) > 0) return;
    doorTaps = 0;
    doorTapCooldown = kDoubleTapWindow;
}

}  // namespace Portals
