/*
 * Connects a panel of test controls, found by object name under one root, to the tower defence
 * game. The constructor looks the controls up and attaches the handlers; a control that is not
 * found stays null, and reading it then gives false or 0. The switches and camera numbers are read
 * from the controls at each call, so no second copy of them can go stale. StartLevel puts the
 * chosen level and challenge into Global, from where InitWaveMananger later takes them. Free
 * detaches the buttons kept in `pressed` and gives up the shared instance.
 */
#include "games/towerdefence/sandbox/SandboxManager.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "frameworks/common/TextLabels.h"
#include "frameworks/pavo/app/SApplication.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/gui/GuiManager.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/waves/WaveManager.h"
#include "platform/core/PerLaunch.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Kz9Tower {
namespace {

engine::PerLaunch<engine::Ref<SandboxManager>> current;

/// The 21 tower buttons, in the order of the towers' data ids.
constexpr const char* kTowerButtons[] = {
    "btnBullet1", "btnBullet2", "btnBullet3", "btnBulletA1", "btnBulletA2", "btnBulletB1", "btnBulletB2",
    "btnBomb1",   "btnBomb2",   "btnBomb3",   "btnBombA1",   "btnBombA2",   "btnBombB1",   "btnBombB2",
    "btnLaser1",  "btnLaser2",  "btnLaser3",  "btnLaserA1",  "btnLaserA2",  "btnLaserB1",  "btnLaserB2"};

// The first match in the order of Descendants wins, so a control whose name is used twice under
// the root is bound to the earlier one.
engine::Ref<engine::SceneObject> Named(engine::SceneObject& root, const std::string& name) {
    for (const engine::Ref<engine::SceneObject>& each : engine::Descendants(root))
        if (each->name() == name) return each;
    return nullptr;
}

// Null when no object bears the name, so each caller tests the result before using it.
template <class T>
engine::Ref<T> Control(engine::SceneObject& root, const std::string& name) {
    const engine::Ref<engine::SceneObject> found = Named(root, name);
    return found ? found->GetComponent<T>() : nullptr;
}

/// The field's whole number; an empty field, or one that is not a number, counts as 0.
int Whole(const engine::Ref<engine::InputField>& field) {
    int value = 0;
    // Reads the digits at the front and ignores what follows: "12abc" gives 12. On text without a
    // leading number, or one too large for an int, from_chars leaves `value` at its 0.
    if (field) std::from_chars(field->text().data(), field->text().data() + field->text().size(), value);
    return value;
}

// Stricter than Whole: the number must take up the entire text, so "1.5" gives 1.5 but "1.5m", a
// lone "-" and an empty field give 0.
float Decimal(const engine::Ref<engine::InputField>& field) {
    float value = 0;
    if (!field) return value;
    const std::string& text = field->text();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

void Write(const engine::Ref<engine::InputField>& field, float value) {
    // With no precision given, fmt writes the shortest text that reads back as the same float, so
    // Decimal recovers exactly what was written here.
    if (field) field->SetText(fmt::format("{}", value));
}

bool IsOn(const engine::Ref<engine::Toggle>& toggle) { return toggle && toggle->isOn(); }

}  // namespace

SandboxManager::SandboxManager(engine::SceneObject& root) : uiCanvas(root) {
    *current = *this;
    sidePanel = Named(root, "InnerSidePanel");
    if (const engine::Ref<engine::Transform> tower = root.transform().Find("TowerPanel")) towerPanel = tower->object();
    inumLevelId = Control<engine::InputField>(root, "inumLevel");
    cmbChallenge = Control<engine::Dropdown>(root, "cmbChallenge");
    inumWaveId = Control<engine::InputField>(root, "inumWave");
    chkSkipIntro = Control<engine::Toggle>(root, "chkSkipIntro");
    chkSkipTutorials = Control<engine::Toggle>(root, "chkSkipTutorials");
    chkEndless = Control<engine::Toggle>(root, "chkEndless");
    chkFakeNotch = Control<engine::Toggle>(root, "chkFakeNotch");
    txtKeyframe = Control<engine::Text>(root, "txtKeyframe");
    manualCamera = Control<engine::Toggle>(root, "manualCamera");
    inumX = Control<engine::InputField>(root, "inumX");
    inumY = Control<engine::InputField>(root, "inumY");
    inumZ = Control<engine::InputField>(root, "inumZ");
    inumYaw = Control<engine::InputField>(root, "inumYaw");
    inumPitch = Control<engine::InputField>(root, "inumPitch");
    if (const auto start = Control<engine::Button>(root, "btnWaveStart")) {
        start->onClick.Add(this, &SandboxManager::StartLevel);
        // Kept so that Free can find the button again and take this panel's handler off it.
        pressed.push_back(start);
    }
    if (const auto hide = Control<engine::Button>(root, "btnHide")) {
        hide->onClick.Add(this, &SandboxManager::ToggleSidePanel);
        pressed.push_back(hide);
    }
    // An empty level field would be read as level 0.
    if (inumLevelId) inumLevelId->SetText("1");
    if (chkFakeNotch) chkFakeNotch->onValueChanged.Add(this, &SandboxManager::OnFakeNotch);
    // A button's place in kTowerButtons is the id that it sends, so btnBomb1 sends 7 and btnLaser1
    // sends 14; reordering the names would change which tower is asked for. Buttons that the panel
    // lacks are passed over.
    for (int id = 0; id < static_cast<int>(std::size(kTowerButtons)); ++id)
        if (const auto button = towerPanel ? Control<engine::Button>(*towerPanel, kTowerButtons[id]) : nullptr)
            button->onClick.Add(this, [this, id] { OnPressTowerButton(id); });
}

SandboxManager::~SandboxManager() = default;

// Gives the panel constructed last, or null once Free has cleared it.
engine::Ref<SandboxManager> SandboxManager::instance() { return current.Exists() ? *current : nullptr; }

bool SandboxManager::SkipIntro() const { return IsOn(chkSkipIntro); }
bool SandboxManager::SkipTutorials() const { return IsOn(chkSkipTutorials); }
bool SandboxManager::EndlessMode() const { return IsOn(chkEndless); }
bool SandboxManager::ManualCamera() const { return IsOn(manualCamera); }
float SandboxManager::CamX() const { return Decimal(inumX); }
float SandboxManager::CamY() const { return Decimal(inumY); }
float SandboxManager::CamZ() const { return Decimal(inumZ); }
float SandboxManager::CamYaw() const { return Decimal(inumYaw); }
float SandboxManager::CamPitch() const { return Decimal(inumPitch); }

// Fills the same fields that CamX to CamPitch read, replacing whatever was typed there.
void SandboxManager::SetCamera(float x, float y, float z, float yaw, float pitch) {
    Write(inumX, x);
    Write(inumY, y);
    Write(inumZ, z);
    Write(inumYaw, yaw);
    Write(inumPitch, pitch);
}

std::string SandboxManager::FrameText(float frame) {
    std::string text = fmt::format("{:.2f}", std::round(frame * 100) / 100);
    // The two fixed decimals guarantee a point, which stops the stripping of zeros before it
    // reaches the whole part: "100.00" becomes "100." and then "100", while "12.50" becomes
    // "12.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    // A fraction loses the zero before its point: 0.25 shows as ".25" and, through the next line,
    // -0.5 as "-.5".
    if (text.starts_with("0")) text.erase(0, 1);
    if (text.starts_with("-0")) text.erase(1, 1);
    return text;
}

void SandboxManager::SetKeyFrame(float frame) { Common::SetText(txtKeyframe, "Frame: " + FrameText(frame)); }

void SandboxManager::InitWaveMananger(WaveManager& waveManager) const {
    const Global::Values& global = Global::Current();
    // Level and challenge come from Global, so editing their controls after StartLevel changes
    // nothing here; the wave is read from its field now, and an empty field means wave 0.
    waveManager.LoadWaveData(global.level, global.challenge, Whole(inumWaveId));
}

void SandboxManager::StartLevel() {
    Global::Values& global = Global::Current();
    global.level = Whole(inumLevelId);
    global.challenge = cmbChallenge ? cmbChallenge->value() : 0;
    // Comes last, so that Global already holds the new level and challenge when the game screen is
    // asked for.
    if (const engine::Ref<GuiManager> router = GuiManager::instance()) router->GotoScreen(GuiManager::SC_GAME);
}

void SandboxManager::ToggleSidePanel() {
    if (sidePanel) sidePanel->SetActive(!sidePanel->activeSelf());
}

void SandboxManager::OnFakeNotch(bool on) {
    // The flag keeps the per-frame screen check from undoing the switch where screens follow the window.
    if (const engine::Ref<Pavo::SApplication> app = Pavo::SApplication::instance()) app->simulateNotchArea = on;
    Pavo::SApplication::SetFakeNotchEnabled(on);
}

void SandboxManager::ShowSandboxTowerMenu(bool show) {
    if (towerPanel) towerPanel->SetActive(show);
}

// The menu closes after a press even when there is no HUD to take the id.
void SandboxManager::OnPressTowerButton(int id) {
    if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->OnPressTowerButton(id);
    ShowSandboxTowerMenu(false);
}

// Switches the whole root on or off, unlike ToggleSidePanel, which touches only the inner panel.
void SandboxManager::OnSpecialHide() {
    if (uiCanvas) uiCanvas->SetActive(!uiCanvas->activeSelf());
}

void SandboxManager::Update() {
    // The H key does the same as btnHide.
    if (engine::Input::KeyDown(engine::Key::H)) ToggleSidePanel();
}

void SandboxManager::Free() {
    for (const engine::Ref<engine::Button>& button : pressed)
        if (button) button->onClick.RemoveAll(*this);
    pressed.clear();
    // A newer panel may have taken over as the current one; the check keeps an older panel's Free
    // from clearing it.
    if (current.Exists() && current->Get() == this) *current = nullptr;
    uiCanvas = sidePanel = towerPanel = nullptr;
}

}  // namespace Kz9Tower
