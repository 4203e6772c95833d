/*
 * Holds the player's choices for each ship and turns them into a model, displayed stats and saved
 * progress. For the Cindrel, every part choice is kept twice: the part on show, which may be
 * locked, and the part fitted, which the player owns. The model and stats follow the first, and
 * saving uses the second. The QFin has fixed stats and only a skin to choose.
 */
#include "games/airracer/customizer/CustomizerManager.h"

#include "games/airracer/customizer/PartSelectorController.h"
#include "games/airracer/customizer/ShipConfigController.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/ships/CindrelModelController.h"
#include "games/airracer/ships/Skins.h"
#include "platform/core/math/Math.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr float kShowPartsDelay = 0.25f;
constexpr ShipStat kQFinStat{3, 3, 3};

}  // namespace

void CustomizerManager::Describe(engine::Type<CustomizerManager>& type) {
    type.Field("shipConfigController", &CustomizerManager::shipConfigController)
        .Method("SetPartCombo", &CustomizerManager::SetPartCombo)
        .Method("SetStats", &CustomizerManager::SetStats)
        .Method("SetMaterial", &CustomizerManager::SetMaterial)
        .Method("SetShip", &CustomizerManager::SetShip)
        .Method("SaveConfig", &CustomizerManager::SaveConfig);
}

void CustomizerManager::OnStart() {
    // At once, and whichever ship is in view: a save must never lose them.
    Choose(UnlockType::Wing, Math::Clamp(Progress().wing, 0, kLastPart));
    Choose(UnlockType::Engine, Math::Clamp(Progress().engine, 0, kLastPart));
}

// The parts are shown before SetPartCombo, which then builds the model and stats from the current
// choices.
Routine CustomizerManager::DelayShowParts() {
    co_await Seconds(kShowPartsDelay);
    ShowStoredParts();
    SetPartCombo();
}

void CustomizerManager::ShowStoredParts() {
    if (!GameManager::Instance()) return;
    PartsController& parts = RequireComponent<PartsController>();
    parts.ShowPart(UnlockType::Wing, Progress().wing);
    parts.ShowPart(UnlockType::Engine, Progress().engine);
}

void CustomizerManager::Choose(UnlockType type, int num) {
    // A ship is not a part; without this check it would be taken for an engine below.
    if (type == UnlockType::Ship) return;
    Choice& choice = type == UnlockType::Wing ? wing : engine;
    choice.shown = num;
    // Browsing to a part the player lacks changes only what is shown. With wing 1 fitted and wing
    // 2 not owned, choosing 2 gives shown 2 and fitted 1, and a save stores 1.
    if (Progress().Parts(type).Has(num)) choice.fitted = num;
}

void CustomizerManager::SetPart(UnlockType type, int num) {
    Choose(type, num);
    SetPartCombo();
    // Applied after the parts change, so that the parts now on show get the current skin.
    SetMaterial(Progress().skinNum);
}

void CustomizerManager::SetPartCombo() {
    const Ref<CindrelModelController> model = GetComponent<CindrelModelController>();
    // Without a model or a GameManager, the displayed stats stay as they were.
    if (!model || !GameManager::Instance()) return;
    const ShipStat stat = model->SetConfig(wing.shown, engine.shown);
    shipConfigController->SetValues(stat.agility, stat.speed, stat.shield);
}

// Keeps the skin buttons, the model and the progress in agreement. It does not write progress to
// storage; SaveConfig does that.
void CustomizerManager::SetMaterial(int matNum) {
    RequireComponent<Skin_Toggle>().SetMaterial(matNum);
    RequireComponent<CindrelModelController>().SetSkin(matNum);
    Progress().skinNum = matNum;
}

void CustomizerManager::SetShip(bool value) {
    // Changes progress in memory only, and leaves it alone while the QFin is locked.
    if (Progress().QFinUnlocked) Progress().QFinSelected = value;
}

void CustomizerManager::SaveConfig() {
    Progress().wing = wing.fitted;
    Progress().engine = engine.fitted;
    // SetConfig both puts the fitted parts on the model, replacing any locked ones on show, and
    // returns the stats that are kept on GameManager.
    GameManager::Instance()->shipStat =
        RequireComponent<CindrelModelController>().SetConfig(wing.fitted, engine.fitted);
    SaveProgress();
}

void QFinCustomizerManager::Describe(engine::Type<QFinCustomizerManager>& type) {
    type.Field("shipConfigController", &QFinCustomizerManager::shipConfigController)
        .Method("SetStats", &QFinCustomizerManager::SetStats)
        .Method("SetMaterial", &QFinCustomizerManager::SetMaterial)
        .Method("SaveConfig", &QFinCustomizerManager::SaveConfig);
}

void QFinCustomizerManager::OnStart() { QFinPartSkinController::SetSkinOfAll(object(), Progress().QFinSkinNum); }

void QFinCustomizerManager::SetStats() {
    shipConfigController->SetValues(kQFinStat.agility, kQFinStat.speed, kQFinStat.shield);
}

// Saves at once, unlike the Cindrel's version, and does not itself change the model.
void QFinCustomizerManager::SetMaterial(int matNum) {
    Progress().QFinSkinNum = matNum;
    SaveProgress();
}

void QFinCustomizerManager::SaveConfig() {
    // The parts stored for the Cindrel are left untouched here.
    GameManager::Instance()->shipStat = kQFinStat;
    SaveProgress();
}

}  // namespace TQVarlowRacer
