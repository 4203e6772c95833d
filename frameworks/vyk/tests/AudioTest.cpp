/*
 * Checks the audio layer from single events up to the manager, by running engine time and looking
 * at the state of events, sequences and sources. The fixture builds sequences out of
 * silent-until-played sources with clips of known length, so each expected moment can be worked
 * out from lengths and delays. Most checks come in pairs, one just before such a moment and one
 * just after it. The later tests cover banks, groups, the choice of clips by speaker and the
 * conversion of gain to decibels.
 */
#include <gmock/gmock.h>

#include "frameworks/vyk/Register.h"
#include "frameworks/vyk/audio/AudioFX.h"
#include "frameworks/vyk/audio/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"
#include "testing/fixture/HeapGrowth.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Node.h"

namespace VYK {
namespace {

using State = AudioEvent::State;

// Names the sounds that the bank test plays through the manager. Its AddSequence names must equal
// these strings for the manager to find them.
struct Sounds : AudioEnumTemplate {
    static inline const AudioValue none{"none"}, Coin{"Coin"}, Theme{"Theme"}, Other{"Other"};
    Sounds() { Register({&none, &Coin, &Theme, &Other}); }
};
// Only General is listed in the manager's banks by the fixture; Unknown is there to be refused.
const SoundbankValue General{"Soundbank_General"}, Unknown{"Soundbank_Unknown"};

/// Builds banks as the editor would: a sequence per child, an event per grandchild, each with a source below it.
struct Audio : testing::Test, rig::TestEngine {
    Audio() : rig::TestEngine({Register}) {
        manager = engine::SceneObject::Create("Audio").AddComponent<AudioManager>();
        manager->mAudioBanks = {General.Name()};
    }

    /// Events of these clip lengths and delays, in seconds.
    AudioSequence& AddSequence(engine::SceneObject& parent, std::string name,
                               std::vector<std::pair<float, float>> events) {
        engine::SceneObject& holder = parent.AddChild(name);
        AudioSequence& sequence = holder.AddComponent<AudioSequence>();
        sequence.mName = std::move(name);
        for (auto [length, delay] : events) {
            engine::SceneObject& eventObject = holder.AddChild("Event");
            engine::AudioSource& source = eventObject.AddChild("Source").AddComponent<engine::AudioSource>();
            // The source must not start by itself, or it would sound before its event plays it.
            source.playOnAwake = false;
            // The length is given in samples at 48000 a second: 0.5 s becomes 24000 samples.
            source.SetClip(engine::AudioClip::Create("tone", static_cast<int>(length * 48000), 1, 48000));
            AudioEvent& event = eventObject.AddComponent<AudioEvent>();
            event.Delay = delay;
            event.mSource = source;
            // The order of this list is the order in which the events play.
            sequence.mEventList.push_back(event);
        }
        return sequence;
    }
    // Each sequence of the bank has a single event of half a second without delay.
    engine::SceneObject& Bank(std::initializer_list<std::string> names) {
        engine::SceneObject& bank = engine::SceneObject::Create("Bank");
        bank.AddComponent<SoundBank>();
        for (const std::string& name : names) AddSequence(bank, name, {{0.5f, 0}});
        bank.SetActive(false);
        return bank;
    }

