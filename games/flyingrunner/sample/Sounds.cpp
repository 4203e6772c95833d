/*
 * Fills the stage with synthesized music, effects and spoken lines, each stored under the name it
 * is looked up by. Names for the music are built from a piece's name and a suffix, while the
 * effects and lines are listed by their full names.
 */
#include "games/flyingrunner/sample/Pieces.h"

namespace Jetvane::sample {

void AddSounds(stagekit::Stage& stage) {
    // Raised before each use, so the loops get seeds 1 to 9 in list order. A piece inserted in the
    // middle shifts the seed of every later one; add new pieces at the end to leave the others
    // alone.
    int seed = 0;
    for (const std::string piece : {"Main_menu", "Gameplay_1", "Gameplay_2", "Gameplay_3", "Gameplay_boss_1",
                                    "Gameplay_boss_2", "Gameplay_boss_3", "Gameplay_win", "Gameplay_lose"}) {
        stage.AddSound(piece + "_loop", Music(4, ++seed));
        // Only names that begin with Gameplay_boss get an intro, and they share the same falling
        // melody.
        if (piece.starts_with("Gameplay_boss")) stage.AddSound(piece + "_intro", Melody({-5, -6, -7, -8}, 0.2f));
    }
    stage.AddSound("Gameplay_win_sting", Melody({0, 4, 7, 12, 16}))
        .AddSound("Gameplay_lose_sting", Melody({7, 4, 0, -5}, 0.2f))
        .AddSound("button_press", Tone(660, 0.1f))
        .AddSound("star_win", Melody({12, 19}, 0.1f))
        .AddSound("level_complete", Melody({0, 7, 12}))
        .AddSound("level_select_in", Sweep(300, 700))
        .AddSound("pie_launch", Sweep(500, 250))
        .AddSound("collect_coin", Tone(1320, 0.12f))
        .AddSound("collect_energy", Sweep(400, 1200))
        .AddSound("collect_mission", Melody({7, 12}))
        .AddSound("collect_powerup", Melody({4, 9, 16}, 0.08f))
        .AddSound("hit_splat", Noise(0.2f))
        .AddSound("hit_pillow", Noise(0.15f))
        .AddSound("lose_energy", Sweep(500, 120, 0.4f))
        .AddSound("Rocket_loop", Noise(0.5f))
        .AddSound("Rocket_boost", Sweep(150, 900, 0.6f))
        .AddSound("Rocket_decelerate", Sweep(700, 150, 0.6f));

    // A line that is not here is simply not said.
    const std::pair<const char*, const char*> lines[] = {
        {"game_title", "Jetvane"},        {"mission_default_1", "Off we go"},   {"powerup_intro", "Catch this"},
        {"energy_warning_1", "Careful"},  {"energy_warning_2", "Low on fuel"},  {"boss_intro_1", "After that plane"},
        {"boss_intro_2", "It is Varrow"}, {"boss_intro_3", "Stop that doctor"},
    };
    for (const auto& [name, words] : lines) stage.AddSound(name, Voice(words));
}

}  // namespace Jetvane::sample
