/*
 * Ties each animation kind to its text name through a table indexed by the enum's value, so
 * lookups in both directions depend on the two lists having the same order.
 */
#pragma once
// The animation kinds of the characters; a kind's name prefixes the skeleton's animation names
// ("Sit_1", "Sit_2").
#include <array>
#include <optional>
#include <string_view>

// Values count up from 0 without gaps: Idle is 0, Sit is 3 and Use_Sunflower_014 is 64. A kind
// inserted in the middle shifts the later ones, so its name must go to the same place in
// kSpineAnimNames.
enum class SpineAnim : int {
  Idle, Walk, Wait, Sit, Sit_Left, Sit_Right, Picking, Hello, Talk, See, Give, Receive, Run, Water, Sing,
  Signature01, Signature02, Signature03, Emotion_Surprised, Use_Pond, Use_Swing, Use_Rockinghorse, Use_Mat01,
  Use_Mat02, Use_Golf, Use_ClawMachine, Use_SteamIron, Use_Hut_L, Use_Hut_R, Use_Hut_M, Use_Tree,
  Use_Roulette, Use_Repair, Use_Slush, Use_CoffeeMachine, Use_RamenCounter, Emotion_Admiration,
  Emotion_Anxiety, Emotion_Beloved, Emotion_Brag, Emotion_Curious, Emotion_Embarrassment, Emotion_Excited,
  Emotion_Flash, Emotion_LookUp, Emotion_Relief, Emotion_Sly, Emotion_Dismay, Emotion_Worry, Appear, Exit,
  Sleep, Use_BedWash, Use_ButterflyRides, Eat, Use_JungleGymUP, Use_JungleGymL, Use_JungleGymR,
  Use_PullupBar, Use_SkyWalking, Use_Tire, Use_ArmRope, Use_Event_Release_003, Use_Turtle_015,
  Use_Sunflower_014
};

// The size is written out: too many names fail to compile, but too few leave empty names at the
// end without an error.
inline constexpr std::array<std::string_view, 65> kSpineAnimNames = {
    "Idle", "Walk", "Wait", "Sit", "Sit_Left", "Sit_Right", "Picking", "Hello", "Talk", "See", "Give",
    "Receive", "Run", "Water", "Sing", "Signature01", "Signature02", "Signature03", "Emotion_Surprised",
    "Use_Pond", "Use_Swing", "Use_Rockinghorse", "Use_Mat01", "Use_Mat02", "Use_Golf", "Use_ClawMachine",
    "Use_SteamIron", "Use_Hut_L", "Use_Hut_R", "Use_Hut_M", "Use_Tree", "Use_Roulette", "Use_Repair",
    "Use_Slush", "Use_CoffeeMachine", "Use_RamenCounter", "Emotion_Admiration", "Emotion_Anxiety",
    "Emotion_Beloved", "Emotion_Brag", "Emotion_Curious", "Emotion_Embarrassment", "Emotion_Excited",
    "Emotion_Flash", "Emotion_LookUp", "Emotion_Relief", "Emotion_Sly", "Emotion_Dismay", "Emotion_Worry",
    "Appear", "Exit", "Sleep", "Use_BedWash", "Use_ButterflyRides", "Eat", "Use_JungleGymUP",
    "Use_JungleGymL", "Use_JungleGymR", "Use_PullupBar", "Use_SkyWalking", "Use_Tire", "Use_ArmRope",
    "Use_Event_Release_003", "Use_Turtle_015", "Use_Sunflower_014"};

// The index is not checked, so the argument must be a listed kind. The view points at a literal
// and stays valid.
inline std::string_view SpineAnimName(SpineAnim a) { return kSpineAnimNames[static_cast<std::size_t>(a)]; }

// Only a full, case-sensitive match counts: "Sit_Left" gives the kind with value 4, while "Sit_1"
// gives nullopt.
inline std::optional<SpineAnim> SpineAnimFromName(std::string_view name) {
  for (std::size_t i = 0; i < kSpineAnimNames.size(); ++i)
    if (kSpineAnimNames[i] == name) return static_cast<SpineAnim>(i);
  return std::nullopt;
}
