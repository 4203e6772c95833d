/*
 * Ties each name the game uses to one constant object whose text equals its identifier, in four
 * tables for windows, scenes, sound banks and sounds. Code refers to the objects directly and
 * needs no lookup, while text from content is matched with the names that each table's Load,
 * defined in Names.cpp, has handed over. The members are inline, so the whole program shares one
 * object per name and the address registered in Names.cpp is the one other files see. A new name
 * needs its line here and an entry in its table's Load.
 */
#pragma once

#include "frameworks/vyk/audio/AudioValue.h"
#include "frameworks/vyk/core/SceneValue.h"
#include "frameworks/vyk/windows/WindowManager.h"

namespace Kestro {

// The game's names of windows, scenes, sounds and sound banks. Code uses the values; content names them by text,
// which `GetValue` of each table turns back into them once `LoadNameTables()` has run this launch.

/// WindowEnum: 15 names, `none` first.
struct WindowEnum final : VYK::WindowEnumTemplate {
    // An ordinary entry whose text is "none", registered like the rest, so content that says
    // "none" names a known value. The four tables each have their own `none`; they are separate
    // objects, and code has to take the one from the table it works with.
    static inline const VYK::WindowValue none{"none"};
    // The text, not the identifier, is what content refers to. Renaming the identifier alone is
    // caught by the compiler wherever code uses it, but changing the text breaks content that
    // still holds the old one, and no compiler reports that.
    static inline const VYK::WindowValue CharacterSelector{"CharacterSelector"};
    // Names ending in Popup and names ending in Window or Selector sit in the same table with the
    // same type, so nothing here makes a popup behave differently from a window.
    static inline const VYK::WindowValue ConfirmationPopup{"ConfirmationPopup"};
    static inline const VYK::WindowValue CountdownPopup{"CountdownPopup"};
    static inline const VYK::WindowValue HudWindow{"HudWindow"};
    static inline const VYK::WindowValue IntroWindow{"IntroWindow"};
    static inline const VYK::WindowValue LevelSelector{"LevelSelector"};
    static inline const VYK::WindowValue LoadingWindow{"LoadingWindow"};
    static inline const VYK::WindowValue MessagePopup{"MessagePopup"};
    static inline const VYK::WindowValue PausePopup{"PausePopup"};
    static inline const VYK::WindowValue ResultScreenWindow{"ResultScreenWindow"};
    static inline const VYK::WindowValue TitleWindow{"TitleWindow"};
    static inline const VYK::WindowValue TryAgainPopup{"TryAgainPopup"};
    // A different entry from TutorialWindow below; the two share a prefix, so text has to be given
    // in full to tell them apart.
    static inline const VYK::WindowValue TutorialBeginningPopup{"TutorialBeginningPopup"};
    static inline const VYK::WindowValue TutorialWindow{"TutorialWindow"};
    /// Makes the names known for this launch.
    static void Load();
};

/// SceneEnum: 19 names, `none` first.
struct SceneEnum final : VYK::SceneEnumTemplate {
    // The first entry of SceneEnum::Load, with the text "none". It is registered beside the real
    // scene names, so a successful lookup by text does not by itself prove that there is a scene
    // to load.
    static inline const VYK::SceneValue none{"none"};
    static inline const VYK::SceneValue AudioTest{"AudioTest"};
    // LauncherLoader loads this scene through its own literal, kLauncherScene, and not through
    // this constant. The two texts are the same today and have to be changed together, since the
    // compiler sees no link between them.
    static inline const VYK::SceneValue ApplicationLauncher{"ApplicationLauncher"};
    // Not the same scene name as ApplicationLauncher above: "AppLoader" and "ApplicationLauncher"
    // are two entries, and the launcher code asks for the second.
    static inline const VYK::SceneValue AppLoader{"AppLoader"};
    // "Boss" and "BossFinal" are two full names, so matching by prefix would confuse them; the
    // same goes for any other name that begins with a shorter one.
    static inline const VYK::SceneValue Boss{"Boss"};
    static inline const VYK::SceneValue BossFinal{"BossFinal"};
    static inline const VYK::SceneValue Gameplay{"Gameplay"};
    static inline const VYK::SceneValue Intro{"Intro"};
    // The level scenes carry the numbers 1, 2, 3, 5, 6 and 7. A scene name built as "Level" plus a
    // number therefore has no entry for 4 or for 8, and a loop over the numbers has to allow for
    // that.
    static inline const VYK::SceneValue Level1{"Level1"};
    static inline const VYK::SceneValue Level2{"Level2"};
    static inline const VYK::SceneValue Level3{"Level3"};
    static inline const VYK::SceneValue Level5{"Level5"};
    static inline const VYK::SceneValue Level6{"Level6"};
    static inline const VYK::SceneValue Level7{"Level7"};
    static inline const VYK::SceneValue Navigation{"Navigation"};
    static inline const VYK::SceneValue Proto{"Proto"};
    // The scene table and the window table are apart, so "Tutorial" is a scene here, while the
    // windows have "TutorialWindow" and "TutorialBeginningPopup".
    static inline const VYK::SceneValue Tutorial{"Tutorial"};
    static inline const VYK::SceneValue UIEdition{"UIEdition"};
    // Stands last, after UIEdition, so the table is not sorted by name; code should not count on
    // alphabetical order.
    static inline const VYK::SceneValue BuildTestScene{"BuildTestScene"};
    /// Makes the names known for this launch.
    static void Load();
};

/// SoundbankEnum: 3 names, `none` first.
struct SoundbankEnum final : VYK::SoundbankEnumTemplate {
    // Makes "none" a known bank name, so the table has three entries for two banks.
    static inline const VYK::SoundbankValue none{"none"};
    // The text of the bank, which differs from the text of its bundle: LauncherLoader asks for
    // "kestros2_soundbankgeneral". Changing one does not change the other.
    static inline const VYK::SoundbankValue Soundbank_General{"Soundbank_General"};
    // The sounds in AudioEnum do not say which bank they belong to, and neither does this entry;
    // the link between a sound and its bank is not kept in these tables.
    static inline const VYK::SoundbankValue Soundbank_Music{"Soundbank_Music"};
    /// Makes the names known for this launch.
    static void Load();
};

/// AudioEnum: 182 names, `none` first.
struct AudioEnum final : VYK::AudioEnumTemplate {
    // First of the 182 entries, and the one for the text "none". Effects, interface sounds, voice
    // lines and music all follow in this one table, told apart by nothing but the beginnings of
    // their names.
    static inline const VYK::AudioValue none{"none"};
    // Has a near twin in VO_Zaptor_ElectricBalls further down. The two are separate sounds, and
    // leaving out the VO_ prefix gives a valid but different entry, so the mistake would compile.
    static inline const VYK::AudioValue Zaptor_ElectricBalls{"Zaptor_ElectricBalls"};
    static inline const VYK::AudioValue Zaptor_Hit{"Zaptor_Hit"};
    static inline const VYK::AudioValue Zaptor_Hovering{"Zaptor_Hovering"};
    static inline const VYK::AudioValue Tavia_Onomatopeia{"Tavia_Onomatopeia"};
    static inline const VYK::AudioValue Dorrin_Onomatopeia{"Dorrin_Onomatopeia"};
    // The minions A, B and C each have the same pair, Hit and Killed. Code that picks a sound by
    // minion can rely on both being there for these three letters; a fourth minion would need two
    // new lines here and two entries in Load.
    static inline const VYK::AudioValue MinionA_Hit{"MinionA_Hit"};
    static inline const VYK::AudioValue MinionA_Killed{"MinionA_Killed"};
    static inline const VYK::AudioValue MinionB_Hit{"MinionB_Hit"};
    static inline const VYK::AudioValue MinionB_Killed{"MinionB_Killed"};
    static inline const VYK::AudioValue MinionC_Hit{"MinionC_Hit"};
    static inline const VYK::AudioValue MinionC_Killed{"MinionC_Killed"};
    // Begins with "Kestro", while the eleven names after it begin with "Kestros". Both beginnings
    // are in use, here and among the voice lines, so the final s decides which entry is meant.
    static inline const VYK::AudioValue Kestro_Onomatopeia{"Kestro_Onomatopeia"};
    static inline const VYK::AudioValue Kestros_ChangeLane{"Kestros_ChangeLane"};
    // A collision with an obstacle has one sound for concrete and one for metal, and there is no
    // plain Kestros_Colliding_Obstacle in this group. The collision with an opponent has a single
    // sound with no material in its name.
    static inline const VYK::AudioValue Kestros_Colliding_Obstacle_Concrete{"Kestros_Colliding_Obstacle_Concrete"};
    static inline const VYK::AudioValue Kestros_Colliding_Obstacle_Metal{"Kestros_Colliding_Obstacle_Metal"};
    static inline const VYK::AudioValue Kestros_Colliding_Opponent{"Kestros_Colliding_Opponent"};
    // Footsteps_Lands and Footsteps_Run are separate entries, so a landing and a run can be given
    // different sounds.
    static inline const VYK::AudioValue Kestros_Footsteps_Lands{"Kestros_Footsteps_Lands"};
    static inline const VYK::AudioValue Kestros_Footsteps_Run{"Kestros_Footsteps_Run"};
    static inline const VYK::AudioValue Kestros_Hurt{"Kestros_Hurt"};
    static inline const VYK::AudioValue Kestros_Jump{"Kestros_Jump"};
    static inline const VYK::AudioValue Kestros_Kick_WebBall{"Kestros_Kick_WebBall"};
    static inline const VYK::AudioValue Kestros_ScrubbingGround{"Kestros_ScrubbingGround"};
    static inline const VYK::AudioValue Kestros_WebSling{"Kestros_WebSling"};
    // The spelling is part of the key: identifier and text both say "Loose", and content has to
    // use the same letters to be matched.
    static inline const VYK::AudioValue Stinger_Loose{"Stinger_Loose"};
    static inline const VYK::AudioValue Stinger_Win{"Stinger_Win"};
    // Not to be mixed up with UI_BossFight_Spark, five entries further down, which is a sound of
    // its own.
    static inline const VYK::AudioValue UI_BossFight_ElectricitySpark{"UI_BossFight_ElectricitySpark"};
    static inline const VYK::AudioValue UI_BossFight_Meter_Appears{"UI_BossFight_Meter_Appears"};
    // CursorPerfectTime and CursorTime are two entries, so the perfect moment and the ordinary one
    // can sound different; a caller has to choose between them.
    static inline const VYK::AudioValue UI_BossFight_Meter_CursorPerfectTime{"UI_BossFight_Meter_CursorPerfectTime"};
    static inline const VYK::AudioValue UI_BossFight_Meter_CursorTime{"UI_BossFight_Meter_CursorTime"};
    static inline const VYK::AudioValue UI_BossFight_Meter_Left_Right{"UI_BossFight_Meter_Left_Right"};
    static inline const VYK::AudioValue UI_BossFight_Spark{"UI_BossFight_Spark"};
    static inline const VYK::AudioValue UI_Gameplay_Barrel{"UI_Gameplay_Barrel"};
    static inline const VYK::AudioValue UI_Gameplay_Coin{"UI_Gameplay_Coin"};
    static inline const VYK::AudioValue UI_Gameplay_Crate{"UI_Gameplay_Crate"};
    // Written with "Zorber", as is the tutorial flag in Progression.cpp, whereas the achievement
    // there is written ZaptorSorber. Copy each spelling from its declaration, as a name derived
    // from one will not match the other.
    static inline const VYK::AudioValue UI_Gameplay_PowerUp_ZaptorZorber{"UI_Gameplay_PowerUp_ZaptorZorber"};
    static inline const VYK::AudioValue UI_Gameplay_PowerUp_WebCanister{"UI_Gameplay_PowerUp_WebCanister"};
    static inline const VYK::AudioValue UI_Gameplay_Released{"UI_Gameplay_Released"};
    static inline const VYK::AudioValue UI_Gameplay_WebBall_Collision{"UI_Gameplay_WebBall_Collision"};
    // The Menu sounds are for general use by windows: a plain button, cancel and confirm have one
    // each, and the selection of a level has its own.
    static inline const VYK::AudioValue UI_Menu_Button{"UI_Menu_Button"};
    static inline const VYK::AudioValue UI_Menu_Cancel{"UI_Menu_Cancel"};
    static inline const VYK::AudioValue UI_Menu_Confirm{"UI_Menu_Confirm"};
    static inline const VYK::AudioValue UI_Menu_LevelSelected{"UI_Menu_LevelSelected"};
    static inline const VYK::AudioValue UI_Result_Objective_Unlocked{"UI_Result_Objective_Unlocked"};
    static inline const VYK::AudioValue VO_CharacterSelectScreen_Quorrin_01{"VO_CharacterSelectScreen_Quorrin_01"};
    static inline const VYK::AudioValue VO_CharacterSelectScreen_Quorrin_02{"VO_CharacterSelectScreen_Quorrin_02"};
    static inline const VYK::AudioValue VO_CharacterSelectScreen_Quorrin_03{"VO_CharacterSelectScreen_Quorrin_03"};
    static inline const VYK::AudioValue VO_CharacterSelectScreen_Quorrin_04{"VO_CharacterSelectScreen_Quorrin_04"};
    // The countdown is listed as GO, One, Three, Two, which is alphabetical and not the order in
    // which a countdown runs. Code that counts down has to name each entry and cannot step through
    // the table. The text also has a small c in "countdown", unlike the other voice names.
    static inline const VYK::AudioValue VO_countdown_Quorrin_GO{"VO_countdown_Quorrin_GO"};
    static inline const VYK::AudioValue VO_countdown_Quorrin_One{"VO_countdown_Quorrin_One"};
    static inline const VYK::AudioValue VO_countdown_Quorrin_Three{"VO_countdown_Quorrin_Three"};
    static inline const VYK::AudioValue VO_countdown_Quorrin_Two{"VO_countdown_Quorrin_Two"};
    // In the intro Zaptor has three numbered lines, while Nimbra, Kestro and Torvel have one each
    // with no number, so "VO_CutScene_Intro_Nimbra_01" is not a name in this table.
    static inline const VYK::AudioValue VO_CutScene_Intro_Zaptor_01{"VO_CutScene_Intro_Zaptor_01"};
    static inline const VYK::AudioValue VO_CutScene_Intro_Zaptor_02{"VO_CutScene_Intro_Zaptor_02"};
    static inline const VYK::AudioValue VO_CutScene_Intro_Zaptor_03{"VO_CutScene_Intro_Zaptor_03"};
    static inline const VYK::AudioValue VO_CutScene_Intro_Nimbra{"VO_CutScene_Intro_Nimbra"};
    static inline const VYK::AudioValue VO_CutScene_Intro_Kestro{"VO_CutScene_Intro_Kestro"};
    static inline const VYK::AudioValue VO_CutScene_Intro_Torvel{"VO_CutScene_Intro_Torvel"};
    static inline const VYK::AudioValue VO_Zaptor_Angry{"VO_Zaptor_Angry"};
    static inline const VYK::AudioValue VO_Zaptor_ElectricBalls{"VO_Zaptor_ElectricBalls"};
    static inline const VYK::AudioValue VO_Zaptor_EvilLaugh{"VO_Zaptor_EvilLaugh"};
    static inline const VYK::AudioValue VO_Zaptor_Hurt{"VO_Zaptor_Hurt"};
    // The text is spelled as the identifier is, and content must repeat it letter for letter.
    static inline const VYK::AudioValue VO_Zaptor_Vainquished{"VO_Zaptor_Vainquished"};
    // Nimbra, Kestro and Torvel each have the same seven gameplay entries: the bare name, then
    // Efforts, Glow, Hits, LookOut, Woohoo and Yeah. Keeping the three sets alike lets code choose
    // by hero and by kind without checking for gaps; a new kind should be added for all three.
    static inline const VYK::AudioValue VO_Gameplay_Nimbra{"VO_Gameplay_Nimbra"};
    static inline const VYK::AudioValue VO_Gameplay_Nimbra_Efforts{"VO_Gameplay_Nimbra_Efforts"};
    static inline const VYK::AudioValue VO_Gameplay_Nimbra_Glow{"VO_Gameplay_Nimbra_Glow"};
    static inline const VYK::AudioValue VO_Gameplay_Nimbra_Hits{"VO_Gameplay_Nimbra_Hits"};
    static inline const VYK::AudioValue VO_Gameplay_Nimbra_LookOut{"VO_Gameplay_Nimbra_LookOut"};
    static inline const VYK::AudioValue VO_Gameplay_Nimbra_Woohoo{"VO_Gameplay_Nimbra_Woohoo"};
    static inline const VYK::AudioValue VO_Gameplay_Nimbra_Yeah{"VO_Gameplay_Nimbra_Yeah"};
    static inline const VYK::AudioValue VO_Gameplay_Kestro{"VO_Gameplay_Kestro"};
    static inline const VYK::AudioValue VO_Gameplay_Kestro_Efforts{"VO_Gameplay_Kestro_Efforts"};
    static inline const VYK::AudioValue VO_Gameplay_Kestro_Glow{"VO_Gameplay_Kestro_Glow"};
    static inline const VYK::AudioValue VO_Gameplay_Kestro_Hits{"VO_Gameplay_Kestro_Hits"};
    static inline const VYK::AudioValue VO_Gameplay_Kestro_LookOut{"VO_Gameplay_Kestro_LookOut"};
    static inline const VYK::AudioValue VO_Gameplay_Kestro_Woohoo{"VO_Gameplay_Kestro_Woohoo"};
    static inline const VYK::AudioValue VO_Gameplay_Kestro_Yeah{"VO_Gameplay_Kestro_Yeah"};
    static inline const VYK::AudioValue VO_Gameplay_Torvel{"VO_Gameplay_Torvel"};
    static inline const VYK::AudioValue VO_Gameplay_Torvel_Efforts{"VO_Gameplay_Torvel_Efforts"};
    static inline const VYK::AudioValue VO_Gameplay_Torvel_Glow{"VO_Gameplay_Torvel_Glow"};
    static inline const VYK::AudioValue VO_Gameplay_Torvel_Hits{"VO_Gameplay_Torvel_Hits"};
    static inline const VYK::AudioValue VO_Gameplay_Torvel_LookOut{"VO_Gameplay_Torvel_LookOut"};
    static inline const VYK::AudioValue VO_Gameplay_Torvel_Woohoo{"VO_Gameplay_Torvel_Woohoo"};
    static inline const VYK::AudioValue VO_Gameplay_Torvel_Yeah{"VO_Gameplay_Torvel_Yeah"};
    // Tavia, Dorrin, Kestro and Kestros each have a voice line for an obstacle and one for an
    // opponent. Tavia's pair stands here, and the other three pairs come after the level selection
    // lines.
    static inline const VYK::AudioValue VO_Tavia_Colliding_Obstacle{"VO_Tavia_Colliding_Obstacle"};
    static inline const VYK::AudioValue VO_Tavia_Colliding_Opponent{"VO_Tavia_Colliding_Opponent"};
    // For level 1 the first line of a hero has no number and the next one has, so there is Nimbra
    // and then Nimbra_02, but no Nimbra_01.
    static inline const VYK::AudioValue VO_Level1_Zaptor{"VO_Level1_Zaptor"};
    static inline const VYK::AudioValue VO_Level1_Nimbra{"VO_Level1_Nimbra"};
    static inline const VYK::AudioValue VO_Level1_Nimbra_02{"VO_Level1_Nimbra_02"};
    static inline const VYK::AudioValue VO_Level1_Kestro{"VO_Level1_Kestro"};
    static inline const VYK::AudioValue VO_Level1_Kestro_02{"VO_Level1_Kestro_02"};
    static inline const VYK::AudioValue VO_Level1_Torvel{"VO_Level1_Torvel"};
    // Torvel's second entry for level 1 ends in _03, whereas levels 2 and 3 have Torvel_02. A name
    // made by adding "_02" to every hero would miss this one.
    static inline const VYK::AudioValue VO_Level1_Torvel_03{"VO_Level1_Torvel_03"};
    static inline const VYK::AudioValue VO_Level1_Quorrin_01{"VO_Level1_Quorrin_01"};
    static inline const VYK::AudioValue VO_Level1_Quorrin_02{"VO_Level1_Quorrin_02"};
    static inline const VYK::AudioValue VO_Level2_Zaptor{"VO_Level2_Zaptor"};
    static inline const VYK::AudioValue VO_Level2_Nimbra{"VO_Level2_Nimbra"};
    static inline const VYK::AudioValue VO_Level2_Nimbra_02{"VO_Level2_Nimbra_02"};
    static inline const VYK::AudioValue VO_Level2_Kestro{"VO_Level2_Kestro"};
    static inline const VYK::AudioValue VO_Level2_Kestro_02{"VO_Level2_Kestro_02"};
    static inline const VYK::AudioValue VO_Level2_Torvel{"VO_Level2_Torvel"};
    static inline const VYK::AudioValue VO_Level2_Torvel_02{"VO_Level2_Torvel_02"};
    static inline const VYK::AudioValue VO_Level3_Zaptor{"VO_Level3_Zaptor"};
    static inline const VYK::AudioValue VO_Level3_Nimbra{"VO_Level3_Nimbra"};
    static inline const VYK::AudioValue VO_Level3_Nimbra_02{"VO_Level3_Nimbra_02"};
    static inline const VYK::AudioValue VO_Level3_Kestro{"VO_Level3_Kestro"};
    static inline const VYK::AudioValue VO_Level3_Kestro_02{"VO_Level3_Kestro_02"};
    static inline const VYK::AudioValue VO_Level3_Torvel{"VO_Level3_Torvel"};
    static inline const VYK::AudioValue VO_Level3_Torvel_02{"VO_Level3_Torvel_02"};
    // The first boss fight has eighteen lines: six for Zaptor and four for each of Nimbra, Kestro
    // and Torvel. The last number depends on the speaker, so a number of 5 or 6 is valid for
    // Zaptor alone.
    static inline const VYK::AudioValue VO_Level4_BossFight1_Zaptor_01{"VO_Level4_BossFight1_Zaptor_01"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Zaptor_02{"VO_Level4_BossFight1_Zaptor_02"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Zaptor_03{"VO_Level4_BossFight1_Zaptor_03"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Zaptor_04{"VO_Level4_BossFight1_Zaptor_04"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Zaptor_05{"VO_Level4_BossFight1_Zaptor_05"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Zaptor_06{"VO_Level4_BossFight1_Zaptor_06"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Nimbra_01{"VO_Level4_BossFight1_Nimbra_01"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Nimbra_02{"VO_Level4_BossFight1_Nimbra_02"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Nimbra_03{"VO_Level4_BossFight1_Nimbra_03"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Nimbra_04{"VO_Level4_BossFight1_Nimbra_04"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Kestro_01{"VO_Level4_BossFight1_Kestro_01"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Kestro_02{"VO_Level4_BossFight1_Kestro_02"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Kestro_03{"VO_Level4_BossFight1_Kestro_03"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Kestro_04{"VO_Level4_BossFight1_Kestro_04"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Torvel_01{"VO_Level4_BossFight1_Torvel_01"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Torvel_02{"VO_Level4_BossFight1_Torvel_02"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Torvel_03{"VO_Level4_BossFight1_Torvel_03"};
    static inline const VYK::AudioValue VO_Level4_BossFight1_Torvel_04{"VO_Level4_BossFight1_Torvel_04"};
    // Level 5 has one line for each of the three heroes and none for Zaptor, who does have entries
    // for the levels before and after it.
    static inline const VYK::AudioValue VO_Level5_Nimbra{"VO_Level5_Nimbra"};
    static inline const VYK::AudioValue VO_Level5_Kestro{"VO_Level5_Kestro"};
    static inline const VYK::AudioValue VO_Level5_Torvel{"VO_Level5_Torvel"};
    static inline const VYK::AudioValue VO_Level6_Zaptor{"VO_Level6_Zaptor"};
    // Here the heroes' lines are numbered from _01, unlike those of levels 1 to 3, where the first
    // has no number. Zaptor's single line for level 6 stays without one.
    static inline const VYK::AudioValue VO_Level6_Nimbra_01{"VO_Level6_Nimbra_01"};
    static inline const VYK::AudioValue VO_Level6_Nimbra_02{"VO_Level6_Nimbra_02"};
    static inline const VYK::AudioValue VO_Level6_Kestro_01{"VO_Level6_Kestro_01"};
    static inline const VYK::AudioValue VO_Level6_Kestro_02{"VO_Level6_Kestro_02"};
    static inline const VYK::AudioValue VO_Level6_Torvel_01{"VO_Level6_Torvel_01"};
    static inline const VYK::AudioValue VO_Level6_Torvel_02{"VO_Level6_Torvel_02"};
    static inline const VYK::AudioValue VO_Level7_Zaptor{"VO_Level7_Zaptor"};
    static inline const VYK::AudioValue VO_Level7_Nimbra{"VO_Level7_Nimbra"};
    static inline const VYK::AudioValue VO_Level7_Kestro{"VO_Level7_Kestro"};
    static inline const VYK::AudioValue VO_Level7_Torvel{"VO_Level7_Torvel"};
    // The final fight has thirteen lines: four for Zaptor and three for each hero. These counts
    // differ from those of the first fight, so the two cannot share one upper bound.
    static inline const VYK::AudioValue VO_Level8_FinalBossFight_Zaptor_01{"VO_Level8_FinalBossFight_Zaptor_01"};
    static inline const VYK::AudioValue VO_Level8_FinalBossFight_Zaptor_02{"VO_Level8_FinalBossFight_Zaptor_02"};
    static inline const VYK::AudioValue VO_Level8_FinalBossFight_Zaptor_03{"VO_Level8_FinalBossFight_Zaptor_03"};
    static inline const VYK::AudioValue VO_Level8_FinalBossFight_Zaptor_04{"VO_Level8_FinalBossFight_Zaptor_04"};
    static inline const VYK::AudioValue VO_Level8_FinalBossFight_Nimbra_01{"VO_Level8_FinalBossFight_Nimbra_01"};
    static inline const VYK::AudioValue VO_Level8_FinalBossFight_Nimbra_02{"VO_Level8_FinalBossFight_Nimbra_02"};
    static inline const VYK::AudioValue VO_Level8_FinalBossFight_Nimbra_03{"VO_Level8_FinalBossFight_Nimbra_03"};
    static inline const VYK::AudioValue VO_Level8_FinalBossFight_Kestro_01{"VO_Level8_FinalBossFight_Kestro_01"};
    static inline const VYK::AudioValue VO_Level8_FinalBossFight_Kestro_02{"VO_Level8_FinalBossFight_Kestro_02"};
    static inline const VYK::AudioValue VO_Level8_FinalBossFight_Kestro_03{"VO_Level8_FinalBossFight_Kestro_03"};
    static inline const VYK::AudioValue VO_Level8_FinalBossFight_Torvel_01{"VO_Level8_FinalBossFight_Torvel_01"};
    static inline const VYK::AudioValue VO_Level8_FinalBossFight_Torvel_02{"VO_Level8_FinalBossFight_Torvel_02"};
    static inline const VYK::AudioValue VO_Level8_FinalBossFight_Torvel_03{"VO_Level8_FinalBossFight_Torvel_03"};
    static inline const VYK::AudioValue VO_LevelSelectScreen_Quorrin_01{"VO_LevelSelectScreen_Quorrin_01"};
    static inline const VYK::AudioValue VO_LevelSelectScreen_Quorrin_02{"VO_LevelSelectScreen_Quorrin_02"};
    static inline const VYK::AudioValue VO_Dorrin_Colliding_Obstacle{"VO_Dorrin_Colliding_Obstacle"};
    static inline const VYK::AudioValue VO_Dorrin_Colliding_Opponent{"VO_Dorrin_Colliding_Opponent"};
    // One letter separates this pair from the VO_Kestros_ pair below; all four compile wherever an
    // AudioValue is wanted, so check the s when editing a call.
    static inline const VYK::AudioValue VO_Kestro_Colliding_Obstacle{"VO_Kestro_Colliding_Obstacle"};
    static inline const VYK::AudioValue VO_Kestro_Colliding_Opponent{"VO_Kestro_Colliding_Opponent"};
    static inline const VYK::AudioValue VO_Kestros_Colliding_Obstacle{"VO_Kestros_Colliding_Obstacle"};
    static inline const VYK::AudioValue VO_Kestros_Colliding_Opponent{"VO_Kestros_Colliding_Opponent"};
    // The title screen has one line for all together and one each for Nimbra, Kestro, Torvel and
    // Quorrin, none of them numbered.
    static inline const VYK::AudioValue VO_TitleScreen_AllKestros{"VO_TitleScreen_AllKestros"};
    static inline const VYK::AudioValue VO_TitleScreen_Nimbra{"VO_TitleScreen_Nimbra"};
    static inline const VYK::AudioValue VO_TitleScreen_Kestro{"VO_TitleScreen_Kestro"};
    static inline const VYK::AudioValue VO_TitleScreen_Torvel{"VO_TitleScreen_Torvel"};
    static inline const VYK::AudioValue VO_TitleScreen_Quorrin{"VO_TitleScreen_Quorrin"};
    static inline const VYK::AudioValue VO_Tutorial_Quorrin_01{"VO_Tutorial_Quorrin_01"};
    static inline const VYK::AudioValue VO_Tutorial_Quorrin_02{"VO_Tutorial_Quorrin_02"};
    static inline const VYK::AudioValue VO_Tutorial_Quorrin_03{"VO_Tutorial_Quorrin_03"};
    static inline const VYK::AudioValue VO_Tutorial_Quorrin_04{"VO_Tutorial_Quorrin_04"};
    static inline const VYK::AudioValue VO_Tutorial_Quorrin_05{"VO_Tutorial_Quorrin_05"};
    static inline const VYK::AudioValue VO_Tutorial_Quorrin_06{"VO_Tutorial_Quorrin_06"};
    static inline const VYK::AudioValue VO_Tutorial_Quorrin_07{"VO_Tutorial_Quorrin_07"};
    static inline const VYK::AudioValue VO_Tutorial_Quorrin_08{"VO_Tutorial_Quorrin_08"};
    static inline const VYK::AudioValue VO_Tutorial_Quorrin_09{"VO_Tutorial_Quorrin_09"};
    static inline const VYK::AudioValue VO_Tutorial_Quorrin_10{"VO_Tutorial_Quorrin_10"};
    static inline const VYK::AudioValue Music_Menu{"Music_Menu"};
    // The ordinary themes and the boss fight themes are numbered separately, each from 01 to 02,
    // so a number alone does not identify a piece of music.
    static inline const VYK::AudioValue Music_Theme_01{"Music_Theme_01"};
    static inline const VYK::AudioValue Music_Theme_02{"Music_Theme_02"};
    static inline const VYK::AudioValue Music_Theme_BossFight_01{"Music_Theme_BossFight_01"};
    static inline const VYK::AudioValue Music_Theme_BossFight_02{"Music_Theme_BossFight_02"};
    /// Makes the names known for this launch.
    static void Load();
};

// Has to run before content's texts are turned into values. Constants used straight from code do
// not depend on it.
void LoadNameTables();

}  // namespace Kestro
