// The textual form of requests, the factory, and how each kind judges loop and effect events.
#include <gmock/gmock.h>

#include "games/dj/music/LoopManager.h"
#include "games/dj/requests/AudienceRequestFactory.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Dj {
namespace {

namespace Factory = AudienceRequestFactory;

// Follows audience requests from their text to the points they earn. Text is parsed and validated
// into a character, a type and a parameter; the factory turns a record of these into a request
// object, which judges loop events and per-frame updates. The later tests hand such records to a
// manager, which places requests in a fixed number of slots and takes them through arrival,
// waiting and feedback. A manager gets its score zones, handler and level data before its first
// update, and loop events reach a request once it sits in a slot.
TEST(RequestText, ReadsAValidRequest) {
    const Factory::Parsed parsed = Factory::ParseRequestData("  kelby REQ   CueLoops  3 ");
    EXPECT_TRUE(parsed.valid);
    EXPECT_EQ(parsed.character, static_cast<int>(CharacterEnum::KELBY));
    EXPECT_EQ(parsed.requestType, static_cast<int>(RequestTypeEnum::CueLoops));
    // The parameter stays text, without the spaces around it; its meaning depends on the request
    // type.
    EXPECT_EQ(parsed.requestParams, "3");
    EXPECT_EQ(parsed.errorShort + parsed.errorLong, "");
    EXPECT_TRUE(Factory::ParseRequestData("ZELLA req playlooptype drums").valid) << "case is ignored";
    // An effect time may have a fraction, while the loop kinds need a whole number, as the 2.5 row
    // of the next test shows.
    EXPECT_TRUE(Factory::ParseRequestData("NEELA REQ AudioFX 2.5").valid);
}

TEST(RequestText, AnswersEachFaultWithItsMessages) {
    const std::string format(Factory::RequestFormat);
    // The short message names the fault and often echoes the offending word; the long one lists
    // what would be accepted, or stays empty. In "KELBY request 3" the keyword is found without
    // regard to case inside "request", so the rest of that word, "uest", is taken for the type.
    // PlaySample is a known type name but is refused, with the same text in both messages.
    const struct {
        const char* text;
        std::string errorShort, errorLong;
    } cases[] = {
        {"   ", "Request data is null or empty", format},
        {"KELBY CueLoops 3", "keyword REQ not found", format},
        {"BOB REQ CueLoops 3", "Character name not valid: BOB",
         "Character names: " + Factory::GetEnumValuesString<CharacterEnum>()},
        {"KELBY REQ   ", "Request type start not found", format},
        {"KELBY request 3", "Request type not valid: uest",
         "Request types: " + Factory::GetEnumValuesString<RequestTypeEnum>()},
        {"KELBY REQ CueLoops 0", "Loop number should be greater than 0: 0", ""},
        {"KELBY REQ NumLoops -2", "Loop number should be greater than 0: -2", ""},
        {"KELBY REQ NumLoops 2.5", "Request parameter should be a number: 2.5", ""},
        {"KELBY REQ AudioFX soon", "Request parameter should be a number: soon", ""},
        {"KELBY REQ AudioFX 0", "Effect time should be greater than 0: 0", ""},
        {"KELBY REQ StopLoopType kazoo", "Loop type not valid: kazoo",
         "Loop types: " + Factory::GetEnumValuesString<AudioLoopType>()},
        {"KELBY REQ PlaySample x", "Request type is not supported yet: PlaySample",
         "Request type is not supported yet: PlaySample"},
    };
    for (const auto& c : cases) {
        // New strings for each row, so a message left by an earlier row cannot satisfy a later
        // one.
        std::string errorShort, errorLong;
        EXPECT_FALSE(Factory::ValidateRequest(c.text, errorShort, errorLong)) << c.text;
        EXPECT_EQ(errorShort, c.errorShort) << c.text;
        EXPECT_EQ(errorLong, c.errorLong) << c.text;
    }
    // Twelve characters cover the first two names, five letters and a line break each.
    EXPECT_EQ(Factory::GetEnumValuesString<CharacterEnum>().substr(0, 12), "ZELLA\nFARLO\n");
}

struct Requests : testing::Test, rig::TestEngine {
    /// A song at 120 beats a minute over eight bars of click, whose loops each last a bar.
    static LoopManager& Loops(std::vector<AudioLoop> loops) {
        LoopManager& manager = engine::SceneObject::Create("Loops").AddComponent<LoopManager>();
        // 96000 samples at 48000 a second last 2 s, which is four beats at 120 a minute, so one
        // bar. The loops share this clip, and callers need to give just a name and a type.
        const auto clip = engine::AudioClip::Create("a", 96'000, 1, 48'000);
        for (AudioLoop& loop : loops) loop.clip = clip;
        manager.Setup({"one", 120, engine::AudioClip::Create("click", 96'000 * 8, 1, 48'000), std::move(loops)});
        return manager;
    }
    // The last two fields are the samples where the request is issued and where its time runs out,
    // here one second apart. The character plays no part in how a request is judged in these
    // tests.
    static AudienceRequestData Record(RequestTypeEnum type, std::string params) {
        return {CharacterEnum::TRISS, type, std::move(params), 0, 48'000};
    }
};

TEST_F(Requests, TheFactoryRefusesWhatCannotBecomeARequest) {
    log.ExpectError("No implementation for request type: PlaySample");
    log.ExpectError("Failed to create request of type NumLoops with parameter data 0");
    log.ExpectError("Failed to create request of type PlayLoopType with parameter data kazoo");
    // These records are built directly and have not been through ValidateRequest, so the factory
    // has to check the type and the parameter itself. A refusal is an empty result together with a
    // logged error.
    EXPECT_FALSE(Factory::CreateRequest(Record(RequestTypeEnum::PlaySample, "DRUMS")));
    EXPECT_FALSE(Factory::CreateRequest(Record(RequestTypeEnum::NumLoops, "0")));
    EXPECT_FALSE(Factory::CreateRequest(Record(RequestTypeEnum::PlayLoopType, "kazoo")));
}

TEST_F(Requests, EachKindJudgesTheEventsItWaitsFor) {
    // No song is set up, because the events are handed to the requests directly. The effect
    // request needs nothing from the manager but effectInUse.
    LoopManager& manager = engine::SceneObject::Create("Loops").AddComponent<LoopManager>();
    const auto play = Factory::CreateRequest(Record(RequestTypeEnum::PlayLoopType, "drums"));
    const auto stop = Factory::CreateRequest(Record(RequestTypeEnum::StopLoopType, "BASS"));
    const auto count = Factory::CreateRequest(Record(RequestTypeEnum::NumLoops, "2"));
    const auto effect = Factory::CreateRequest(Record(RequestTypeEnum::AudioFX, "0.5"));
    for (const auto* request : {&play, &stop, &count, &effect}) ASSERT_TRUE(*request);

    // Neither event fits the play or the stop request: one is a start of the wrong type, the other
    // a stop of the wrong type. The count takes a start of any type, so it now stands at one of
    // the two it needs.
    for (const auto* request : {&play, &stop, &count}) {
        (*request)->LoopStarted(AudioLoopType::BASS);
        (*request)->LoopStopped(AudioLoopType::DRUMS);
        (*request)->Update(manager, 0.1f);
    }
    EXPECT_FALSE(play->IsFulfilled() || stop->IsFulfilled() || count->IsFulfilled());
    // The play and stop requests are satisfied by the event itself, with no update after it. The
    // count reaches two here but is judged later.
    play->LoopStarted(AudioLoopType::DRUMS);
    stop->LoopStopped(AudioLoopType::BASS);
    count->LoopStarted(AudioLoopType::BASS);
    EXPECT_FALSE(count->IsFulfilled()) << "a count is judged at its update";
    count->Update(manager, 0.1f);
    EXPECT_TRUE(play->IsFulfilled() && stop->IsFulfilled() && count->IsFulfilled());

    effect->Update(manager, 0.4f);
    EXPECT_FALSE(effect->IsFulfilled()) << "selecting an effect adds nothing";
    manager.effectInUse = true;
    effect->Update(manager, 0.25f);
    // Two quarters make exactly 0.5 in floating point, so this also shows that reaching the asked
    // time is enough and that it need not be exceeded.
    effect->Update(manager, 0.25f);
    EXPECT_TRUE(effect->IsFulfilled());
}

TEST_F(Requests, ACueRequestCountsTheTypesWaitingForTheBarAtEachLook) {
    LoopManager& manager = engine::SceneObject::Create("Loops").AddComponent<LoopManager>();
    const auto clip = engine::AudioClip::Create("a", 96'000, 1, 48'000);
    manager.Setup(
        {"one",
         120,
         engine::AudioClip::Create("click", 96'000 * 4, 1, 48'000),
         {{"d1", clip, AudioLoopType::DRUMS}, {"d2", clip, AudioLoopType::DRUMS}, {"b", clip, AudioLoopType::BASS}}});
    const auto cue = Factory::CreateRequest(Record(RequestTypeEnum::CueLoops, "2"));
    // Played loops first wait for the next bar start, and a cue request looks at those still
    // waiting. It counts their types: two drum loops make one, and the bass loop makes the second.
    manager.PlayLoopInSet(0);
    manager.PlayLoopInSet(1);
    cue->Update(manager, 0);
    EXPECT_FALSE(cue->IsFulfilled()) << "two loops of one type are one cue";
    manager.PlayLoopInSet(2);
    cue->Update(manager, 0);
    EXPECT_TRUE(cue->IsFulfilled());
    // A bar lasts 2 s here, so 2.5 s takes the song past a bar start. The loops are then playing
    // and no longer waiting, and since the request counts afresh at each update, it goes back to
    // unfulfilled.
    RunFor(2.5f);  // the bar start plays them
    cue->Update(manager, 0);
    EXPECT_FALSE(cue->IsFulfilled());
}

}  // namespace
}  // namespace Dj

