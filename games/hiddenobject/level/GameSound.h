#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace TrvHidden {

/// Which music, sound or voice line a level plays for each of its events, with the locks that keep voice lines from
/// piling up. Times are milliseconds. The jingle of a found thing silences the music on a channel of its own, so
/// the player's music switch is never touched.
class GameSound final : public engine::Object {
public:
    static constexpr int TRAIN_OPEN_DOOR = 1;
    static constexpr int TRAIN_LOOP = 2;
    static constexpr int TRAIN_STOP = 3;
    static constexpr float TIME_ENABLED_HINT = 2600;
    static constexpr float TIME_OBJECT_CHECKLIST = 3500;
    static constexpr float kTimeHiddenVoice = 2200;
    static constexpr float kTrainDoor = 500;
    static constexpr float kTrainLoop = 2000;

    GameSound();

    void OnSetMusicGame();
    void OnPlayMusicGame();
    void OnStopMusicGame();
    static void OnPlayCountryVO(int country);
    void OnPlaySoundHiddenTobbins();
    void OnPlayVOHiddenTobbin();
    void OnPlaySoundObjectCheckList();
    static void OnTapFindingObjectVO();
    static void OnPlaySoundNPC();
    void OnPlayVOHint();
    static void OnIdleVO(int index);
    static void OnTapLandmark();
    static void OnPlayTotorialVO(int page);
    static void OnTapCharacterVO(std::string_view idCharacter);
    static void OnPlayMinigameVO(int idMinigame, std::string_view idCharacter);
    void OnPlaySoundObjects(const std::string& nameObject, bool isHidden, bool isMinigame);
    void OnPlayTrain();
    void OnReturnTrain();
    void OnStopTrain();
    void Update(float dt);
    /// Lets the music play again if a jingle still holds it.
    void Free();

    /// The sound of a scene object by its name, or -1 for none.
    static int SoundOfObject(std::string_view nameObject);

    int idMusicGame = 0;
    bool muteBG = false;  ///< A jingle holds the music silent.

private:
    void SilenceMusic(bool silent);

    float m_time = 0;
    int m_stateTrain = TRAIN_STOP;
    float m_timeTrain = 0;
    bool m_activeSoundTrain = false;
    bool m_activeObjectCheckList = false;
    bool m_activeHintVO = false;
    bool m_activeHiddent = false;
    float m_timeHiddent = 0;
    float m_timeHintVO = 0;
};

}  // namespace TrvHidden
