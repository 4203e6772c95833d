/*
 * Runs requests against a loopback server inside a test engine and checks what a caller sees:
 * status, text, error, progress and handlers. The Requests fixture serves a story of 1000 bytes,
 * to which the sizes and limits below refer, and its Done helper takes a request to its end in one
 * step. Faults are switched on with Break and off with Heal, while limits, deadline and latency
 * are set on the engine's Network service. One test feeds header lines to RedirectWatch without a
 * server, and the last one runs on the real clock.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "platform/net/Network.h"
#include "platform/net/RedirectWatch.h"
#include "platform/storage/Files.h"
#include "testing/fixture/HeapGrowth.h"
#include "testing/fixture/TestEngine.h"
#include "testing/server/LoopbackServer.h"

namespace engine {
namespace {

using rig::Fault;
using testing::HasSubstr;

struct Requests : testing::Test, rig::TestEngine {
    Requests() { server.Serve("/story", std::string(1000, 'a')); }

    // Checks both halves of the promise: the request is still open when it is handed over, and one
    // step ends it. That step has to wait for the transfer however long it really takes, which the
    // tests of stalls and slow replies depend on.
    std::shared_ptr<WebRequest> Done(std::shared_ptr<WebRequest> request) {
        EXPECT_FALSE(request->IsDone());
        Step();
        EXPECT_TRUE(request->IsDone());
        return request;
    }

    rig::LoopbackServer server;
};

TEST_F(Requests, GetsAndPosts) {
    server.Redirect("/moved", server.Url("/story"));
    const auto got = Done(WebRequest::Get(server.Url("/moved")));
    EXPECT_EQ(got->error(), "");
    EXPECT_EQ(got->status(), 200);
    EXPECT_EQ(got->text().size(), 1000u);

    for (const auto post : {WebRequest::PostForm, WebRequest::PostMultipart}) {
        // The value holds a plus, an equals sign, an ampersand, a space and a letter outside
        // ASCII, so it comes back whole only if both kinds of post encode it properly.
        Done(post(server.Url("/story"), {{"d", "a+b=&c é"}, {"h", "1"}}));
        EXPECT_EQ(server.requests().back().method, "POST");
        EXPECT_EQ(server.requests().back().fields.at("d"), "a+b=&c é");
    }
    // The multipart post is the second of the loop, so it is the last request that the server saw.
    EXPECT_THAT(server.requests().back().contentType, HasSubstr("multipart"));
}

TEST_F(Requests, AnErrorStatusKeepsItsBody) {
    server.Serve("/secret", "Not for you", 403);
    const auto request = Done(WebRequest::Get(server.Url("/secret")));
    EXPECT_TRUE(request->Failed());
    EXPECT_EQ(request->status(), 403);
    EXPECT_EQ(request->text(), "Not for you");
}

TEST_F(Requests, WriteABodyIntoADraftAndLetItGoOnceDone) {
    server.Serve("/secret", "Not for you", 403);
    for (const char* path : {"/story", "/secret"}) {
        auto draft = std::make_shared<Files::Draft>(folder / "body");
        // Watches the draft without owning it. The request is still alive when the test drops its
        // own pointer, so the draft can expire only if the request has let go of it too.
        const std::weak_ptr<Files::Draft> given = draft;
        const auto request = Done(WebRequest::Send({.url = server.Url(path), .saveTo = draft}));
        EXPECT_TRUE(request->bytes().empty() && request->unsaved().empty());
        // The body of the refused reply goes to the draft as well: "Not for you" has 11 bytes.
        EXPECT_EQ(draft->size(), path == std::string_view("/story") ? 1000 : 11);
        draft = nullptr;
        EXPECT_TRUE(given.expired()) << path << " is still held";
    }
}

TEST_F(Requests, NeverPassesOffHalfAReply) {
    // A reference to the service's own limits, so each change below applies to the requests sent
    // after it.
    TransferLimits& limits = Use<Network>().limits;
    limits.stallSeconds = 1;
    // A byte every 0.2 s never stalls, even on a loaded machine, and is much too slow; then, with no slowest rate, it
    // takes too long. A stall is tried with no slowest rate, since the span in which the bytes stop may already have
    // moved too few of them.
    const struct {
        Fault fault;
        float slowestBytesPerSecond;
        const char* error;
    } cases[] = {{Fault::Cut, 1024, "closed"},
                 {Fault::Stall, 0, "stalled"},
                 {Fault::Drip, 1024, "fewer than 1024"},
                 {Fault::Drip, 0, "took longer than 2.5 seconds"}};
    limits.longestSeconds = 2.5f;
    for (const auto& [fault, slowest, text] : cases) {
        limits.slowestBytesPerSecond = slowest;
        server.Break("/story", fault, 1);
        const auto start = std::chrono::steady_clock::now();
        const auto request = Done(WebRequest::Get(server.Url("/story")));
        EXPECT_THAT(request->error(), HasSubstr(text));
        // The bytes that came before the fault must not be handed over as if they were the reply.
        EXPECT_TRUE(request->bytes().empty());
        // The whole reply would take minutes to drip; a loaded machine may be slow to see a limit pass.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << text;
        server.Heal();
    }
    // Back to the defaults, so that maxBytes alone stands in the way: the story is one byte longer
    // than the 999 allowed.
    limits = {};
    EXPECT_THAT(Done(WebRequest::Send({.url = server.Url("/story"), .maxBytes = 999}))->error(), HasSubstr("longer"));
    // A reply that announces more than it may bring is refused at once, not given the time that its size would take.
    server.Break("/story", Fault::Drip, 1);
    const auto announced = std::chrono::steady_clock::now();
    EXPECT_THAT(Done(WebRequest::Send({.url = server.Url("/story"), .maxBytes = 999}))->error(),
                HasSubstr("announces 1000 bytes, longer than 999 bytes"));
    EXPECT_LT(std::chrono::steady_clock::now() - announced, std::chrono::seconds(20));
    server.Heal();
    // Even an address that cannot be fetched gives back an open request, which then fails in the
    // next step; the caller needs no second way of handling errors.
    for (const char* url : {"", "jar:file:///app!/a", "gopher://127.0.0.1/", "http://127.0.0.1:1/"}) {
        EXPECT_TRUE(Done(WebRequest::Get(url))->Failed()) << url;
    }
}

// Four bytes, dripped one every 0.2 s, take 0.8 s: longer than the shortest total, and well within what a slow link
// needs.
TEST_F(Requests, TakeAsLongAsTheirSizeNeedsAndNoLongerThanTheirDeadline) {
    server.Serve("/word", "word");
    TransferLimits& limits = Use<Network>().limits;
    limits = {.stallSeconds = 1, .slowestBytesPerSecond = 0, .longestSeconds = 0.5f};
    // At 1000 bytes a second four bytes need 0.004 s, so the limit stays at 0.5 s and cuts the
    // drip of 0.8 s. At 2 bytes a second they may take 2 s, and the word arrives.
    const struct {
        float slowLinkBytesPerSecond;
        const char* error;
    } cases[] = {{1000, "took longer than 0.5 seconds"}, {2, ""}};
    for (const auto& [slowLink, error] : cases) {
        limits.slowLinkBytesPerSecond = slowLink;
        server.Break("/word", Fault::Drip, 1);
        const auto request = Done(WebRequest::Get(server.Url("/word")));
        EXPECT_THAT(request->error(), HasSubstr(error));
        EXPECT_EQ(request->text(), *error ? "" : "word");
        server.Heal();
    }

    limits = {};
    // A point in time on the service, not a span for each request: whatever is still under way
    // when it comes is cut.
    Use<Network>().deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    server.Break("/story", Fault::Drip, 1);
    const auto start = std::chrono::steady_clock::now();
    const auto cut = Done(WebRequest::Get(server.Url("/story")));
    EXPECT_THAT(cut->error(), HasSubstr("ran past the 0.3 seconds that it was given"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    server.Heal();
    // The clean-up drops the deadline. If it stayed, the request below would be sent after it had
    // passed and could not bring its 1000 bytes.
    Use<Network>().CleanUp();
    EXPECT_EQ(Use<Network>().deadline, std::nullopt);
    EXPECT_EQ(Done(WebRequest::Get(server.Url("/story")))->text().size(), 1000u);
}

TEST_F(Requests, ReadsFilesButIsNotRedirectedToOne) {
    Files::WriteText(folder / "my game.json", "{}");
    // The part from the question mark on does not belong to the file's name, and the space in the
    // path may stand unescaped.
    EXPECT_EQ(Done(WebRequest::Get("file://" + folder / "my game.json?p=123"))->text(), "{}");
    EXPECT_THAT(Done(WebRequest::Get("file://" + folder / "none.json"))->error(), HasSubstr("none.json"));

    // The target is the file that was just read directly, so a failure here comes from the
    // redirect and not from a missing file.
    server.Redirect("/trap", "file://" + folder / "my%20game.json");
    const auto trapped = Done(WebRequest::Get(server.Url("/trap")));
    EXPECT_TRUE(trapped->Failed());
    EXPECT_EQ(trapped->text(), "");
}

TEST(Redirects, NeverLeadARequestThatWentThroughHttpsToPlainHttp) {
    const std::string longTarget = "Location: http://" + std::string(100'000, 'l') + "/";
    const struct {
        const char* url;
        std::vector<std::string_view> replies;  ///< Header lines, of one reply after another.
        // The target that the refusal must quote, or null where every reply may be followed.
        const char* refused;
    } cases[] = {
        {"http://a/", {"HTTP/1.1 302 Found\r\n", "Location: http://b/\r\n"}, nullptr},
        {"http://a/",
         {"HTTP/1.1 301 Moved", "Location: https://b/", "HTTP/2 302", "location: http://c/x\r\n"},
         "http://c/x"},
        {"HTTPS://a/", {"HTTP/1.1 307 Temporary Redirect", "LOCATION:  HTTP://b/\r\n"}, "HTTP://b/"},
        {"https://a/", {"HTTP/1.1 302 Found", "Location: /elsewhere", "HTTP/1.1 302 Found", "Location: //b/"}, nullptr},
        {"https://a/", {"HTTP/1.1 201 Created", "Location: http://b/"}, nullptr},  // Not a redirect.
        {"https://a/", {"HTTP/1.1 100 Continue", "HTTP/1.1 303 See Other", "Location: https://b/"}, nullptr},
        {"https://a/", {"HTTP/1.1 302 Found", longTarget}, "http://lll"},  // Quoted in part.
    };
    for (const auto& [url, replies, refused] : cases) {
        RedirectWatch watch(url);
        std::optional<std::string> refusal;
        for (std::string_view line : replies) {
            // Reading stops at the first refusal, which a later line would otherwise overwrite.
            if (!refusal) refusal = watch.Read(line);
        }
        if (refused) {
            EXPECT_THAT(refusal.value_or("followed"), HasSubstr(std::string("plain http was refused: ") + refused));
            // The longest target has over 100,000 characters, so the message must shorten it.
            EXPECT_LT(refusal.value_or("").size(), 400u);
        } else {
            EXPECT_EQ(refusal, std::nullopt) << url << " " << replies.back();
        }
    }
}

TEST_F(Requests, HoldALongReplyInMemoryOnce) {
    constexpr std::size_t kBytes = 16 << 20;
    Files::WriteBytes(folder / "clip", Bytes(kBytes, 'c'));
    const std::size_t growth = rig::HeapGrowthDuring(
        [&] { EXPECT_EQ(Done(WebRequest::Get("file://" + folder / "clip"))->bytes().size(), kBytes); });
    // The body is 16 MiB and the growth may reach 20 MiB: enough for buffers on the way, too
    // little for a second copy.
    EXPECT_LT(growth, kBytes * 5 / 4);
}

TEST_F(Requests, CallsNobodyAfterAnAbortOrOnceTheOwnerIsGone) {
    // Each handler adds a different power of ten, so the sum tells which of them ran: 1 means the
    // last one, once.
    int calls = 0;
    SceneObject& stays = SceneObject::Create("Stays");
    SceneObject& goes = SceneObject::Create("Goes");
    const auto aborted = WebRequest::Get(server.Url("/story"));
    aborted->Then({stays, [&] { calls += 100; }});
    aborted->Abort();
    WebRequest::Get(server.Url("/story"))->Then({goes, [&] { calls += 10; }});
    WebRequest::Get(server.Url("/story"))->Then({stays, [&] { calls += 1; }});
    // Destroyed before the first step, so the reply arrives when the owner of its handler is
    // already gone.
    DestroyNow(goes);
    Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Requests, TakesTheSameVirtualTimeInEveryRun) {
    Use<Network>().virtualLatency = 1;
    const auto request = WebRequest::Get(server.Url("/story"));
    // Thirty steps are half of the one virtual second, hence a progress of 0.5. The 31 that follow
    // go one step past its end, which leaves room for rounding.
    Step(30);
    EXPECT_NEAR(request->progress(), 0.5f, 0.01f);
    Step(31);
    EXPECT_TRUE(request->IsDone());
}

TEST(RequestsInRealTime, AStalledOneHoldsUpNeitherFramesNorTheCleanUp) {
    // Declared before the engine and so destroyed after it; the engine never outlives the server
    // it talks to.
    rig::LoopbackServer server;
    server.Serve("/story", std::string(1000, 'a'));
    server.Break("/story", Fault::Stall);
    rig::TestEngine test({}, {.hasVirtualClock = false});

    const auto request = WebRequest::Get(server.Url("/story"));
    // The reply stalls halfway. Frames must go on running for this condition to be tested at all.
    test.RunUntil([&] { return request->progress() == 0.5f; });
    EXPECT_FALSE(request->IsDone());
    test.CleanUp();
    EXPECT_EQ(request->error(), "Request aborted");
    // The test still holds the request, so the count must fall through the clean-up and not
    // through the last owner letting go.
    EXPECT_EQ(Engine::TakeCensus()["requests"], 0);
}

}  // namespace
}  // namespace engine
