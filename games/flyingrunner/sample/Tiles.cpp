/*
 * Builds one tile for each distinct tile id in the level table. Tiles gathers the ids and gives
 * each to a TileMaker, which picks the contents by the words found in the id, then lays the land
 * and records the tile's data. The maker's length and safeToFill are shared state: the content
 * step sets them, and the land and the data read them afterwards. Obstacles, cars and set pieces
 * are assembled from the same few helpers, which rely on child nodes having the names that clips
 * and fields refer to.
 */
#include <fmt/format.h>
#include <set>

#include "games/flyingrunner/collidables/Obstacle.h"
#include "games/flyingrunner/levels/LevelTable.h"
#include "games/flyingrunner/sample/Pieces.h"
#include "games/flyingrunner/setpieces/SetpieceTile.h"
#include "tools/content/Colliders.h"
#include "tools/content/Graph.h"
#include "tools/content/Particles.h"

namespace Jetvane::sample {

namespace {

using enum engine::Primitive;

constexpr float kTileLength = 60;
/// The ground is cut into stretches, so that it can bend.
constexpr float kStretch = 10;
constexpr float kCoinGap = 6;
constexpr Color kColors[] = {kRed, kCream, kTeal, kOrange, kPurple, kBlue, kPink};

/// Makes a tile from what its id suggests.
class TileMaker {
public:
    // The id is kept as a view, so its text must outlive the maker; the tile's name is a copy.
    TileMaker(Bundle& bundle, std::string_view id) : bundle(bundle), id(id), tile(std::string(id)) {}

    // The first matching word wins, so the order of the tests matters when an id holds several. An
    // id that matches none becomes a course tile.
    Node Make() {
        if (Is("tile_town_park") || Is("airfield")) {
            AddFinish();
        } else if (Is("morvo")) {
            AddGiftCar();
        } else if (Is("varrow")) {
            AddMagician();
        } else if (Is("bexa")) {
            AddSnowMachine();
        } else if (Is("objective")) {
            AddMissionItem();
        } else if (Is("level_start") || Is("rooftop_start") || Is("boss_start")) {
            // A start tile has nothing but land, eight stretches of it.
            length = 80;
        } else {
            AddCourse();
        }
        // This comes after the branches because they may change the length that the land has to
        // cover.
        AddLand();
        return Bends(tile).Inactive().With("Jetvane.TileData",
                                           {{"id", id}, {"length", length}, {"safeToFill", safeToFill}});
    }

private:
    bool Is(std::string_view word) const { return id.find(word) != std::string_view::npos; }

    void AddLand() {
        const bool isTown = Is("city") || Is("town");
        Model land;
        // Each z is the middle of a stretch: 5, 15 and so on up to 55 for a length of 60. The
        // length should be a multiple of kStretch, or the ground ends short of the tile's end or
        // runs past it: 65 would stop at 60, and 66 would reach 70.
        for (float z = kStretch / 2; z < length; z += kStretch) {
            const int step = int(z / kStretch);
            land.Add(Quad, isTown ? kGrey : kGreen, {0, 0, z}, {900, kStretch, 1}, {90, 0, 0})
                .Add(Box, isTown ? kInk : kBrown, {0, 0, z}, {12, 0.4f, kStretch})
                .Add(Box, kCream, {0, 0.1f, z}, {0.4f, 0.4f, 4});
            for (const int side : {-1, 1}) {
                // Varies the heights from 9 to 21 without random numbers, so a tile comes out the
                // same each time. In step 1 the left side gets 9 + 5 * 2 = 19 and the right 9 + 0
                // = 9. Adding 1 to side keeps the remainder from going negative, which also
                // matters for the colour index below.
                const float height = 9 + float((step * 5 + side + 1) % 7) * 2;
                const float x = float(side * (17 + step % 3 * 3));
                if (isTown) {
                    land.Add(Box, kColors[(step * 3 + side + 1) % std::size(kColors)], {x, height / 2, z},
                             {9, height, 8});
                } else {
                    land.Add(Box, kBrown, {x, 1.5f, z}, {1.2f, 3, 1.2f});
                    land.Add(Cone, step % 2 ? kTeal : kGreen, {x, 3 + height / 3, z}, {6, height / 1.5f, 6});
                }
            }
        }
        // The land depends only on the look and the length, and so does its name: two tiles that
        // both ask for Town60 describe the same model.
        tile.Add(Scenery(bundle, fmt::format("{}{}", isTown ? "Town" : "Country", length), land));
    }

