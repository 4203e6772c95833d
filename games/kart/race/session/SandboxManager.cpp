/*
 * Runs a developers' panel that feeds settings into a race and tunes the child's kart while it
 * drives. OnStart fills the lists, picks defaults and hooks the number fields to the Update
 * methods; OnUpdate then watches for a race appearing or ending and switches the tuning widgets
 * through EnableTuning. An edit flows from a widget through an Update method to the kart and back
 * to the field and slider, while EnableTuning loads the opposite way, from kart to widgets. The
 * getters read the widgets on the spot, so the widgets themselves hold the settings.
 */
#include "games/kart/race/session/SandboxManager.h"

#include <fmt/format.h>

#include "frameworks/common/TextLabels.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/data/DataVehicle.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/world/powerups/Powerup.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/core/Strings.h"
#include "platform/core/Type.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Pointers.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Zipwick {
namespace {

// An index into the difficulty list, counted from 0; OnStart selects it as the panel's default.
constexpr int kHardest = 2;

/// A number field and its slider, which show one value.
void Show(const engine::Ref<engine::InputField>& field, const engine::Ref<engine::Slider>& slider, float value,
          std::string text) {
    // Set without notifying, because the slider's own change event would otherwise call the Update
    // method that is already running.
    if (slider) slider->SetValueWithoutNotify(value);
    ::Common::SetText(field, std::move(text));
}

/// The same for a value read from the race, which the field's rounded text must not write back.
void Load(const engine::Ref<engine::InputField>& field, const engine::Ref<engine::Slider>& slider, float value,
          std::string text) {
    if (slider) slider->SetValueWithoutNotify(value);
    // With a notification, a kart's accel of 1.237 would show as "1.24", the listener from OnStart
    // would parse that, and the kart would be left with 1.24 merely because the panel displayed
    // it.
    if (field) field->SetTextWithoutNotify(std::move(text));
}

void Fill(const engine::Ref<engine::Dropdown>& list, std::vector<std::string> options) {
    if (list) list->options = std::move(options);
}

/// The child's kart of the running race, or none.
Vehicle* PlayersKart() {
    // Looked up afresh on each call and not kept, since the race owns its karts and the panel
    // outlasts races; a stored pointer would dangle once the race is gone.
    const auto race = RailsGame::instance();
    const auto player = race ? race->Player() : nullptr;
    return player.Get();
}

// Without this the button just pressed would stay selected after its work is done.
void ClearFocus() { engine::Pointers::SetSelected(nullptr); }

}  // namespace

// Binds members to the panel by these strings, so a string has to stay as it is even when its
// member is renamed. sidePanel is not among them because OnCreate finds it by name.
void SandboxManager::Describe(engine::Type<SandboxManager>& type) {
    type.Field("cmbTrack", &SandboxManager::cmbTrack)
        .Field("cmbMode", &SandboxManager::cmbMode)
        .Field("cmbRacer", &SandboxManager::cmbRacer)
        .Field("cmbDifficulty", &SandboxManager::cmbDifficulty)
        .Field("inumCpuCount", &SandboxManager::inumCpuCount)
        .Field("chkSkipIntro", &SandboxManager::chkSkipIntro)
        .Field("chkSkipTutorials", &SandboxManager::chkSkipTutorials)
        .Field("chkFakeNotch", &SandboxManager::chkFakeNotch)
        .Field("cmbPowerup", &SandboxManager::cmbPowerup)
        .Field("inumAccel", &SandboxManager::inumAccel)
        .Field("sldAccel", &SandboxManager::sldAccel)
        .Field("inumSpeed", &SandboxManager::inumSpeed)
        .Field("sldSpeed", &SandboxManager::sldSpeed)
        .Field("inumHandling", &SandboxManager::inumHandling)
        .Field("sldHandling", &SandboxManager::sldHandling)
        .Field("inumDurability", &SandboxManager::inumDurability)
        .Field("sldDurability", &SandboxManager::sldDurability)
        .Field("inumCurvePush", &SandboxManager::inumCurvePush)
        .Field("sldCurvePush", &SandboxManager::sldCurvePush)
        .Method("OnPressStart", &SandboxManager::OnPressStart)
        .Method("OnPressHide", &SandboxManager::OnPressHide)
        .Method("OnPressPowerup", &SandboxManager::OnPressPowerup)
        .Method("UpdateAccel", &SandboxManager::UpdateAccel)
        .Method("UpdateSpeed", &SandboxManager::UpdateSpeed)
        .Method("UpdateHandling", &SandboxManager::UpdateHandling)
        .Method("UpdateDurability", &SandboxManager::UpdateDurability)
        .Method("UpdateCurvePush", &SandboxManager::UpdateCurvePush)
        .Method("OnFakeNotch", &SandboxManager::OnFakeNotch)
        .Method("OnSpecialHide", &SandboxManager::OnSpecialHide);
}

