#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include "frameworks/pavo/app/SavedRecord.h"
#include "games/blocks/engine/board/Kinds.h"
#include "platform/core/Type.h"
#include "platform/scene/Single.h"

// The save file holds this class's full name.
namespace Korvane::Plinkett::Game::Data {

struct SaveObject {
    static void Describe(engine::Type<SaveObject>& type);

    std::int64_t highScore = 0;
    int maxLevel = 0;
    int maxLines = 0;
    int maxHazards = 0;
    bool isTutorialDone = false;
    int hazardsRegistered = 0;  ///< A bit for each kind whose advice has been shown.
    int powerUpsRegistered = 0;
    int dataVersion = 0;
};

}  // namespace Korvane::Plinkett::Game::Data

namespace Plinkett {

using Korvane::Plinkett::Game::Data::SaveObject;

inline constexpr Pavo::SaveWarnings kSaveWarnings{.damaged = "Saved data corrupted. Resetting.",
                                                  .outdated = "Saved data out of date. Resetting."};

/// Holds the save record. Changes stay in memory until `Save`.
class SaveManager final : public engine::Object,
                          public engine::Single<SaveManager>,
                          public Pavo::SaveFiles<SaveObject, kSaveWarnings> {
public:
    /// In a folder of its own, since other games have a "save.dat" too.
    static constexpr std::string_view SAVE_FILE_NAME = "blocks/save.dat";
    static constexpr int DATA_VERSION = 0;

    /// Loads the file, and writes a fresh one if it is missing, damaged or of another version; the last two are set
    /// aside first.
    SaveManager();

    using SaveFiles::Save;
    void Save() const { Save(m_data, SAVE_FILE_NAME); }
    void ResetData();
    void Free() { ClearInstance(); }

    SaveObject& data() { return m_data; }

    bool IsHazardRegistered(BlockBoard::HazardType type) const;
    void RegisterHazard(BlockBoard::HazardType type);
    bool IsPowerUpRegistered(BlockBoard::Powerup pu) const;
    void RegisterPowerUp(BlockBoard::Powerup pu);

private:
    Pavo::SavedRecord<SaveObject> m_saved;
    SaveObject m_data;
};

}  // namespace Plinkett
