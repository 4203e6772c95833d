/*
 * Resets or unlocks the selfie app's saved progress, and switches the profile mode from a button.
 * The cheats change the save data in memory; ClearSave also deletes the save folder. The package
 * cheats walk the list that the app's hook supplies and set the state of a package first, then
 * those of its assets. The toggle keeps no state of its own: it reads and writes the mode on the
 * app shell and redraws its label from it.
 */
#include "frameworks/appshell/cheats/Cheats.h"

#include "container/Debug.h"
#include "frameworks/appshell/saves/ARSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/common/TextLabels.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace Quillstep {

using namespace engine;

namespace {

constexpr const char* kApp = "ARSelfieApp";

ARSaveData& Save() { return SaveGame<ARSaveData>::SaveData(); }

std::vector<UnlockPackageView> Packages() {
    const AppHooks& hooks = App::Of(kApp).hooks();
    // An app without the hook gives an empty list, so the package cheats do nothing.
    return hooks.unlockPackages ? hooks.unlockPackages() : std::vector<UnlockPackageView>();
}

/// What a package's defined status makes of its saved states.
struct Reset {
    int defined;
    PackageUnlockStates package;
    ItemUnlockStates asset;
};
// A package defined as UNLOCKED comes back as newly unlocked with unused assets; one that is
// UNLOCKED_BY_DEFAULT comes back as plainly unlocked with its assets used.
constexpr Reset kResets[] = {
    {UnlockPackageView::LOCKED, PackageUnlockStates::LOCKED, ItemUnlockStates::LOCKED},
    {UnlockPackageView::UNLOCKED, PackageUnlockStates::NEWLY_UNLOCKED, ItemUnlockStates::UNLOCKED_AND_UNUSED},
    {UnlockPackageView::UNLOCKED_BY_DEFAULT, PackageUnlockStates::UNLOCKED, ItemUnlockStates::UNLOCKED_AND_USED},
};

}  // namespace

void Cheats::ClearSave() {
    // Deleting the folder does not touch the save data in memory, so that is reset too; otherwise
    // the next write would bring the old progress back.
    ResetTutorials();
    ResetManuallyUnlockedPackages();
    ResetHighScores();
    ResetSeenAssets();
    const std::string folder = SaveGame<ARSaveData>::GetPathToSaveFolder();
    try {
        // Thrown so that a missing folder is logged like a failed delete. The resets above stand
        // in either case.
        if (!Files::FolderExists(folder)) throw FileError("no folder " + engine::Strings::Excerpt(folder));
        Files::Delete(folder);
    } catch (const std::exception& failure) {
        Debug::LogError(fmt::format("Failed to delete save directory: {}", failure.what()));
    }
}

void Cheats::ResetTutorials() { Save().ResetNumTimesWatched(); }
void Cheats::ResetHighScores() { Save().ResetHighScores(); }
void Cheats::ResetSeenAssets() { Save().ResetSeenAssets(); }

void Cheats::ResetManuallyUnlockedPackages() {
    for (const UnlockPackageView& package : Packages()) {
        const auto reset = std::ranges::find(kResets, package.definedStatus, &Reset::defined);
        // A status without a row in the table leaves the package and its assets as they are.
        if (reset == std::end(kResets)) continue;
        Save().SetIsPackageUnlocked(package.name, reset->package);
        for (const std::string& guid : package.assetGuids) Save().SetUnlockState(guid, reset->asset);
    }
}

void Cheats::UnlockAllPackages() {
    for (const UnlockPackageView& package : Packages()) {
        // A package that is already unlocked is skipped whole, so its state and those of its
        // assets stay.
        if (Save().GetIsPackageUnlocked(package.name) != PackageUnlockStates::LOCKED) continue;
        Save().SetIsPackageUnlocked(package.name, PackageUnlockStates::NEWLY_UNLOCKED);
        for (const std::string& guid : package.assetGuids) {
            // In a locked package, a locked asset becomes unlocked and unused, while one already
            // marked as used stays used.
            if (Save().GetUnlockState(guid) == ItemUnlockStates::LOCKED) {
                Save().SetUnlockState(guid, ItemUnlockStates::UNLOCKED_AND_UNUSED);
            }
        }
    }
}

void Cheats::UnlockAllBrands() {
    if (const auto& unlock = App::Of(kApp).hooks().unlockAllBrands) unlock();
}

void ToggleSprigModeCheat::Describe(Type<ToggleSprigModeCheat>& type) {
    type.Base<ShellComponent>().Field("m_buttonText", &ToggleSprigModeCheat::m_buttonText);
}

void ToggleSprigModeCheat::OnCreate() {
    m_buttonToggle = GetComponent<Button>();
    ShowMode();
    if (m_buttonToggle) m_buttonToggle->onClick.Add(this, &ToggleSprigModeCheat::ToggleSprigMode);
}

void ToggleSprigModeCheat::OnDestroy() {
    // Every listener that code added goes, not only this one's.
    if (m_buttonToggle) m_buttonToggle->onClick.Clear();
}

void ToggleSprigModeCheat::ShowMode() {
    // Any group but CHANNEL reads as ON, the same test that ToggleSprigMode uses, so label and
    // switch agree.
    Common::SetText(m_buttonText, Shell().userProfileMode != BrandGroup::CHANNEL ? kOn : kOff);
}

void ToggleSprigModeCheat::ToggleSprigMode() {
    App& shell = Shell();
    shell.userProfileMode = shell.userProfileMode != BrandGroup::CHANNEL ? BrandGroup::CHANNEL : BrandGroup::SPRIG;
    ShowMode();
}

}  // namespace Quillstep
