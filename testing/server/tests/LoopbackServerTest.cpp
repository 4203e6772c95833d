/*
 * Drives a LoopbackServer with a real HTTP client and checks which requests a fault hits and what
 * the client then receives. Each test starts its own server, so request counts and indexes begin
 * at zero.
 */
#include "testing/server/LoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace rig {
namespace {

const std::string kBody = "0123456789abcdef";

TEST(LoopbackServer, SpoilsOnlyTheRequestsItIsToldTo) {
    LoopbackServer server;
    server.Serve("/game/file", kBody);
    httplib::Client client(server.Url(""));

    for (Fault fault : {Fault::NotFound, Fault::ServerError, Fault::Cut, Fault::Truncate, Fault::Corrupt}) {
        server.Break("file", fault, 1);
        const auto spoilt = client.Get("/game/file");
        // A cut answer may give no result at all, so the result is tested before its body is read.
        EXPECT_FALSE(spoilt && spoilt->body == kBody) << static_cast<int>(fault);
        EXPECT_EQ(client.Get("/game/file?p=1")->body, kBody);
    }
    // Five faults with two requests each make 10: spoilt requests are recorded too.
    EXPECT_EQ(server.paths().size(), 10u);
    EXPECT_EQ(server.requests().back().query, "p=1");
}

TEST(LoopbackServer, SpoilsTheRequestForAPathAfterItsEarlierOnesWhateverComesBetween) {
    LoopbackServer server;
    server.Serve("/a", kBody);
    server.Serve("/b", kBody);
    server.BreakRequestFor("/a", 1, Fault::NotFound);
    httplib::Client client(server.Url(""));
    std::vector<int> statuses;
    for (const char* path : {"/b", "/a", "/b", "/b", "/a", "/a"}) statuses.push_back(client.Get(path)->status);
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 200, 404, 200})) << "the second for /a alone";
}

TEST(LoopbackServer, FinishesAStalledAnswerWhenHealed) {
    LoopbackServer server;
    server.Serve("/file", kBody);
    server.BreakRequest(0, Fault::Stall);

    std::vector<std::string> pieces;
    // The receiver heals the server once the first half is in; until then the second half is held
    // back and Get waits.
    httplib::Client(server.Url("")).Get("/file", [&](const char* data, std::size_t size) {
        pieces.emplace_back(data, size);
        server.Heal();
        return true;
    });
    EXPECT_EQ(pieces, (std::vector<std::string>{"01234567", "89abcdef"}));
}

}  // namespace
}  // namespace rig