    Node Hazard(std::string name, OBSTACLE_TYPE type, Vec3 size, Color color,
                const char* component = "Jetvane.Obstacle") {
        // The white box is narrower and lower but a tenth deeper, so it shows as a panel on the
        // front and back instead of being hidden inside the coloured one.
        const Model block = Model().Add(Box, color, {}, size).Add(Box, kWhite, {}, size * Vec3{0.6f, 0.6f, 1.1f});
        Node hazard = Node(name).With(component, {{"type", type}});
        // The child is renamed because the clips below find it as Look, whatever the hazard is
        // called. They move or scale only this child, so the trigger box on the parent keeps its
        // place and size.
        hazard.Add(Scenery(bundle, name + "Look", block, kObstacleMaterial)).Named("Look");
        return Graph("Hazard")
            .State("idle")
            .State("hit", Clip::Shrink(0.2f, "Look"))
            .State("appear", Clip::Grow(0.4f, "Look"))
            .State("snow_fall_idle", Clip().On("Look").Scale({{0, 0}}))
            .State("snow_fall",
                   Clip().On("Look").Keys("localPosition.y", {{0, 25}, {0.5f, 0, engine::Ease::OutBounce}}))
            .AttachTo(bundle, TriggerBox(hazard, size));
    }

    /// Numbered tiles have two rows of obstacles, each with a way through. The even ones have coins of their own.
    void AddCourse() {
        // Set before the early return, so tiles without obstacles of their own are also marked as
        // fillable.
        safeToFill = true;
        // Only the last character counts: an id ending in 12 is number 2, and one ending in a
        // letter falls outside 1 to 4. The id must not be empty.
        const int number = id.back() - '0';
        if (number < 1 || number > 4 || Is("rooftop") || Is("plane")) return;

        const float side = number % 2 ? 3 : -3;
        const Node crate = Hazard("Crate", OBSTACLE_TYPE::SINGLE, {2.2f, 2.2f, 1.5f}, kRed);
        const Node bar = Hazard("Bar", OBSTACLE_TYPE::WIDE, {10, 1.4f, 1}, kOrange);
        const Node pole = Hazard("Pole", OBSTACLE_TYPE::TALL, {1.6f, 16, 1.2f}, kPurple);
        // For number 1, side is 3. In the first row the bar closes height 12, the pole the right
        // and the crate the low left, which leaves the middle open at heights 4 and 8. In the
        // second row the bar closes height 4 and the crates the centre and the upper right, so
        // both sides are open at height 8. Even numbers mirror this.
        tile.Holding({Node(pole).At(side, 8, 28), Node(bar).At(0, 12, 28), Node(crate).At(-side, 4, 28),
                      Node(crate).At(0, 8, 57), Node(bar).At(0, 4, 57), Node(crate).At(side, 12, 57)});
        if (number % 2) return;
        safeToFill = false;
        AddCoinTrail(-side);
    }

    /// Down the middle past the first row, then curving out to the side that the second row leaves open: enough on
    /// the first level's tiles for the bonus run, with some to spare, whatever the filled tiles draw.
    void AddCoinTrail(float openSide) {
        constexpr float kHeight = 8;
        // Six coins, from 12 to 42, go through the first row's open middle. With one at 48 and two
        // at 54 and 60, the tile has nine.
        for (float z = 12; z < 45; z += kCoinGap) tile.Add(CoinNode(bundle)).At(0, kHeight, z);
        tile.Add(CoinNode(bundle)).At(openSide / 2, kHeight, 48);
        for (float z = 54; z <= length; z += kCoinGap) tile.Add(CoinNode(bundle)).At(openSide, kHeight, z);
    }

