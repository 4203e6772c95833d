/*
 * Hands the addresses of the named constants in Names.h to the lookup tables, one table each for
 * windows, scenes, sound banks and sounds. LoadNameTables is the single entry point and runs the
 * four Load methods in turn. Until it has run, code can still use the constants directly, but text
 * from content has no registered names to be matched with. The lists are written by hand, so a
 * constant added to the header becomes known by text after it is also added here.
 */
#include "games/herorunner/app/Names.h"

namespace Kestro {

// The list repeats the header's order, with `none` first, which makes the two easy to compare when
// a window is added or removed. Inside this method a bare `none` means WindowEnum::none, since
// each table declares its own. The constants are static members, so the addresses passed here stay
// valid until the program ends.
void WindowEnum::Load() {
    Register({&none, &CharacterSelector, &ConfirmationPopup, &CountdownPopup, &HudWindow, &IntroWindow, &LevelSelector, &LoadingWindow, &MessagePopup, &PausePopup, &ResultScreenWindow, &TitleWindow, &TryAgainPopup, &TutorialBeginningPopup, &TutorialWindow});
}

// Scenes are registered by name alone, with no build index or path beside them. The level names go
// from Level3 to Level5, so the text "Level4" is not among the names registered here.
void SceneEnum::Load() {
    Register({&none, &AudioTest, &ApplicationLauncher, &AppLoader, &Boss, &BossFinal, &Gameplay, &Intro, &Level1, &Level2, &Level3, &Level5, &Level6, &Level7, &Navigation, &Proto, &Tutorial, &UIEdition, &BuildTestScene});
}

// These are the names of the banks, not of the asset bundles that LauncherLoader requests:
// "Soundbank_Music" is registered here, while the loader asks for "kestros2_soundbankmusic".
void SoundbankEnum::Load() {
    Register({&none, &Soundbank_General, &Soundbank_Music});
}

// Effects, voice lines and music share this one list, 182 entries with `none`, in the order of the
// header. A constant left out still compiles and can be used from code, so a missing entry shows
// up when content names that sound by text, not at build time.
void AudioEnum::Load() {
    Register({&none, &Zaptor_ElectricBalls, &Zaptor_Hit, &Zaptor_Hovering, &Tavia_Onomatopeia, &Dorrin_Onomatopeia, &MinionA_Hit, &MinionA_Killed, &MinionB_Hit, &MinionB_Killed, &MinionC_Hit, &MinionC_Killed, &Kestro_Onomatopeia, &Kestros_ChangeLane, &Kestros_Colliding_Obstacle_Concrete, &Kestros_Colliding_Obstacle_Metal, &Kestros_Colliding_Opponent, &Kestros_Footsteps_Lands, &Kestros_Footsteps_Run, &Kestros_Hurt, &Kestros_Jump, &Kestros_Kick_WebBall, &Kestros_ScrubbingGround, &Kestros_WebSling, &Stinger_Loose, &Stinger_Win, &UI_BossFight_ElectricitySpark, &UI_BossFight_Meter_Appears, &UI_BossFight_Meter_CursorPerfectTime, &UI_BossFight_Meter_CursorTime, &UI_BossFight_Meter_Left_Right, &UI_BossFight_Spark, &UI_Gameplay_Barrel, &UI_Gameplay_Coin, &UI_Gameplay_Crate, &UI_Gameplay_PowerUp_ZaptorZorber, &UI_Gameplay_PowerUp_WebCanister, &UI_Gameplay_Released, &UI_Gameplay_WebBall_Collision, &UI_Menu_Button, &UI_Menu_Cancel, &UI_Menu_Confirm, &UI_Menu_LevelSelected, &UI_Result_Objective_Unlocked, &VO_CharacterSelectScreen_Quorrin_01, &VO_CharacterSelectScreen_Quorrin_02, &VO_CharacterSelectScreen_Quorrin_03, &VO_CharacterSelectScreen_Quorrin_04, &VO_countdown_Quorrin_GO, &VO_countdown_Quorrin_One, &VO_countdown_Quorrin_Three, &VO_countdown_Quorrin_Two, &VO_CutScene_Intro_Zaptor_01, &VO_CutScene_Intro_Zaptor_02, &VO_CutScene_Intro_Zaptor_03, &VO_CutScene_Intro_Nimbra, &VO_CutScene_Intro_Kestro, &VO_CutScene_Intro_Torvel, &VO_Zaptor_Angry, &VO_Zaptor_ElectricBalls, &VO_Zaptor_EvilLaugh, &VO_Zaptor_Hurt, &VO_Zaptor_Vainquished, &VO_Gameplay_Nimbra, &VO_Gameplay_Nimbra_Efforts, &VO_Gameplay_Nimbra_Glow, &VO_Gameplay_Nimbra_Hits, &VO_Gameplay_Nimbra_LookOut, &VO_Gameplay_Nimbra_Woohoo, &VO_Gameplay_Nimbra_Yeah, &VO_Gameplay_Kestro, &VO_Gameplay_Kestro_Efforts, &VO_Gameplay_Kestro_Glow, &VO_Gameplay_Kestro_Hits, &VO_Gameplay_Kestro_LookOut, &VO_Gameplay_Kestro_Woohoo, &VO_Gameplay_Kestro_Yeah, &VO_Gameplay_Torvel, &VO_Gameplay_Torvel_Efforts, &VO_Gameplay_Torvel_Glow, &VO_Gameplay_Torvel_Hits, &VO_Gameplay_Torvel_LookOut, &VO_Gameplay_Torvel_Woohoo, &VO_Gameplay_Torvel_Yeah, &VO_Tavia_Colliding_Obstacle, &VO_Tavia_Colliding_Opponent, &VO_Level1_Zaptor, &VO_Level1_Nimbra, &VO_Level1_Nimbra_02, &VO_Level1_Kestro, &VO_Level1_Kestro_02, &VO_Level1_Torvel, &VO_Level1_Torvel_03, &VO_Level1_Quorrin_01, &VO_Level1_Quorrin_02, &VO_Level2_Zaptor, &VO_Level2_Nimbra, &VO_Level2_Nimbra_02, &VO_Level2_Kestro, &VO_Level2_Kestro_02, &VO_Level2_Torvel, &VO_Level2_Torvel_02, &VO_Level3_Zaptor, &VO_Level3_Nimbra, &VO_Level3_Nimbra_02, &VO_Level3_Kestro, &VO_Level3_Kestro_02, &VO_Level3_Torvel, &VO_Level3_Torvel_02, &VO_Level4_BossFight1_Zaptor_01, &VO_Level4_BossFight1_Zaptor_02, &VO_Level4_BossFight1_Zaptor_03, &VO_Level4_BossFight1_Zaptor_04, &VO_Level4_BossFight1_Zaptor_05, &VO_Level4_BossFight1_Zaptor_06, &VO_Level4_BossFight1_Nimbra_01, &VO_Level4_BossFight1_Nimbra_02, &VO_Level4_BossFight1_Nimbra_03, &VO_Level4_BossFight1_Nimbra_04, &VO_Level4_BossFight1_Kestro_01, &VO_Level4_BossFight1_Kestro_02, &VO_Level4_BossFight1_Kestro_03, &VO_Level4_BossFight1_Kestro_04, &VO_Level4_BossFight1_Torvel_01, &VO_Level4_BossFight1_Torvel_02, &VO_Level4_BossFight1_Torvel_03, &VO_Level4_BossFight1_Torvel_04, &VO_Level5_Nimbra, &VO_Level5_Kestro, &VO_Level5_Torvel, &VO_Level6_Zaptor, &VO_Level6_Nimbra_01, &VO_Level6_Nimbra_02, &VO_Level6_Kestro_01, &VO_Level6_Kestro_02, &VO_Level6_Torvel_01, &VO_Level6_Torvel_02, &VO_Level7_Zaptor, &VO_Level7_Nimbra, &VO_Level7_Kestro, &VO_Level7_Torvel, &VO_Level8_FinalBossFight_Zaptor_01, &VO_Level8_FinalBossFight_Zaptor_02, &VO_Level8_FinalBossFight_Zaptor_03, &VO_Level8_FinalBossFight_Zaptor_04, &VO_Level8_FinalBossFight_Nimbra_01, &VO_Level8_FinalBossFight_Nimbra_02, &VO_Level8_FinalBossFight_Nimbra_03, &VO_Level8_FinalBossFight_Kestro_01, &VO_Level8_FinalBossFight_Kestro_02, &VO_Level8_FinalBossFight_Kestro_03, &VO_Level8_FinalBossFight_Torvel_01, &VO_Level8_FinalBossFight_Torvel_02, &VO_Level8_FinalBossFight_Torvel_03, &VO_LevelSelectScreen_Quorrin_01, &VO_LevelSelectScreen_Quorrin_02, &VO_Dorrin_Colliding_Obstacle, &VO_Dorrin_Colliding_Opponent, &VO_Kestro_Colliding_Obstacle, &VO_Kestro_Colliding_Opponent, &VO_Kestros_Colliding_Obstacle, &VO_Kestros_Colliding_Opponent, &VO_TitleScreen_AllKestros, &VO_TitleScreen_Nimbra, &VO_TitleScreen_Kestro, &VO_TitleScreen_Torvel, &VO_TitleScreen_Quorrin, &VO_Tutorial_Quorrin_01, &VO_Tutorial_Quorrin_02, &VO_Tutorial_Quorrin_03, &VO_Tutorial_Quorrin_04, &VO_Tutorial_Quorrin_05, &VO_Tutorial_Quorrin_06, &VO_Tutorial_Quorrin_07, &VO_Tutorial_Quorrin_08, &VO_Tutorial_Quorrin_09, &VO_Tutorial_Quorrin_10, &Music_Menu, &Music_Theme_01, &Music_Theme_02, &Music_Theme_BossFight_01, &Music_Theme_BossFight_02});
}

// Each Load passes only its own struct's constants, so none of the four calls needs another to
// have run first. A fifth table would need its call added here, as nothing in this function finds
// tables by itself.
void LoadNameTables() {
    WindowEnum::Load();
    SceneEnum::Load();
    SoundbankEnum::Load();
    AudioEnum::Load();
}

}  // namespace Kestro
