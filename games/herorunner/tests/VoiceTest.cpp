/*
 * Builds an engine with a bank of one-second lines, then checks who gets the voice channel when
 * AudioUtils calls and cutscene clips compete for it. The tests read the outcome from PlayVO's
 * result and from IsPlaying, and move simulated time on with RunFor, so the waits are tuned to the
 * length of a line. Cutscene clips are set against a line of priority 100 that already holds the
 * channel, which shows whether a clip goes through the channel or plays beside it.
 */
#include <gmock/gmock.h>

#include "frameworks/vyk/audio/AudioManager.h"
#include "games/herorunner/Register.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/effects/AudioManagerBehaviour.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/audio/AudioClip.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

using A = AudioEnum;

/// An audio manager with a one-second sound for each line that the tests use.
struct Voice : testing::Test, rig::TestEngine {
    Voice() : rig::TestEngine({Register}) {
        LoadNameTables();
        engine::SceneObject::Create("Audio").AddComponent<VYK::AudioManager>(
            [](VYK::AudioManager& made) { made.mAudioBanks = {"Soundbank_General"}; });
        engine::SceneObject& bank = engine::SceneObject::Create("Bank");
        bank.AddComponent<VYK::SoundBank>();
        // Only these four lines have a sound here, so a test that plays another must add it to
        // this list.
        for (const VYK::AudioValue* line :
             {&A::VO_Gameplay_Kestro_Hits, &A::VO_Level1_Kestro, &A::VO_Level7_Zaptor, &A::VO_Level7_Kestro}) {
            engine::SceneObject& holder = bank.AddChild(line->Name());
            VYK::AudioSequence& sequence = holder.AddComponent<VYK::AudioSequence>();
            sequence.mName = line->Name();
            engine::SceneObject& eventObject = holder.AddChild("Event");
            engine::AudioSource& source = eventObject.AddChild("Source").AddComponent<engine::AudioSource>();
            source.playOnAwake = false;
            // 48000 samples at 48000 a second last one second; the waits of 1.1 s count on that to
            // outlast a line.
            source.SetClip(engine::AudioClip::Create("line", 48000, 1, 48000));
            VYK::AudioEvent& event = eventObject.AddComponent<VYK::AudioEvent>();
            event.mSource = source;
            sequence.mEventList.push_back(event);
        }
        // The bank is complete and inactive before Load gets it, under the same name that
        // mAudioBanks lists.
        bank.SetActive(false);
        VYK::AudioManager::Instance()->Load(SoundbankEnum::Soundbank_General, bank);
        Step();
    }
};

// PlayVO gives 0 when the line starts and -1 when it is refused: 1 against 1 is refused, 100
// against 1 cuts in and silences the other, and 1 against 100 is refused.
TEST_F(Voice, AHigherLineCutsInAndAnEqualOrLowerOneWaits) {
    EXPECT_EQ(AudioUtils::PlayVO(A::VO_Gameplay_Kestro_Hits, 1), 0);
    EXPECT_EQ(AudioUtils::PlayVO(A::VO_Gameplay_Kestro_Hits, 1), -1);
    EXPECT_EQ(AudioUtils::PlayVO(A::VO_Level1_Kestro, 100), 0);
    EXPECT_FALSE(AudioUtils::IsPlaying(A::VO_Gameplay_Kestro_Hits));
    EXPECT_EQ(AudioUtils::PlayVO(A::VO_Gameplay_Kestro_Hits, 1), -1);
    RunFor(1.1f);  // Once a line has ended, any line plays.
    // Even priority 0 starts, so the 100 of the ended line no longer counts.
    EXPECT_EQ(AudioUtils::PlayVO(A::VO_Gameplay_Kestro_Hits, 0), 0);
    AudioUtils::StopAllVO();
    EXPECT_EQ(AudioUtils::LastVO(), nullptr);
    EXPECT_FALSE(AudioUtils::IsPlaying(A::VO_Gameplay_Kestro_Hits));
}

TEST_F(Voice, APausedLineHoldsTheChannel) {
    AudioUtils::PlayVO(A::VO_Level1_Kestro, 100);
    AudioUtils::PauseLastVO();
    // Twice the length of the line, so an unpaused one would have ended and freed the channel.
    RunFor(2);
    EXPECT_EQ(AudioUtils::PlayVO(A::VO_Gameplay_Kestro_Hits, 1), -1);
    AudioUtils::ResumeLastVO();
    RunFor(1.1f);
    EXPECT_FALSE(AudioUtils::IsPlaying(A::VO_Level1_Kestro));
}

