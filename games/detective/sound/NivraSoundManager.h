#pragma once

#include "frameworks/stagekit/sound/SoundFacade.h"
#include "games/detective/mystery/MysteryScript.h"

namespace NivraOstrell {

/// Chooses what the heroine says, mostly among a few recordings of one line.
struct NivraSoundManager : StageKit::SoundFacade {
    /// Queues a line at the heroine's usual volume.
    static void Say(std::string_view clip);
    /// The same with their subtitles.
    static void Say(const VOLines& lines);
    /// Cuts her off first.
    static void Interrupt(std::string_view clip);
    static void SkipLine();
    /// A line has ended or was skipped, and no other is waiting.
    static engine::Event<>& OnVOEnd();
    /// For those who wait for `OnVOEnd`: if their lines were missing it will never come, so `handler` is called a
    /// little later instead.
    static void StandInForSilence(engine::Callback<> handler);

    static void PlayTheme(std::string_view music);
    static void PlayInterfaceSFX(std::string_view clip);
    static void PlayPickupSFX();
    static void PlayGoodJobSFX();
    static void PlayWrongSFX();

    /// The name of the line that asks for so many things.
    static std::string GetObjectCountVO(int count, bool firstVariant);

    // These wait for their turn.
    static void PlaySplashVO();
    static void PlayNotebookVO();
    static void PlayFoundEverythingVO();
    /// Often says nothing. `curCollected` counts the thing that was just found.
    static void PlayCorrectItemVO(int curCollected, int maxToCollect);
    static void PlayMysterySolvedVO();

    // These cut her off.
    static void PlayIncorrectVO();
    static void PlayZibboVO();
    static void PlayQuarroVO();
    static void PlayLetsGoVO();
    static void PlayEncourageVO();
    static void PlayPointerVO();
};

/// True half of the time.
bool CoinFlip();

}  // namespace NivraOstrell