void SandboxManager::OnCreate() {
    // A second panel stops here with no side panel set, leaving the first as the single instance.
    if (!KeepIfFirst()) return;
    sidePanel = object().FindChild("InnerSidePanel");
}

// The lists must be filled before a choice is made in them: RacerId searches the options of
// cmbRacer and would find nothing in an unfilled list.
void SandboxManager::OnStart() {
    std::vector<std::string> powerups(kPowerupNames.begin(), kPowerupNames.end());
    Fill(cmbPowerup, std::move(powerups));
    if (Settings::instance()) {
        Fill(cmbTrack, Settings::data().GetTrackIds());
        Fill(cmbRacer, Settings::data().GetRacerIds());
    }
    Difficulty(kHardest);
    if (const auto save = SaveManager::instance()) RacerId(save->RacerId());
    // One helper serves five fields by taking the Update method as a member pointer. The inner
    // lambda copies that pointer, as it is called long after this function has returned.
    const auto listen = [this](const engine::Ref<engine::InputField>& field, void (SandboxManager::*update)(float)) {
        if (!field) return;
        field->onValueChanged.Add(*this, [this, update](const std::string& text) {
            // A field that is empty or holds no number, as happens halfway through typing, leaves
            // the last value in force instead of setting zero.
            if (text.empty()) return;
            if (const auto value = engine::Strings::ToFloat(text)) (this->*update)(*value);
        });
    };
    listen(inumAccel, &SandboxManager::UpdateAccel);
    listen(inumSpeed, &SandboxManager::UpdateSpeed);
    listen(inumHandling, &SandboxManager::UpdateHandling);
    listen(inumDurability, &SandboxManager::UpdateDurability);
    listen(inumCurvePush, &SandboxManager::UpdateCurvePush);
}

void SandboxManager::OnUpdate() {
    if (engine::Input::KeyDown(engine::Key::H)) OnPressHide();
    const bool racing = static_cast<bool>(RailsGame::instance());
    // An empty optional differs from both true and false, so the first frame always calls
    // EnableTuning; after that it runs only when a race appears or goes away.
    if (tuningEnabled != racing) EnableTuning(racing);
}

// Locks or unlocks the widgets in either case, but loads values only when enabling with a kart
// present; outside a race the last numbers stay visible.
void SandboxManager::EnableTuning(bool enabled) {
    tuningEnabled = enabled;
    for (const auto& slider : {sldAccel, sldSpeed, sldHandling, sldDurability, sldCurvePush}) {
        if (slider) slider->SetInteractable(enabled);
    }
    for (const auto& field : {inumAccel, inumSpeed, inumHandling, inumDurability, inumCurvePush}) {
        if (field) field->SetInteractable(enabled);
    }
    const Vehicle* kart = PlayersKart();
    if (!enabled || !kart) return;
    Load(inumAccel, sldAccel, kart->accel, fmt::format("{:.2f}", kart->accel));
    Load(inumSpeed, sldSpeed, kart->maxSpeed, fmt::format("{:.3f}", kart->maxSpeed));
    Load(inumHandling, sldHandling, kart->handling, fmt::format("{:.3f}", kart->handling));
    Load(inumDurability, sldDurability, kart->durability, fmt::format("{:.2f}", kart->durability));
    if (Settings::instance()) {
        const auto& push = Settings::data().VehicleCommon().curveCounterHandling;
        // The configuration holds one curve push per difficulty, so the race's difficulty serves
        // as the index.
        const float value = push.at(static_cast<std::size_t>(Global::Race().difficulty));
        Load(inumCurvePush, sldCurvePush, value, fmt::format("{:.2f}", value));
    }
}

