#pragma once

#include "games/airracer/shell/Roster.h"
#include "platform/scene/Component.h"

namespace TQVarlowRacer {

class ShipConfigController;

/// Fits the Cindrel. Its object also carries the `Skin_Toggle`, the `PartsController` and the model's controller.
class CustomizerManager final : public engine::Component {
public:
    static void Describe(engine::Type<CustomizerManager>& type);

    /// A locked part is shown, but not fitted.
    void SetPart(UnlockType type, int num);
    void SetPartCombo();
    void SetStats() { SetPartCombo(); }
    void SetMaterial(int matNum);
    /// Chooses or leaves the QFin, if it is unlocked.
    void SetShip(bool value);
    void SaveConfig();
    /// Turns the selectors to the stored wing and engine.
    void ShowStoredParts();
    engine::Routine DelayShowParts();

    engine::Ref<ShipConfigController> shipConfigController;

private:
    struct Choice {
        int shown = 0;
        int fitted = 0;  ///< The last one shown that is unlocked.
    };

    void OnStart() override;

    void Choose(UnlockType type, int num);

    Choice wing;
    Choice engine;
};

/// The QFin has the best of every stat, and only a skin to choose.
class QFinCustomizerManager final : public engine::Component {
public:
    static void Describe(engine::Type<QFinCustomizerManager>& type);

    void SetStats();
    void SetMaterial(int matNum);  ///< Stored at once.
    void SaveConfig();

    engine::Ref<ShipConfigController> shipConfigController;

private:
    void OnStart() override;
};

}  // namespace TQVarlowRacer
