/*
 * The whole choice is made in the constructor, which runs a country wave or a mini-game wave over
 * slots that `HiddenInfo` has already registered and sorted. A wave claims slots for the things to
 * find, then ends with `FillEmptySlots`, which dresses what is left. Two pieces of state steer
 * this: a slot's `clipName`, where empty means free, and `m_tempSelectedsByClipName`, which knows
 * the clips already to be found. Decoration must come last, because its names and colours are
 * chosen against that selection. The results stay in `HiddenInfo` and its slots, where the world
 * reads them.
 */
#include "games/hiddenobject/level/HiddenWaveManager.h"

#include <algorithm>
#include <functional>

#include "container/Debug.h"
#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/level/GameColor.h"
#include "platform/core/Strings.h"

namespace TrvHidden {
namespace {

using Pavo::AppLog;
using Pavo::Common::RandomInt;

/// Mini-game types, as `Global::Values::miniGameType` carries them.
enum MiniGameKind { kWarmUp = -1, kNone = 0, kPreparation = 1, kCharacter = 2, kSilhouette = 3, kShells = 4 };

void LogSlot(const Slot& slot) {
    Debug::Log("slot >> " + engine::Strings::Excerpt(slot.name) + " clip : " + engine::Strings::Excerpt(slot.clipName) +
               " color >" + std::to_string(slot.indexColor));
}

}  // namespace

// `OnFillMapSlots` must have run on `info` first, because objects are drawn from
// `slotsObjectsBySize`. Only the address of `info` is kept, so it has to live until `Free`.
HiddenWaveManager::HiddenWaveManager(HiddenInfo& info, const std::function<void(const std::string&)>& onShellsCharacter)
    : m_info(&info) {
    if (info.context().isMiniGame) {
        SelectMiniGameWave(onShellsCharacter);
    } else {
        SelectCountryWave();
    }
    // The waves push their slots in a fixed sequence, such as large objects before small ones; the
    // shuffle hides that sequence from whoever reads `slotsSelecteds`.
    Pavo::Common::Shuffle(info.slotsSelecteds);
}

// Drops only the manager's own pointer and index. The selection survives in `HiddenInfo`.
void HiddenWaveManager::Free() {
    m_info = nullptr;
    m_tempSelectedsByClipName.clear();
}

// Splits a budget of `MAX_ITEMS_PER_LEVELS` between characters and objects. With a budget of 10 at
// level 8, a draw of 3 characters leaves 7 objects, of which up to 2 are reserved for journal
// entries; at level 4 it is 1 character, 9 objects and no reservation.
void HiddenWaveManager::SelectCountryWave() {
    const MapContext& context = m_info->context();
    int characters = context.level < kLevelForSeveralCharacters ? 1 : RandomInt(1, 3);
    int objects = Global::MAX_ITEMS_PER_LEVELS - characters;
    int forced = context.level >= kLevelForForcedObjects ? kForcedObjects : 0;

    const Journal* journal = DataManager::GetJournalNames(context.country);
    const std::vector<int>* counts = DataManager::GetJournalIndexes(context.country);
    if (!journal || !counts) return;
    // The journal holds characters below `MAIN_CHARACTERS_INDEX` and objects from there on. Only
    // entries whose count is 0 are tried, in journal order. `counts` must reach as far as the
    // journal does, since `at` throws beyond its end.
    for (std::size_t i = DataManager::MAIN_CHARACTERS_INDEX; i < journal->size() && objects > 0 && forced > 0; ++i) {
        if (counts->at(i) != 0) continue;
        const DataItem& item = journal->at(i);
        ForceCreateObject(item.size, item.zone, item.name);
        --objects;
        --forced;
    }
    for (std::size_t i = 0; i < DataManager::MAIN_CHARACTERS_INDEX && characters > 0; ++i) {
        if (counts->at(i) != 0) continue;
        SelectCharacterSlotsByName(journal->at(i).name);
        --characters;
    }
    // Large and medium take small random shares, capped by what is left, and small takes the
    // remainder: 7 objects with draws of 2 and 3 give 2 L, 3 M and 2 S.
    if (objects > 0) {
        const int large = std::min(RandomInt(1, 2), objects);
        SelectObjectsSlots("L", large);
        objects -= large;
        if (objects > 0) {
            const int medium = std::min(RandomInt(1, 3), objects);
            SelectObjectsSlots("M", medium);
            objects -= medium;
        }
        if (objects > 0) SelectObjectsSlots("S", objects);
    }
    // When the journal has fewer characters with count 0 than wanted, the others come from
    // `mainActorsNames`.
    if (characters > 0) SelectCharacterSlots(characters);
    FillEmptySlots(false);
}

// The starting character is either a thing to find, through `SelectCharacterSlotsByName`, or
// merely present, through `SetPlayerInMiniGame`. A type without a case leaves every slot as it
// was.
void HiddenWaveManager::SelectMiniGameWave(const std::function<void(const std::string&)>& onShellsCharacter) {
    const MapContext& context = m_info->context();
    const std::string character =
        context.miniGameCharacter.empty() ? std::string(Global::NAME_TOBBIN) : context.miniGameCharacter;
    switch (context.miniGameType) {
        case kWarmUp:
            SelectObjectsSlots("S", 4);
            // The character needs its slot before the fill, which could otherwise give every free
            // character slot to generic actors.
            SetPlayerInMiniGame(character);
            FillEmptySlots(false);
            break;
        case kPreparation:
            SetPlayerInMiniGame(character);
            CreateObjectsFromList(m_info->minigameObjectList, m_info->minigameObjectSizes);
            FillEmptySlots(true);
            break;
        case kCharacter:
            SelectCharacterSlotsByName(character);
            // Replaced before the fill, so that the remaining character slots draw from these
            // names and not from the map's own list.
            m_info->genericActorsNames = {
                character + "clone01", character + "clone02", "granny", "kid", "girl", "guy1", "guy2", "guy3"};
            FillEmptySlots(false);
            break;
        case kSilhouette:
            SelectObjectsSlots("S", 2);
            SelectObjectsSlots("M", 2);
            SetPlayerInMiniGame(character);
            FillEmptySlots(true);
            break;
        case kShells:
            if (onShellsCharacter) onShellsCharacter(character);
            SelectCharacterSlotsByName(character);
            m_info->genericActorsNames = {character + "clone01", character + "clone02"};
            FillEmptySlots(false);
            break;
        default: break;
    }
}

// Both slot arguments must refer to the same object. The caller takes an object slot off its free
// list itself; here it is only marked, indexed by clip and added to the wave.
void HiddenWaveManager::Select(Slot& slot, const std::shared_ptr<Slot>& shared, const std::string& clip) {
    slot.clipName = clip;
    slot.isHidden = true;
    m_tempSelectedsByClipName[clip] = shared;
    m_info->slotsSelecteds.push_back(shared);
}

// A clip that the table does not mention counts as not tintable.
bool HiddenWaveManager::IsTintable(const std::string& clip) const {
    const auto found = m_info->canChangeColorObject.find(clip);
    return found != m_info->canChangeColorObject.end() && found->second;
}

// Reads `clipName`, so it has to follow `Select`.
void HiddenWaveManager::TintIfAllowed(Slot& slot) {
    if (IsTintable(slot.clipName)) slot.indexColor = GameColor::GetIndexColorRandom(slot.zone);
}

// Takes free slots of the size from the front and gives each the first name allowed in its zone
// that is not yet taken. It ends early, with an error in the log, when the slots run out.
void HiddenWaveManager::SelectObjectsSlots(const std::string& size, int quantity) {
    int selected = 0;
    SlotList& free = m_info->slotsObjectsBySize[size];
    while (selected < quantity) {
        if (free.empty()) {
            AppLog::Warn("NO more slot size [" + engine::Strings::Excerpt(size) + "] to create items with size[" +
                         engine::Strings::Excerpt(size) + "] :: ADD MORE SLOTS");
            break;
        }
        // The pointer is copied before the erase, which would leave a reference to the front
        // element dangling.
        const std::shared_ptr<Slot> slot = free.front();
        free.erase(free.begin());
        // The table's key is zone followed by size: "Z05" and "S" look up "Z05S".
        const auto allowed = m_info->objectsMapByZoneAndSize.find(slot->zone + size);
        const std::string* pick = nullptr;
        if (allowed != m_info->objectsMapByZoneAndSize.end()) {
            const auto name = std::ranges::find_if(allowed->second, [&](const auto& n) { return !IsTaken(n); });
            if (name != allowed->second.end()) pick = &*name;
        }
        if (!pick) {
            AppLog::Warn("Slot [" + engine::Strings::Excerpt(slot->realName) + "] no found object size [" +
                         engine::Strings::Excerpt(size) + "] to add, chek cofing design");
            // The slot is already off the free list, so the loop still advances towards its end.
            // It remains in `allSlots`, where the fill may yet decorate it.
            continue;
        }
        Select(*slot, slot, *pick);
        TintIfAllowed(*slot);
        ++selected;
    }
    AppLog::Log("SelectObjectsSlots size [" + engine::Strings::Excerpt(size) + "] asign " + std::to_string(selected) +
                " / " + std::to_string(quantity));
    if (selected < quantity) {
        AppLog::Error("ERROR generate Solution to objets [" + engine::Strings::Excerpt(size) + "] asign " +
                      std::to_string(selected) + " of " + std::to_string(quantity));
    }
}

// Places one given clip in a free slot of exactly that size and zone. Returns false, changing no
// slot, if the clip is already to be found or no such slot is left.
bool HiddenWaveManager::ForceCreateObject(const std::string& size, const std::string& zone, const std::string& clip) {
    Debug::Log("ForceCreateObject >>> " + engine::Strings::Excerpt(size) + " :: " + engine::Strings::Excerpt(zone) +
               " :: " + engine::Strings::Excerpt(clip));
    if (IsTaken(clip)) return false;
    SlotList& free = m_info->slotsObjectsBySize[size];
    const auto found = std::ranges::find_if(
        free, [&](const auto& slot) { return slot->IsObject() && slot->zone == zone && slot->clipName.empty(); });
    if (found == free.end()) return false;
    const std::shared_ptr<Slot> slot = *found;
    free.erase(found);
    Select(*slot, slot, clip);
    TintIfAllowed(*slot);
    return true;
}

// The first free character slot in registration order, or null. Giving it a clip is what makes the
// next call move on to another.
std::shared_ptr<Slot> HiddenWaveManager::FreeCharacterSlot() const {
    const auto found = std::ranges::find_if(
        m_info->allSlots, [](const auto& slot) { return slot->IsCharacter() && slot->clipName.empty(); });
    return found == m_info->allSlots.end() ? nullptr : *found;
}

void HiddenWaveManager::SelectCharacterSlotsByName(const std::string& name) {
    const std::shared_ptr<Slot> slot = FreeCharacterSlot();
    if (!slot) return;
    Select(*slot, slot, name);
    // The placed character leaves the list, so that a later draw of lead characters cannot stick on it.
    NameList& names = m_info->mainActorsNames;
    if (const auto placed = std::ranges::find(names, name); placed != names.end()) names.erase(placed);
}

void HiddenWaveManager::SelectCharacterSlots(int quantity) {
    NameList& names = m_info->mainActorsNames;
    int selected = 0;
    for (const std::shared_ptr<Slot>& slot : m_info->allSlots) {
        if (selected >= quantity) break;
        if (!slot->IsCharacter() || !slot->clipName.empty() || names.empty()) continue;
        // The head name is not dropped here, so a taken one would hold up every later slot as
        // well.
        if (IsTaken(names.front())) continue;
        Select(*slot, slot, names.front());
        names.erase(names.begin());
        ++selected;
        if (selected < quantity && selected == static_cast<int>(names.size()))
            AppLog::Error("NO more to [" + std::to_string(names.size()) + "] main Characters");
    }
}

// Pairs names with sizes by index and stops at the shorter list. The table is asked only whether
// the slot's zone has an entry for the size, not whether it lists the name.
void HiddenWaveManager::CreateObjectsFromList(const NameList& names, const NameList& sizes) {
    for (std::size_t i = 0; i < names.size() && i < sizes.size(); ++i) {
        SlotList& free = m_info->slotsObjectsBySize[sizes[i]];
        if (free.empty()) continue;
        const std::shared_ptr<Slot> slot = free.front();
        free.erase(free.begin());
        if (!m_info->objectsMapByZoneAndSize.contains(slot->zone + sizes[i])) continue;
        Select(*slot, slot, names[i]);
        TintIfAllowed(*slot);
    }
}

// Sets the clip without `Select`, so the character is shown but is neither hidden nor part of the
// wave.
void HiddenWaveManager::SetPlayerInMiniGame(const std::string& name) {
    if (const std::shared_ptr<Slot> slot = FreeCharacterSlot()) slot->clipName = name;
}

// `names` must not be empty. Names that other decorations show do not count as taken, so
// decorations may repeat one another even with `noRepeat`.
void HiddenWaveManager::DressObjectSlot(Slot& slot, const NameList& names, bool noRepeat) {
    std::string name = names.at(static_cast<std::size_t>(RandomInt(0, static_cast<int>(names.size()) - 1)));
    bool taken = IsTaken(name);
    if (noRepeat && taken) {
        // Draw among the names still free, which is what drawing again until one comes up gives, and ends even
        // when every name of the list is taken: the slot then stays empty.
        NameList untaken;
        std::ranges::copy_if(names, std::back_inserter(untaken), [&](const auto& n) { return !IsTaken(n); });
        if (untaken.empty()) return;
        name = untaken.at(static_cast<std::size_t>(RandomInt(0, static_cast<int>(untaken.size()) - 1)));
        taken = false;
    }
    const bool tintable = IsTintable(name);
    // Without a second colour the copy could not be told from the thing to find, so the slot stays
    // empty.
    if (taken && !tintable) {
        Debug::Log("(skip) UNIQUE object was create [ " + engine::Strings::Excerpt(name) + " ] ");
        return;
    }
    slot.clipName = name;
    if (taken) {
        // The lookup cannot throw, because `taken` means that the clip is in the index. The
        // selected slot's colour is passed so that this one gets a different one.
        slot.indexColor = GameColor::GetIndexColorNoMatch(slot.zone, m_tempSelectedsByClipName.at(name)->indexColor);
    } else if (tintable) {
        slot.indexColor = GameColor::GetIndexColorRandom(slot.zone);
    }
    LogSlot(slot);
}

// Dresses each slot that the wave did not claim. With `noRepeat`, no object decoration shows a
// clip that is to be found.
void HiddenWaveManager::FillEmptySlots(bool noRepeat) {
    for (const std::shared_ptr<Slot>& slot : m_info->allSlots) {
        if (slot->isHidden) {
            LogSlot(*slot);
            continue;
        }
        if (slot->IsCharacter()) {
            const NameList& names = m_info->genericActorsNames;
            // A slot that `SetPlayerInMiniGame` has named keeps its clip here, although it is not
            // hidden.
            if (slot->clipName.empty() && !names.empty()) {
                slot->clipName = names.at(static_cast<std::size_t>(RandomInt(0, static_cast<int>(names.size()) - 1)));
                slot->indexColor = GameColor::GetIndexColorRandom(slot->zone);
            }
            continue;
        }
        const auto names = m_info->objectsMapByZoneAndSize.find(slot->zone + slot->size);
        if (names == m_info->objectsMapByZoneAndSize.end() || names->second.empty() || !slot->IsObject()) continue;
        DressObjectSlot(*slot, names->second, noRepeat);
    }
}

}  // namespace TrvHidden