    void AddMissionItem() {
        const std::tuple<const char*, engine::Primitive, Color, Vec3> kinds[] = {
            {"jewelry", Cone, kSky, {2, 2, 2}},
            {"feather", Sphere, kPink, {0.8f, 2.6f, 0.3f}},
            {"pie", Cylinder, kOrange, {2.4f, 0.4f, 2.4f}},
            {"chicken", Sphere, kCream, {2, 2, 2}},
            {"wrench", Box, kGrey, {0.6f, 2.4f, 0.4f}},
            {"lunch", Box, kBrown, {1.8f, 1.4f, 1}},
            {"page", Box, kWhite, {1.6f, 2.2f, 0.1f}},
            {"asperagus_lg", Capsule, kGreen, {0.7f, 1.3f, 0.7f}},
        };
        Node& item = TriggerSphere(tile.Add("MissionItem").At(0, 12, 40), 1.4f).With("Jetvane.PickupObjective");
        Node& models = item.Add("Mission_models");
        for (const auto& [name, shape, color, size] : kinds) {
            const Model look =
                Model().Add(shape, color, {}, size).Add(Torus, kYellow, {}, Vec3::One * 3.6f, {90, 0, 0});
            // Every look starts inactive, so the item shows none of them until one is switched on.
            models.Add(Scenery(bundle, name, look, kPickupMaterial)).Inactive();
        }
    }

    /// It starts as the flyer comes onto the tile.
    void SetPiece(const char* component, SETPIECE_TYPE type, const char* sight, Json fields = Json::Object()) {
        // The sight is the name of a node within the tile, such as Seat or Banner, and has to
        // match one that the caller adds.
        tile.With(component, fields.Merge({{"type", type}, {"pointOfInterest", sight}}));
        // The trigger is on the tile itself, a thin wall from z 1 to 3 that reaches from 7 below
        // the ground to 23 above.
        TriggerBox(tile, {20, 30, 2}, {{"center", Vec3{0, 8, 2}}});
    }

    void AddFinish() {
        length = 160;
        Model gate;
        for (int i = 0; i < 16; ++i) {
            // Two rows of eight. Adding i / 8 shifts the upper row's colours by one: box 0 is
            // white and box 8 above it is dark. Without it each column would have a single colour,
            // as eight is even.
            gate.Add(Box, (i + i / 8) % 2 ? kInk : kWhite, {float(i % 8) * 2 - 7, 13.f + float(i / 8) * 2, 0},
                     {2, 2, 0.4f});
        }
        for (const float x : {-8.5f, 8.5f}) gate.Add(Box, kRed, {x, 8, 0}, {1, 16, 1});
        tile.Holding({Scenery(bundle, "Gate", gate).At(0, 0, 50), Node("Banner").At(0, 8, 50),
                      Figure(bundle, "Fan", kOrange).Scaled(2.5f).At(4, 0, 48).Rotated(0, 180, 0)});
        SetPiece("Jetvane.SetpieceTile", SETPIECE_TYPE::LEVEL_END, "Banner");
    }

    Node Car(const std::string& name, Color color) {
        Model car = Model().Add(Box, color, {0, 1, 0}, {3, 1, 4.5f});
        for (const Vec3 wheel :
             {Vec3{-1.5f, 0.7f, -1.4f}, Vec3{1.5f, 0.7f, -1.4f}, Vec3{-1.5f, 0.7f, 1.4f}, Vec3{1.5f, 0.7f, 1.4f}}) {
            car.Add(Cylinder, kGrey, wheel, {1.2f, 0.2f, 1.2f}, {0, 0, 90});
        }
        // The model's name includes the car's, but the node is plain Car, which is the name the
        // wheelie clip looks for. Seat serves as the sight for the set pieces that use a car.
        return Node(name).Holding({Scenery(bundle, name + "Car", car).Named("Car"), Node("Seat").At(0, 2.6f, 0),
                                   Figure(bundle, name + "Driver", color).At(-0.7f, 1.1f, 0)});
    }

    void AddGiftCar() {
        length = 130;
        Node& car = tile.Add(Car("Morvo", kYellow)).At(0, 0, 50);
        Graph("Morvo")
            .State("idle")
            .State("wheelie", Clip::Wiggle(0.6f, 12, "Car"))
            .Float("turn")
            .AttachTo(bundle, car);
        Graph("Krellan")
            .State("idle")
            .State("idle_look_behind", Clip().Keys("localEulerAngles.y", {{0, 0}, {0.4f, 170}}))
            .AttachTo(bundle, car.Add(Figure(bundle, "Krellan", kBrown).Scaled(0.7f).At(0.7f, 1.3f, 0)));
        // The path begins where the car stands, at z 50, and swings off the road just before the
        // tile's end at 130.
        SetPiece("Jetvane.PowerupMorvoTile", SETPIECE_TYPE::MORVO_POWERUP, "Seat",
                 {{"morvo", "Morvo"},
                  {"krellan", "Krellan"},
                  {"drivePath", Json::Array({Vec3{0, 0, 50}, Vec3{0, 0, 112}, Vec3{9, 0, 126}})}});
    }

