#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace QEL {

struct DataMinigame {
    explicit DataMinigame(const engine::Json& data);
    int id = 0;
    int order = 0;
    std::string name;
    std::string analyticsId;
    std::string version;  ///< The launch that brings it.
};

struct DataCharacter {
    explicit DataCharacter(const engine::Json& data);
    std::string name;  ///< Its lower-case form names the character's bundle.
    int price = 0;     ///< Gems; below 1 is unlocked from the start.
    int numOrder = 0;
    std::string version;
    int sizeIndex = 0;  ///< 0 to 3.
    int scale = 0;      ///< Of the minigame model, in percent.
};

struct DataBoard {
    explicit DataBoard(const engine::Json& data);
    std::string sceneId;
    std::string bundleId;
    std::string analyticsId;
    std::string version;
    int order = 0;
    int id = 0;
};

struct DataAchievements {
    explicit DataAchievements(const engine::Json& data);
    int value = 0;  ///< The requirement; below 0 disables the trophy.
    std::string version;
};

/// The content lists of the document "config". Position i of the characters is character id i + 1, and so for boards
/// and trophies.
class GameData {
public:
    /// Reads "config"; a list that is missing or no array reads as empty.
    explicit GameData(const engine::Json& config);

    /// Keeps the records whose launch is out in the running edition.
    void SetupGameVersion(int version);

    // Each logs an error and gives none when nothing matches.
    const DataMinigame* GetMinigameData(int id) const;
    const DataBoard* GetBoardData(int index) const;
    const DataCharacter* GetCharacterData(int index) const;

    std::vector<int> GetAvailableMinigameIds() const;
    std::vector<std::string> GetAvailableCharacterNames() const;
    std::vector<DataMinigame> GetAvailableMinigamesData() const;
    std::vector<DataBoard> GetAvailableBoardsData() const;

    const std::vector<DataMinigame>& minigames() const { return dataMinigames; }
    const std::vector<DataCharacter>& characters() const { return dataCharacters; }
    const std::vector<DataBoard>& boards() const { return dataBoards; }
    const std::vector<DataAchievements>& achievements() const { return dataAchievements; }

    void Free();

private:
    std::vector<DataMinigame> dataMinigames;
    std::vector<DataCharacter> dataCharacters;
    std::vector<DataBoard> dataBoards;
    std::vector<DataAchievements> dataAchievements;
};

/// The game's settings from "config": the frame-time limit and the host id of its analytics. It builds `GameData`.
class Settings {
public:
    /// The settings of this launch, read from `config`; they replace any earlier ones.
    static Settings& Create(const engine::Json& config);
    /// The same from the document "config" that the framework loaded.
    static Settings& Create();

    explicit Settings(const engine::Json& config);

    static bool Exists();
    /// Both throw `engine::AbsentObject` while there are no settings.
    static Settings* instance();
    static GameData& gameData();
    /// Drops the settings and their game data.
    static void Free();

    std::string zuviId;  ///< Starts every analytics event.

private:
    std::unique_ptr<GameData> data;
};

/// Which edition runs, and which records it offers.
class VersionManager {
public:
    static constexpr int FIRST_LAUNCH = 1, SECOND_LAUNCH = 2, THIRD_VERSION = 3, FOURTH_VERSION = 4, FIFTH_VERSION = 5;

    /// Sets the edition up; absent until then.
    static VersionManager& Create(int versionId);
    static VersionManager* instance();

    explicit VersionManager(int versionId);
    static int VERSION();

    void SetupVersion(int version);
    /// The suffix of the edition's main menu clip.
    const std::string& GetClipId() const { return m_clipId; }
    static bool ValidateVersion(std::string_view strVersion);
    static void Free();

private:
    std::string m_clipId;
};

/// Holds nothing; it exists while the screens run.
class DataManager {
public:
    static DataManager& Create();
    static DataManager* instance();
    static void Free();
};

}  // namespace QEL
