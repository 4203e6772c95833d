/*
 * Turns a board number into its music handle, and a player, an event and a game type into a voice
 * line. PlayVO joins the voice steps: it draws whether an action line is spoken at all, looks the
 * built name up as a handle, and plays it at that player's volume. Characters and the number of
 * humans are read from Global::Shared() at each call.
 */
#include "games/party/core/SoundDemo.h"

#include <array>

#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/Global.h"

namespace QEL {
namespace {

constexpr std::array kBoardMusic{SoundDemo::HANDLE_MUS_BOARD_TOBBIN,    SoundDemo::HANDLE_MUS_BOARD_PIPPERTON,
                                 SoundDemo::HANDLE_MUS_BOARD_FENWOLD,   SoundDemo::HANDLE_MUS_BOARD_GLOAMHOLD,
                                 SoundDemo::HANDLE_MUS_BOARD_VALORIAN,  SoundDemo::HANDLE_MUS_BOARD_TEAVEIL,
                                 SoundDemo::HANDLE_MUS_BOARD_MARLSTEAD, SoundDemo::HANDLE_MUS_BOARD_QUARRYVALE};

constexpr int kRollingBalls = Global::MINIGAME_ROLLINGBALLS;
constexpr float kSoftVolume = 0.5f;

}  // namespace

// Boards count from 1: board 1 reads entry 0 of kBoardMusic and board 8 entry 7, while 0 or 9
// gives -1.
int SoundDemo::BoardMusic(int boardId) {
    return boardId >= 1 && boardId <= static_cast<int>(kBoardMusic.size())
               ? kBoardMusic[static_cast<std::size_t>(boardId - 1)]
               : -1;
}

std::string SoundDemo::VoiceName(int indexPlayer, std::string_view eventVO, int typeGame) {
    const std::array<int, 4>& avatars = Global::Shared().avatar;
    // An index outside 0 to 3 falls back to character 0.
    const int character = indexPlayer >= 0 && indexPlayer < 4 ? avatars[static_cast<std::size_t>(indexPlayer)] : 0;
    std::string event(eventVO);
    if (typeGame == Global::MINIGAME_CLOSEGAP && eventVO == EVENT_VO_HIT && character == Global::CHAR_BOFFLIN) {
        event = "hit2";
    }
    return "vo_" + Global::GetCharName(character) + "_" + event;
}

float SoundDemo::ActionChance(int typeGame) {
    switch (typeGame) {
        case 1:
        case 2: return 0.25f;
        case 3: return 0.15f;
        case 7: return 0.3f;
        case kRollingBalls: return 0.15f;
        default: return 1.f;
    }
}

float SoundDemo::Volume(int indexPlayer, std::string_view eventVO, int typeGame) {
    // Only action and hit lines in kRollingBalls can be softened, and only for an index of
    // numHumans or more.
    if (typeGame != kRollingBalls || (eventVO != EVENT_VO_ACTION && eventVO != EVENT_VO_HIT)) return 1.f;
    return indexPlayer < Global::Shared().numHumans ? 1.f : kSoftVolume;
}

void SoundDemo::PlayVO(int indexPlayer, std::string_view eventVO, int typeGame) {
    // For type 3 the line is dropped when the draw exceeds 0.15. A typeGame of 0 or less skips the
    // draw and plays at full volume.
    if (typeGame > 0 && eventVO == EVENT_VO_ACTION && Pavo::Common::Random() > ActionChance(typeGame)) return;
    // A character without the line gets the warning of a handle out of range, and no sound.
    const int handle = Pavo::AppSounds::GetSoundHandle(VoiceName(indexPlayer, eventVO, typeGame), true);
    Pavo::AppSounds::PlaySound(handle, typeGame > 0 ? Volume(indexPlayer, eventVO, typeGame) : 1.f);
}

}  // namespace QEL
