#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "games/hiddenobject/level/HiddenInfo.h"

namespace TrvHidden {

/// Chooses, once a map, which slots hold the things to find (the wave), which lead characters are among them, and
/// what every other slot shows. A clip to find is unique on its map; a decoration that shows the same object always
/// differs from it in colour.
///
///     HiddenWaveManager waves(info);  // The selection is made here.
///     for (const auto& slot : info.slotsSelecteds) Create(slot->clipName, slot->indexColor);
class HiddenWaveManager {
public:
    static constexpr int kLevelForSeveralCharacters = 7;
    static constexpr int kLevelForForcedObjects = 5;
    static constexpr int kForcedObjects = 2;

    /// `onShellsCharacter` hears the character of a shells mini-game.
    explicit HiddenWaveManager(HiddenInfo& info, const std::function<void(const std::string&)>& onShellsCharacter = {});

    void Free();

private:
    void SelectCountryWave();
    void SelectMiniGameWave(const std::function<void(const std::string&)>& onShellsCharacter);

    void SelectObjectsSlots(const std::string& size, int quantity);
    void SelectCharacterSlots(int quantity);
    void SelectCharacterSlotsByName(const std::string& name);
    bool ForceCreateObject(const std::string& size, const std::string& zone, const std::string& clip);
    void CreateObjectsFromList(const NameList& names, const NameList& sizes);
    void SetPlayerInMiniGame(const std::string& name);
    void FillEmptySlots(bool noRepeat);

    void Select(Slot& slot, const std::shared_ptr<Slot>& shared, const std::string& clip);
    void TintIfAllowed(Slot& slot);
    bool IsTaken(const std::string& clip) const { return m_tempSelectedsByClipName.contains(clip); }
    bool IsTintable(const std::string& clip) const;
    std::shared_ptr<Slot> FreeCharacterSlot() const;
    void DressObjectSlot(Slot& slot, const NameList& names, bool noRepeat);

    HiddenInfo* m_info;
    std::map<std::string, std::shared_ptr<Slot>> m_tempSelectedsByClipName;
};

}  // namespace TrvHidden