    void AddMagician() {
        length = 110;
        Node& boss = tile.Add("BossVarrow").With("Jetvane.BossVarrow").At(0, 0, 80);
        const Model hat =
            Model().Add(Cylinder, kInk, {}, {1.1f, 0.03f, 1.1f}).Add(Cylinder, kInk, {0, 0.3f, 0}, {0.7f, 0.3f, 0.7f});
        Node& model = Bends(boss.Add("Varrow_anim_01").Inactive().At(0, 12, -8));
        // Add returns the child it added, so the hat hangs from the figure and the last At moves
        // the hat alone. The figure's scale applies too: 1.9 becomes 4.75 above its feet.
        model.Add(Figure(bundle, "Varrow", kPurple).Scaled(2.5f).Rotated(0, 180, 0))
            .Add(Scenery(bundle, "Hat", hat))
            .At(0, 1.9f, 0);
        Graph("Varrow").State("appear", Clip::Grow(0.6f)).AttachTo(bundle, model);
        boss.Add(ParticleBurst(bundle, "Particle_varrow_appear", kPink, 6, kWaitsToBePlayed)).At(0, 14, -9);
        // A sibling of the model, not its child, so the sight is there while the model is still
        // inactive.
        boss.Add("Face").At(0, 13.5f, -8);
        Node& boxes = boss.Add("boxes");
        for (int i = 0; i < 4; ++i) Bends(boxes.Add(Hazard("Brick", OBSTACLE_TYPE::SINGLE, {2.4f, 2.4f, 2}, kPink)));
        SetPiece("Jetvane.VarrowTile", SETPIECE_TYPE::VARROW, "Face", {{"varrow", "BossVarrow"}});
    }

    void AddSnowMachine() {
        length = 160;
        Node& car = tile.Add(Car("Skitterbit", kTeal)).At(0, 0, 55);
        Graph("Skitterbit").State("idle").State("appear", Clip::Pulse(0.8f, 1.4f)).AttachTo(bundle, car);
        const Model cone = Model()
                               .Add(Cone, kOrange, {0, 2, 0}, {3, 4, 3}, {180, 0, 0})
                               .Add(Sphere, kSky, {0, 4.4f, 0}, Vec3::One * 3.2f);
        const Model fan = Model().Add(Box, kRed, {}, {6, 0.15f, 0.7f});
        // The fan is added to the cone, not to the tile, so its place is relative to the cone.
        tile.Add(Scenery(bundle, "SnowCone", cone).At(5, 0, 56).With("QZV.Tween.GameObjectTween"))
            .Add(Scenery(bundle, "snow_cone_machine_fan", fan).At(0, 6.2f, 0).With("QZV.Tween.GameObjectTween"));
        for (int i = 0; i < 9; ++i) {
            // Three rows at z 90, 118 and 146, each with one block per lane and per height. Adding
            // i / 3 moves the heights on by one from row to row: 4, 8, 12, then 8, 12, 4, then 12,
            // 4, 8.
            tile.Add(Hazard("Snow", OBSTACLE_TYPE::SINGLE, Vec3::One * 2.2f, kSky, "Jetvane.ObstacleSnowfall"))
                .At(float(i % 3 * 3 - 3), float((i + i / 3) % 3 * 4 + 4), float(90 + i / 3 * 28));
        }
        SetPiece("Jetvane.SkitterbitTile", SETPIECE_TYPE::SKITTERBIT, "Seat",
                 {{"skitterbit", "Skitterbit"},
                  {"skitterbitAnim", "Skitterbit"},
                  {"snowcone", "SnowCone"},
                  {"drivePath", Json::Array({Vec3{0, 0, 55}, Vec3{0, 0, 142}, Vec3{9, 0, 156}})}});
    }

    Bundle& bundle;
    std::string_view id;
    Node tile;
    float length = kTileLength;
    bool safeToFill = false;
};

}  // namespace

Node Tiles(Bundle& bundle) {
    // The set drops repeats, so a tile used by several levels is built once, and the tiles come
    // out in order of id, not of level.
    std::set<std::string_view> ids;
    for (const Level& level : MakeLevelTable()) ids.insert(level.tiles.begin(), level.tiles.end());
    Node tiles("Tiles");
    for (const std::string_view id : ids) tiles.Add(TileMaker(bundle, id).Make());
    return tiles;
}

}  // namespace Jetvane::sample