    const Sounds sounds;
    engine::Ref<AudioManager> manager;
};

TEST_F(Audio, EventsOfASequenceFinishOneAfterAnother) {
    AudioSequence& sequence = AddSequence(engine::SceneObject::Create("Bank"), "Chain", {{1.0f, 0.5f}, {2.0f, 0.2f}});
    Step();
    EXPECT_EQ(sequence.Play(), 0);
    const auto& events = sequence.Instance(0).Events();
    EXPECT_EQ(events[0]->CurrentState(), State::Playing);
    // The second event counts as playing from the start, although its turn comes after the first.
    EXPECT_EQ(events[1]->CurrentState(), State::Playing);
    RunFor(1.45f);
    EXPECT_TRUE(events[0]->IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(events[0]->IsPlaying());
    RunFor(2.1f);
    EXPECT_TRUE(sequence.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(Audio, ResumeGivesEachEventTheStateItHadSoAFinishedOneStaysFinished) {
    AudioSequence& sequence = AddSequence(engine::SceneObject::Create("Bank"), "Chain", {{0.5f, 0}, {1.0f, 0}});
    Step();
    sequence.Play();
    // After 0.6 s the first event, 0.5 s long, is over and the second is 0.1 s into its 1.0 s.
    RunFor(0.6f);
    const auto& events = sequence.Instance(0).Events();
    ASSERT_EQ(events[0]->CurrentState(), State::Stopped);

    sequence.Pause(-1);
    EXPECT_EQ(events[1]->CurrentState(), State::Paused);
    RunFor(3);  // The finish of a paused event waits for the pause.
    EXPECT_EQ(events[1]->CurrentState(), State::Paused);
    sequence.Resume(-1);
    EXPECT_EQ(events[0]->CurrentState(), State::Stopped);
    EXPECT_EQ(events[1]->CurrentState(), State::Playing);
    // The three seconds of the pause do not count: 0.1 + 0.85 = 0.95 s is short of the second
    // event's end, and another 0.1 s passes it.
    RunFor(0.85f);
    EXPECT_TRUE(sequence.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(sequence.IsPlaying());
}

// Half of the delay of 1 s runs before the pause. After it, 0.5 + 0.45 = 0.95 s is still too early
// and 1.05 s is enough; the two paused seconds add nothing.
TEST_F(Audio, ADelayedEventHoldsItsCountdownWhilePaused) {
    engine::SceneObject& holder = engine::SceneObject::Create("Delayed");
    DelayedAudioEvent& event = holder.AddComponent<DelayedAudioEvent>();
    event.mDelay = 1;
    Step();
    event.Prepare(nullptr, Speaker::Null);
    RunFor(0.5f);
    event.Pause();
    RunFor(2);
    EXPECT_FALSE(event.IsPlaying());
    event.Resume();
    RunFor(0.45f);
    EXPECT_FALSE(event.IsPlaying());
    RunFor(0.1f);
    EXPECT_TRUE(event.IsPlaying());
}

TEST_F(Audio, PoolsFollowTheirRuleWhenEveryInstanceIsBusy) {
    const struct {
        AudioSequence::MaxInstanceExceedActions rule;
        int pool;
        // The instance each call to Play should return, or -1 where nothing is played. With a pool
        // of three, StopNewest gives 2 twice, as the fourth call takes over the instance started
        // last.
        std::vector<int> ids;
    } cases[] = {
        {AudioSequence::MaxInstanceExceedActions::StopNewest, 3, {0, 1, 2, 2}},
        {AudioSequence::MaxInstanceExceedActions::StopOldest, 1, {0, 0}},
        {AudioSequence::MaxInstanceExceedActions::DontPlay, 1, {0, -1}},
    };
    for (const auto& test : cases) {
        AudioSequence& sequence = AddSequence(engine::SceneObject::Create("Bank"), "Pool", {{1.0f, 0}});
        // Pool and rule are set before Step, in which the sequence sets up its instances.
        sequence.m_MaxSequence = test.pool;
        sequence.m_ToDoWhenMaxInstanceExceeded = test.rule;
        Step();
        std::vector<int> ids;
        // No time passes between the calls, so every instance started earlier is still busy.
        for (std::size_t i = 0; i < test.ids.size(); ++i) ids.push_back(sequence.Play());
        EXPECT_EQ(ids, test.ids) << static_cast<int>(test.rule);
    }
    AudioSequence& never = AddSequence(engine::SceneObject::Create("Bank"), "Never", {{1.0f, 0}});
    // With a probability of 0 the call is refused although an instance is free.
    never.m_ProbabilityToBePlayed = 0;
    EXPECT_EQ(never.Play(), -1);
}

TEST_F(Audio, APoolOfMoreInstancesThanEverPlayAtOnceKeepsOne) {
    log.ExpectError("The sequence Crowd keeps at most 32 instances, not 2000000000, so it has one");
    engine::SceneObject& bank = engine::SceneObject::Create("Bank");
    AudioSequence& sequence = AddSequence(bank, "Crowd", {{1.0f, 0}});
    sequence.m_MaxSequence = 2'000'000'000;
    // The growth must stay below 1 MiB, which shows that the size asked for is refused before
    // anything is allocated for it.
    EXPECT_LT(rig::HeapGrowthDuring([&] { Step(); }), 1u << 20);
    EXPECT_EQ(bank.transform().Child(0).ChildCount(), 1) << "no copies beside the one event";
    EXPECT_EQ(sequence.Play(), 0);
}

// A bank's scene may name its sequence at any length: the error about its pool quotes the name's beginning.
TEST_F(Audio, TheErrorAboutAPoolFromASceneQuotesALongNameByItsBeginning) {
    log.ExpectError("The sequence nnn");
    content::Scene scene;
    scene.Add("Bank").Add("Crowd").With("VYK.AudioSequence",
                                        {{"mName", std::string(900'000, 'n')}, {"m_MaxSequence", 2'000'000'000}});
    Load(scene.ToJson());
    Step();
    ASSERT_THAT(log.errors(), testing::SizeIs(1));
    // The figures stand after the name in the message, so finding them shows that the name was
    // shortened and not the message cut at its end.
    EXPECT_THAT(log.errors()[0], testing::HasSubstr("keeps at most 32 instances, not 2000000000"));
    EXPECT_LT(log.errors()[0].size(), 1000u) << log.errors()[0].substr(0, 1000);
}

TEST_F(Audio, AFadeOutTakesTheStopOverAndAFadeInRises) {
    AudioSequence& sequence = AddSequence(engine::SceneObject::Create("Bank"), "Loop", {{1.0f, 0}});
    AudioEvent& event = *sequence.mEventList[0];
    // A looping event does not end by itself, so only the stop and its fade can finish it.
    event.Loop = true;
    event.Volume = 0.8f;
    FadeOut& fade = event.object().AddComponent<FadeOut>();
    fade.mDuration = 1;
    event.mFXList = {fade};
    Step();
    sequence.Play();
    RunFor(0.5f);
    sequence.Stop(-1);
    // The fade holds the event in Stopping until the volume has run down; without an effect the
    // stop would be immediate.
    EXPECT_EQ(event.CurrentState(), State::Stopping);
    RunFor(0.5f);
    // Half of the 1 s fade takes the volume from 0.8 to 0.4.
    EXPECT_NEAR(event.Source()->volume, 0.4f, 0.03f);
    RunFor(0.55f);
    EXPECT_EQ(event.CurrentState(), State::Stopped);
    EXPECT_EQ(event.Source()->volume, 0);

    FadeIn& rise = event.object().AddComponent<FadeIn>();
    rise.mDuration = 2;
    event.mFXList = {rise};
    sequence.Play();
    // The rise starts at 0 and heads for the event's Volume, not for the 0 that the fade-out left
    // in the source. After 1 s of 2 it stands at 0.4.
    EXPECT_EQ(event.Source()->volume, 0);
    RunFor(1);
    EXPECT_NEAR(event.Source()->volume, 0.4f, 0.03f);
    RunFor(1.05f);
    EXPECT_FLOAT_EQ(event.Source()->volume, 0.8f);
}

// The stop comes while the first event plays. The second is passed over without its turn, and the
// last begins at once instead of waiting for the others.
TEST_F(Audio, APlayLastEventStopPlaysTheOutroAtOnce) {
    AudioSequence& sequence = AddSequence(engine::SceneObject::Create("Bank"), "Outro", {{1, 0}, {1, 0}, {1, 0}});
    sequence.m_ToDoOnStop = AudioSequence::OnStopAction::PlayLastEvent;
    Step();
    sequence.Play();
    RunFor(0.5f);
    sequence.Stop(0);
    const auto& events = sequence.Instance(0).Events();
    EXPECT_EQ(events[0]->CurrentState(), State::Stopped);
    EXPECT_EQ(events[1]->CurrentState(), State::Stopped);
    EXPECT_EQ(events[2]->CurrentState(), State::Playing);
    EXPECT_EQ(sequence.Instance(0).Current(), events[2]);
}

TEST_F(Audio, RandomPicksFollowTheirRules) {
    engine::SceneObject& holder = engine::SceneObject::Create("Random");
    RandomAudioEvent& event = holder.AddComponent<RandomAudioEvent>();
    event.m_SoundList.resize(3);
    std::vector<int> picks;
    event.m_CanPlayTwoTime = false;
    for (int i = 0; i < 30; ++i) picks.push_back(event.Pick());
    // Compares each pick with the one before it, since only immediate repeats are ruled out.
    for (std::size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]);

    event.m_CanPlayTwoTime = true;
    event.m_ExhaustBeforeRestarting = true;
    for (RandomAudioEvent::RandomSound& sound : event.m_SoundList) sound.weight = 1;
    RandomAudioEvent& fresh = engine::SceneObject::Create("Fresh").AddComponent<RandomAudioEvent>();
    fresh.m_SoundList.resize(3);
    fresh.m_ExhaustBeforeRestarting = true;
    std::vector<int> cycle;
    // Seven picks cover two full rounds of three and the start of a third. Each round uses every
    // sound once, and a round that follows another opens with sound 0.
    for (int i = 0; i < 7; ++i) cycle.push_back(fresh.Pick());
    EXPECT_THAT(std::vector(cycle.begin(), cycle.begin() + 3), testing::UnorderedElementsAre(0, 1, 2));
    EXPECT_EQ(cycle[3], 0);
    EXPECT_THAT(std::vector(cycle.begin() + 4, cycle.begin() + 6), testing::UnorderedElementsAre(1, 2));
    EXPECT_EQ(cycle[6], 0);
}

TEST_F(Audio, BanksRegisterTheirSequencesOnceAndTheMusicIsReplacedAsAWhole) {
    log.ExpectError("not defined : Nothing");
    // A bank the manager does not list is refused, so its sequence cannot be found afterwards.
    manager->Load(Unknown, Bank({"Coin"}));
    EXPECT_EQ(manager->Sequence("Coin"), nullptr);
    engine::SceneObject& bank = Bank({"Coin", "Theme", "Other"});
    manager->Load(General, bank);
    // Loading the same bank again adds nothing: the manager still has one child.
    manager->Load(General, bank);
    EXPECT_EQ(manager->transform().ChildCount(), 1);
    Step();

    EXPECT_EQ(manager->Play(Sounds::Coin), 0);
    EXPECT_EQ(manager->Play("Nothing"), -1);
    manager->PlayMusic({&Sounds::Theme});
    manager->PlayMusic({&Sounds::Theme, &Sounds::Other});  // Shares one: nothing changes.
    EXPECT_FALSE(manager->IsPlaying(Sounds::Other));
    // This set shares nothing with the music that plays, so Theme stops and Other takes its place.
    manager->PlayMusic({&Sounds::Other});
    EXPECT_TRUE(manager->IsPlaying(Sounds::Other));
    EXPECT_FALSE(manager->IsPlaying(Sounds::Theme));

    manager->Unload(General);
    // Unloading the bank takes its sounds away from the manager, so Play answers -1 as for an
    // unknown name.
    EXPECT_EQ(manager->Play(Sounds::Coin), -1);
}

TEST_F(Audio, AGroupQueuesIgnoresOrCutsIn) {
    engine::SceneObject& bank = engine::SceneObject::Create("Bank");
    AudioSequence& a = AddSequence(bank, "A", {{0.5f, 0}});
    AudioSequence& b = AddSequence(bank, "B", {{0.5f, 0}});
    Step();
    AudioGroup group("voice");
    group.Play(a, nullptr, Speaker::Null, AudioGroup::AudioGroupBehaviour::Queue);
    group.Play(b, nullptr, Speaker::Null, AudioGroup::AudioGroupBehaviour::Queue);
    // The group is busy with the first sequence, so this request is dropped and only the queued
    // one waits.
    group.Play(a, nullptr, Speaker::Null, AudioGroup::AudioGroupBehaviour::Ignore);
    EXPECT_EQ(group.Waiting(), 1u);
    EXPECT_FALSE(b.IsPlaying());
    // The queue moves on only in Update, which therefore has to be called in each frame until the
    // second sequence starts.
    rig::FrameRunner::RunUntil([&] {
        group.Update();
        return b.IsPlaying();
    });
    EXPECT_FALSE(a.IsPlaying());
    // Stops what plays and starts the new sequence in the same call, without an Update.
    group.Play(a, nullptr, Speaker::Null, AudioGroup::AudioGroupBehaviour::BypassAndClear);
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_EQ(group.CurrentlyPlaying(), &a);
}

TEST_F(Audio, SpeakerEventsPickTheirClipBySpeaker) {
    engine::SceneObject& holder = engine::SceneObject::Create("Speakers");
    engine::AudioSource& source = holder.AddChild("Source").AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    SpeakerSpecificAudioEvent& event = holder.AddComponent<SpeakerSpecificAudioEvent>();
    event.mSource = source;
    for (int i = 0; i < 7; ++i) {
        event.m_AudioClipList.push_back(engine::AudioClip::Create("clip" + std::to_string(i), 4800, 1, 48000));
    }
    Step();
    const struct {
        Speaker speaker;
        // A default channel of -1 leaves the choice to the speaker: Null takes clip 6, the last,
        // and RearRight clip 5. With Null and a default of 2, clip 2 is taken.
        int defaultChannel, clip;
    } cases[] = {{Speaker::Null, -1, 6}, {Speaker::Null, 2, 2}, {Speaker::RearRight, -1, 5}};
    for (const auto& test : cases) {
        event.m_DefaultChannel = test.defaultChannel;
        event.Prepare(nullptr, test.speaker);
        EXPECT_EQ(event.Source()->clip()->name(), "clip" + std::to_string(test.clip));
    }

    engine::SceneObject& random = engine::SceneObject::Create("RandomSpeakers");
    engine::AudioSource& drum = random.AddChild("Drum").AddComponent<engine::AudioSource>();
    drum.playOnAwake = false;
    drum.SetClip(engine::AudioClip::Create("Drum", 4800, 1, 48000));
    RandomSpeakerSpecificAudioEvent& byName = random.AddComponent<RandomSpeakerSpecificAudioEvent>();
    byName.m_SoundList = {{.source = drum}};
    // The keys join "Drum" and the speaker's name, and Null has an entry of its own.
    for (const char* name : {"DrumCenter", "DrumNull"}) {
        byName.m_AudioClipList[name] = engine::AudioClip::Create(name, 4800, 1, 48000);
    }
    Step();
    byName.Prepare(nullptr, Speaker::Center);
    EXPECT_EQ(byName.Source()->clip()->name(), "DrumCenter");
    byName.Prepare(nullptr, Speaker::Null);
    EXPECT_EQ(byName.Source()->clip()->name(), "DrumNull");
}

TEST(AudioManager, GainsBecomeDecibels) {
    const struct {
        float gain, decibels;
    } cases[] = {{0, -80}, {0.0001f, -80}, {0.1f, -20}, {0.5f, -6.0206f}, {1, 0}, {2, 0}};
    for (auto [gain, decibels] : cases) EXPECT_NEAR(AudioManager::ToDecibels(gain), decibels, 1e-4f) << gain;
}

}  // namespace
}  // namespace VYK
