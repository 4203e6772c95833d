/*
 * Draws the robot's parts as pictures and describes its moves in one JSON text, which the animator
 * node returned by RobotAnimator takes by name. Each sequence is built by Move from three keys a
 * part, and each key names its part by a Symbol that the library entries carry too. The part
 * names, the numbered picture names and the Symbol ids therefore have to be changed together.
 */
#include "games/herosar/sample/Cast.h"

namespace samples::herosar {
namespace {

enum Symbol { kHead = 1, kBody, kArm };

/// How the robot stands at one key. Each sequence eases from rest to one stance and back.
struct Stance {
    float rise = 0;
    float nod = 0;
    float wave = 0;
    bool blinks = false;
};

// Only the eyes' height varies: 22 gives the open eyes of the first head, 4 the narrow slits shown
// in a blink.
Picture Head(float eyeHeight) {
    return Picture(90, 70)
        .Box({}, {88, 68}, kTeal, 22)
        .Box({-6, 0}, {64, 40}, kInk, 14)
        .Ellipse({-22, 0}, {14, eyeHeight}, kYellow)
        .Ellipse({6, 0}, {14, eyeHeight}, kYellow);
}

// The same angle goes into both skews, which turns the part without slanting it. `picture` counts
// from 0, so 1 picks the second head.
Json Key(int frame, Symbol symbol, Vec2 at, float degrees, int picture = 0) {
    Json ease;
    // The first two points share y 0 and the last two y 1, so the curve leaves and arrives level:
    // a slow start and a slow stop.
    for (const Vec2 point : {Vec2{0, 0}, Vec2{0.33f, 0}, Vec2{0.67f, 1}, Vec2{1, 1}})
        ease.Add({{"x", point.x}, {"y", point.y}});
    return {{"frameIndex", frame}, {"id", symbol},     {"loop", "single"}, {"firstFrame", picture}, {"alpha", 1},
            {"visible", true},     {"x", at.x},        {"y", at.y},        {"scaleX", 1},           {"scaleY", 1},
            {"skewX", degrees},    {"skewY", degrees}, {"tween", ease}};
}

// Keys fall at 0, frames / 2 and frames, so 24 gives 0, 12 and 24. `frames` must be at least 2:
// with 1 the middle key would land on 0 and the sequence would open on its peak.
Json Move(const char* name, int frames, Stance peak, float x = 0) {
    Json head, arm, body;
    for (const int frame : {0, frames / 2, frames}) {
        const Stance now = frame == frames / 2 ? peak : Stance{};
        // Up is negative y here, so a rise of 60 puts the head at -144, and a negative rise
        // crouches.
        head.Add(Key(frame, kHead, {x, -84 - now.rise}, now.nod, now.blinks ? 1 : 0));
        arm.Add(Key(frame, kArm, {x - 30, -70 - now.rise}, 20 + now.wave));
        body.Add(Key(frame, kBody, {x, -now.rise}, 0));
    }
    const auto layer = [](const char* part, const Json& keys) { return Json{{"name", part}, {"frames", keys}}; };
    return {{"name", name},
            {"fps", 24},
            {"frames", frames},
            {"layers", Json::Array({layer("head", head), layer("arm", arm), layer("body", body)})}};
}

Json Item(Symbol id, const char* name, int frames, Vec2 offset) {
    return {{"id", id}, {"name", name}, {"frames", frames}, {"offsetX", offset.x}, {"offsetY", offset.y}};
}

}  // namespace

Node RobotAnimator(Bundle& bundle) {
    using namespace StringConst::TessikAnim;
    bundle.Add("head-0001", Head(22)).Add("head-0002", Head(4)).Add("arm-0001", Panel(18, 54, kOrange, 9));
    bundle.Add("body-0001", Picture(80, 86)
                                .Disc({-20, -28}, 14, kInk)
                                .Disc({20, -28}, 14, kInk)
                                .Box({0, 8}, {72, 68}, kCream, 18)
                                .Star({4, 10}, 20, kRed));

    constexpr float kFlightShift = -100;  // The game moves the picture the other way while it flies.
    const Json file = {
        {"library", Json::Array({Item(kHead, "head", 2, {45, 70}), Item(kBody, "body", 1, {40, 86}),
                                 Item(kArm, "arm", 1, {9, 9})})},
        {"sequences",
         Json::Array({Move(PindleDefault, 2, {}), Move(PindleIdle, 24, {.rise = 5}),
                      Move(PindleBlink, 8, {.blinks = true}), Move(PindleAnim1, 24, {.wave = 120}),
                      Move(PindleAnim2, 24, {.rise = 16, .nod = -20}), Move(PindleJumpStart, 8, {.rise = -14}),
                      Move(PindleJumpMid, 6, {.rise = 60}, kFlightShift), Move(PindleJumpEnd, 8, {.rise = -14}),
                      Move(PindleFlip, 8, {.nod = 15}), Move(PindleToWall, 12, {.rise = 40, .wave = 90}),
                      Move(PindleWalkStart, 6, {.nod = -10}), Move(PindleWalk, 10, {.rise = 8, .wave = 30})})}};
    bundle.AddText("robot.json", file.Dump());
    return Node("RobotPicture")
        .Size(0, 0)
        .With(Own("TessikCanvasAnimator"),
              {{"jsonText", "@robot"},
               {"layerOffset", 0},
               {"librarySprites", Json::Array({"head-0001", "head-0002", "body-0001", "arm-0001"})}});
}

}  // namespace samples::herosar