TEST_F(Voice, ASequencePlaysEachLineAfterTheOneBefore) {
    AudioUtils::PlaySequence({&A::VO_Level7_Zaptor, &A::VO_Level7_Kestro}, true, 100);
    EXPECT_FALSE(AudioUtils::IsPlaying(A::VO_Level7_Zaptor));  // Without an application manager nothing runs it.
    engine::SceneObject::Create("App").AddComponent<ApplicationManager>();
    AudioUtils::PlaySequence({&A::VO_Level7_Zaptor, &A::VO_Level7_Kestro}, true, 100);
    EXPECT_TRUE(AudioUtils::IsPlaying(A::VO_Level7_Zaptor));
    EXPECT_FALSE(AudioUtils::IsPlaying(A::VO_Level7_Kestro));
    // Past the first line's one second, but well before the second line would end at about 2 s.
    RunFor(1.1f);
    EXPECT_TRUE(AudioUtils::IsPlaying(A::VO_Level7_Kestro));
}

/// A cutscene of one custom clip, from 0 to 0.5 s, that plays `behaviour`.
engine::TimelinePlayer& Cutscene(AudioManagerBehaviour& behaviour) {
    engine::Timeline& timeline = engine::MakeAsset<engine::Timeline>();
    timeline.tracks.push_back({.name = "Audio",
                               .kind = engine::Timeline::TrackKind::Custom,
                               .clips = {{.start = 0, .duration = 0.5, .behaviour = behaviour}}});
    // Longer than the clip, which ends at 0.5 s, so that the clip ends while the timeline still
    // has time to run.
    timeline.minDuration = 1;
    engine::TimelinePlayer& player = engine::SceneObject::Create("Cutscene").AddComponent<engine::TimelinePlayer>();
    player.SetTimeline(timeline);
    // Returned without being played, so that a caller can still add children or bindings before
    // Play.
    return player;
}

TEST_F(Voice, ACutsceneClipSpeaksThroughTheChannelAndItsEndStopsItsOwnSound) {
    AudioManagerBehaviour& line = engine::MakeAsset<AudioManagerBehaviour>();
    line.m_AudioID = "VO_Gameplay_Kestro_Hits";
    // Below the 100 of the line already playing, so the clip's line is refused like a direct
    // PlayVO call.
    line.m_VoPriority = 5;
    AudioUtils::PlayVO(A::VO_Level1_Kestro, 100);
    Cutscene(line).Play();
    RunFor(0.1f);
    EXPECT_FALSE(AudioUtils::IsPlaying(A::VO_Gameplay_Kestro_Hits));

    // Empties the channel first, since a second line of priority 100 would be refused by the one
    // still playing.
    AudioUtils::StopAllVO();
    AudioManagerBehaviour& sound = engine::MakeAsset<AudioManagerBehaviour>();
    sound.m_AudioID = "VO_Level7_Zaptor";
    sound.m_isNormalSfx = true;
    AudioUtils::PlayVO(A::VO_Level1_Kestro, 100);
    Cutscene(sound).Play();
    RunFor(0.1f);
    EXPECT_TRUE(AudioUtils::IsPlaying(A::VO_Level7_Zaptor));
    // At 0.6 s the clip is over but its one-second sound would not be, so the silence comes from
    // the clip's end. The voice line, as old as the sound, must play on.
    RunFor(0.5f);
    EXPECT_FALSE(AudioUtils::IsPlaying(A::VO_Level7_Zaptor));
    EXPECT_TRUE(AudioUtils::IsPlaying(A::VO_Level1_Kestro));

    EXPECT_EQ(engine::MakeAsset<AudioManagerBehaviour>().Title(), " - Missing Audio ID - ");
}

// A clip that names where its sound plays plays it there, also a voice line, and never through the voice channel,
// whether the place is bound to the cutscene or lies below it.
TEST_F(Voice, ACutsceneClipWithAPlacePlaysThereBesideTheVoiceChannel) {
    for (const bool bound : {false, true}) {
        // The last round's line started only 0.7 s ago and would refuse its equal, so each round
        // clears the channel.
        AudioUtils::StopAllVO();
        AudioManagerBehaviour& line = engine::MakeAsset<AudioManagerBehaviour>();
        line.m_AudioID = "VO_Gameplay_Kestro_Hits";
        line.m_AudioParent = "Speaker";
        AudioUtils::PlayVO(A::VO_Level1_Kestro, 100);
        engine::TimelinePlayer& cutscene = Cutscene(line);
        // The bound object has another name and lies outside the cutscene, so only the binding can
        // lead to it.
        engine::SceneObject& speaker =
            bound ? engine::SceneObject::Create("Elsewhere") : cutscene.object().AddChild("Speaker");
        if (bound) cutscene.bindings["Speaker"] = speaker;
        cutscene.Play();
        RunFor(0.1f);
        EXPECT_TRUE(AudioUtils::IsPlaying(A::VO_Gameplay_Kestro_Hits)) << "bound " << bound;
        EXPECT_TRUE(AudioUtils::IsPlaying(A::VO_Level1_Kestro)) << "bound " << bound;
        RunFor(0.5f);
        EXPECT_FALSE(AudioUtils::IsPlaying(A::VO_Gameplay_Kestro_Hits)) << "bound " << bound;
        // Takes the child Speaker away too, so that the bound round cannot find the one from the
        // round before.
        engine::Destroy(cutscene.object());
        RunFor(0.1f);
    }
}

}  // namespace
}  // namespace Kestro