#include "games/dj/requests/AudienceRequestManager.h"
#include "games/dj/requests/AudienceRequestUI.h"
#include "platform/ui/Text.h"

namespace Dj {
namespace {

TEST_F(Requests, AStoryRequestIsIssuedAtItsSampleAndScoredByTheZoneItsTimerReached) {
    LoopManager& loops =
        Loops({{.name = "drums", .type = AudioLoopType::DRUMS}, {.name = "bass", .type = AudioLoopType::BASS}});
    // Four requests fall due at once for two slots. ZELLA takes the first, FARLO is passed over
    // since no bass plays to be stopped, HOLTA takes the second, and KELBY finds none free, which
    // logs the expected error.
    AudienceRequestManager manager(2);
    // A zone starts at a fraction of the request's lifetime. For the 4 s used here, 300 points
    // hold until 2 s, 200 until 3.2 s and 100 after that.
    manager.SetScoreZones({{0, {}, 300}, {0.5f, {}, 200}, {0.8f, {}, 100}});
    std::vector<int> earned;
    manager.SetRequestHandler([&](const RequestSlot&, int points) { earned.push_back(points); });
    log.ExpectError("Failed to find free slot for request NumLoops");
    manager.SetLevelData({{CharacterEnum::ZELLA, RequestTypeEnum::PlayLoopType, "DRUMS", 0, 4 * 48'000},
                          {CharacterEnum::FARLO, RequestTypeEnum::StopLoopType, "BASS", 0, 4 * 48'000},
                          {CharacterEnum::HOLTA, RequestTypeEnum::CueLoops, "1", 0, 4 * 48'000},
                          {CharacterEnum::KELBY, RequestTypeEnum::NumLoops, "1", 0, 4 * 48'000}});
    const auto update = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // The engine moves on before the manager looks, so the manager sees the song position
            // and the waiting loops of the current frame.
            Step();
            manager.UpdateRequests(loops, 1 / 60.0f);
        }
    };
    update(1);
    const auto& slots = manager.Slots();
    ASSERT_TRUE(slots[0].Busy() && slots[1].Busy()) << "a stop request with nothing playing takes no slot";
    EXPECT_EQ(slots[0].request->RequestData().character, CharacterEnum::ZELLA);
    EXPECT_EQ(slots[1].request->RequestData().character, CharacterEnum::HOLTA);
    // The lifetime runs from the song position at issue to the end sample, so the tolerance leaves
    // room for one frame, about 0.017 s.
    EXPECT_NEAR(slots[0].lifetime, 4, 0.02f);

    manager.LoopStarted(AudioLoopType::DRUMS);
    update(1);
    EXPECT_TRUE(earned.empty()) << "a request is judged once its arrival has been shown";
    // Twelve more frames, 0.2 s, are enough for the arrival to end and the request to be judged.
    update(12);
    ASSERT_EQ(earned, (std::vector<int>{300})) << "the start during the arrival counts";
    EXPECT_EQ(slots[0].state, RequestSlot::State::FEEDBACK);

    update(138);  // half the cue request's lifetime, after its arrival
    // The cue request has waited for more than 2 s but less than 3.2 s, which puts it in the 200
    // zone. Its parameter asks for one waiting type, whichever it is, so the bass loop will do,
    // and the next update comes before the bar that would start the loop.
    loops.PlayLoopInSet(1);
    update(1);
    EXPECT_EQ(earned, (std::vector<int>{300, 200}));
}

TEST_F(Requests, ARequestWithNoTimeLeftNeverFailsAndOnlyLoopEventsCanSatisfyIt) {
    LoopManager& loops = Loops({{.name = "drums", .type = AudioLoopType::DRUMS}});
    AudienceRequestManager manager(2);
    manager.SetScoreZones({{0, {}, 300}});
    std::vector<CharacterEnum> satisfied;
    manager.SetRequestHandler(
        [&](const RequestSlot& slot, int) { satisfied.push_back(slot.request->RequestData().character); });
    // Both run out on the sample where they are issued.
    manager.SetLevelData({{CharacterEnum::ZELLA, RequestTypeEnum::PlayLoopType, "DRUMS", 0, 0},
                          {CharacterEnum::KELBY, RequestTypeEnum::NumLoops, "1", 0, 0}});
    const auto update = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            manager.UpdateRequests(loops, 1 / 60.0f);
        }
    };
    update(1);
    // The requests must already be in their slots for this event to reach them, hence the update
    // before it. Both take the start: it satisfies the play request by itself, whereas the count
    // waits for a judging step that does not come when there is no time left.
    manager.LoopStarted(AudioLoopType::DRUMS);
    update(5 * 60);
    EXPECT_EQ(satisfied, (std::vector<CharacterEnum>{CharacterEnum::ZELLA})) << "the count is judged only at its step";
    EXPECT_EQ(manager.Slots()[1].state, RequestSlot::State::WAITING) << "no timer runs, so it never fails";
    // The start was counted even though the request was never judged by it.
    EXPECT_EQ(manager.Slots()[1].request->Count(), 1);
}

TEST_F(Requests, ASlotsCounterMovesOnlyWhileItsRequestWaits) {
    LoopManager& loops = Loops({{.name = "drums", .type = AudioLoopType::DRUMS}});
    AudienceRequestUI& ui = engine::SceneObject::Create("Slot").AddComponent<AudienceRequestUI>();
    ui.m_loopCounterText = engine::SceneObject::Create("Counter").AddComponent<engine::Text>();
    AudienceRequestManager manager(1);
    manager.SetScoreZones({{0, {}, 300}});
    manager.SetLevelData({{CharacterEnum::KELBY, RequestTypeEnum::NumLoops, "2", 0, 4 * 48'000}});
    const auto update = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            manager.UpdateRequests(loops, 1 / 60.0f);
            // Shown after the manager's update, so the text belongs to the state that the same
            // frame has just reached.
            ui.Show(manager.Slots()[0], manager.ScoreZones());
        }
    };
    // The rows are one continuous run and depend on their order: each takes up the slot as the row
    // before left it. The request asks for two starts, and the third, which comes during the
    // feedback, must not turn the shown 2 into a 3.
    const struct {
        const char* moment;
        int loopStarts, frames;
        RequestSlot::State state;
        const char* shown;
    } moments[] = {
        {"a start during the arrival is not shown yet", 1, 1, RequestSlot::State::INTRO, "0"},
        {"it shows once the request waits", 0, 12, RequestSlot::State::WAITING, "1"},
        {"the start that satisfies it shows with its success", 1, 1, RequestSlot::State::FEEDBACK, "2"},
        {"a start during the success leaves the count as judged", 1, 1, RequestSlot::State::FEEDBACK, "2"},
    };
    update(1);
    for (const auto& moment : moments) {
        for (int i = 0; i < moment.loopStarts; ++i) manager.LoopStarted(AudioLoopType::DRUMS);
        update(moment.frames);
        EXPECT_EQ(manager.Slots()[0].state, moment.state) << moment.moment;
        EXPECT_EQ(ui.m_loopCounterText->text, moment.shown) << moment.moment;
    }
}

TEST_F(Requests, AnEndlessGameMakesUpRequestsFromTheSongAndWaitsForAFreeSlot) {
    LoopManager& loops = Loops({{.name = "drums", .type = AudioLoopType::DRUMS},
                                {.name = "hit", .type = AudioLoopType::HIT, .oneShot = true}});
    AudienceRequestManager manager(1);
    EndlessRequestSettings settings;
    // Equal bounds leave nothing to chance, so the random wait is exactly 2 s and, by the next
    // line, the lifetime exactly 3 s.
    settings.m_minWaitTimer = settings.m_maxWaitTimer = 2;
    settings.m_minRequestTimer = settings.m_maxRequestTimer = 3;
    // Effect and stop requests are passed over while nothing plays, so the bag moves on to the play request.
    settings.m_endlessModeRequestTypes = {RequestTypeEnum::AudioFX, RequestTypeEnum::StopLoopType,
                                          RequestTypeEnum::PlayLoopType};
    manager.SetEndless(settings, {AudioLoopType::DRUMS, AudioLoopType::HIT});
    const auto update = [&](float seconds) {
        // Only the manager's own time advances here. The engine is not stepped and no loop is
        // started, so nothing plays throughout the test.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) manager.UpdateRequests(loops, 1 / 60.0f);
    };
    update(0.9f);
    EXPECT_FALSE(manager.Slots()[0].Busy()) << "the first request comes after a second";
    update(0.2f);
    const RequestSlot& slot = manager.Slots()[0];
    ASSERT_TRUE(slot.Busy());
    EXPECT_EQ(slot.request->RequestData().requestType, RequestTypeEnum::PlayLoopType);
    EXPECT_EQ(slot.request->RequestData().requestParams, "DRUMS") << "a hit is never asked for outside the story";
    EXPECT_EQ(slot.lifetime, 3);

    update(3.8f);  // it arrives, runs out, and its failure shows for half a second
    EXPECT_FALSE(manager.Slots()[0].Busy());
    // The slot came free shortly before, and its 2 s pause is still running. Had the pause begun
    // while the slot was busy, it would be over by now and a new request would be there.
    update(1.0f);
    EXPECT_FALSE(manager.Slots()[0].Busy()) << "the pause runs only while a slot is free";
    update(1.1f);
    EXPECT_TRUE(manager.Slots()[0].Busy());

    AudienceRequestManager effectsOnly(1);
    settings.m_endlessModeRequestTypes = {RequestTypeEnum::AudioFX, RequestTypeEnum::StopLoopType};
    effectsOnly.SetEndless(settings, {AudioLoopType::DRUMS});
    // With nothing playing, neither type in the bag can be made, so these 300 updates also show
    // that the search for a possible type comes to an end instead of going round the bag forever.
    for (int frame = 0; frame < 60 * 5; ++frame) effectsOnly.UpdateRequests(loops, 1 / 60.0f);
    EXPECT_FALSE(effectsOnly.Slots()[0].Busy()) << "content with only effect and stop requests makes none, and goes on";
}

}  // namespace
}  // namespace Dj