void SandboxManager::OnDestroy() {
    sidePanel = nullptr;
    chkSkipIntro = nullptr;
    chkSkipTutorials = nullptr;
    ClearInstance();
}

bool SandboxManager::SkipIntro() const { return chkSkipIntro && chkSkipIntro->isOn(); }

bool SandboxManager::SkipTutorials() const { return chkSkipTutorials && chkSkipTutorials->isOn(); }

// Both a missing field and text that is no number give -1, which callers must tell apart from a
// real count such as 0.
int SandboxManager::NumOpponents() const {
    const auto count = inumCpuCount ? engine::Strings::ToInt(inumCpuCount->text()) : std::nullopt;
    return count.value_or(-1);
}

int SandboxManager::Difficulty() const { return cmbDifficulty ? cmbDifficulty->value() : 0; }

void SandboxManager::Difficulty(int difficulty) {
    if (cmbDifficulty) cmbDifficulty->SetValue(difficulty);
}

std::string SandboxManager::RacerId() const { return cmbRacer ? cmbRacer->ChosenText() : std::string(); }

void SandboxManager::RacerId(const std::string& id) {
    if (!cmbRacer) return;
    const auto& options = cmbRacer->options;
    // The position in the list is the dropdown's value: with options "a", "b" and "c", the id "c"
    // selects 2.
    if (const auto found = std::ranges::find(options, id); found != options.end()) {
        cmbRacer->SetValue(static_cast<int>(found - options.begin()));
    }
}

float SandboxManager::CurvePush() const { return sldCurvePush ? sldCurvePush->value() : 0; }

// The track, mode and racer must be stored before the router changes screen, because the race
// reads them from Global::Race() and the save. A missing mode list or its entry 0 gives a free
// race; any later entry gives a time trial.
void SandboxManager::OnPressStart() {
    if (cmbTrack) Global::Race().track = cmbTrack->ChosenText();
    Global::Race().gameMode = cmbMode && cmbMode->value() > 0 ? RaceMode::Time : RaceMode::Free;
    if (const auto save = SaveManager::instance()) save->SetRacerId(RacerId());
    if (const auto router = GuiManager::instance()) router->GotoScreen(GuiManager::SC_GAME);
    ClearFocus();
}

void SandboxManager::OnPressHide() {
    if (sidePanel) sidePanel->SetActive(!sidePanel->activeSelf());
    ClearFocus();
}

void SandboxManager::OnPressPowerup() {
    if (Vehicle* kart = PlayersKart(); kart && cmbPowerup) {
        // The list index is cast straight to a Powerup, so kPowerupNames, which fills the list,
        // has to keep the order of the enum.
        kart->Powerups().SetPowerup(static_cast<Powerup>(cmbPowerup->value()));
    }
    ClearFocus();
}

// Reached from the field's listener or by the name given in Describe. The kart changes only if
// there is one, but the field and slider are brought into step regardless. The speed, handling and
// durability versions work the same way.
void SandboxManager::UpdateAccel(float value) {
    if (Vehicle* kart = PlayersKart()) kart->accel = value;
    Show(inumAccel, sldAccel, value, engine::Strings::Of(value));
}

void SandboxManager::UpdateSpeed(float value) {
    if (Vehicle* kart = PlayersKart()) kart->maxSpeed = value;
    Show(inumSpeed, sldSpeed, value, engine::Strings::Of(value));
}

void SandboxManager::UpdateHandling(float value) {
    if (Vehicle* kart = PlayersKart()) kart->handling = value;
    Show(inumHandling, sldHandling, value, engine::Strings::Of(value));
}

void SandboxManager::UpdateDurability(float value) {
    if (Vehicle* kart = PlayersKart()) kart->durability = value;
    Show(inumDurability, sldDurability, value, engine::Strings::Of(value));
}

// Writes to no kart: the value stays in the slider, where CurvePush reads it when asked.
void SandboxManager::UpdateCurvePush(float value) {
    Show(inumCurvePush, sldCurvePush, value, engine::Strings::Of(value));
}

}  // namespace Zipwick
