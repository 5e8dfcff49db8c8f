#pragma once
// What the level lessons look up in the running scene: the resident plot, the
// first resident in town, the bus station and the pair's placing without turning.
#include "engine/math/Vector.h"

class Furniture_ResidentArea;
class ResidentController;
class BusStation;
class CharacterController;

namespace lesson_scene {

// The scene's first resident plot; one that holds a resident comes first.
Furniture_ResidentArea* ResidentPlot();
// The first resident in residence, or null.
ResidentController* FirstResident();
BusStation* Station();
// Both buses hidden (the scene's bus station).
void HideBuses();
// Puts the player at a and the partner at b without turning them.
void PlacePair(engine::Vector3 a, engine::Vector3 b);
// Both face right (true) or left (false).
void PairLooks(bool right);
// Stops both behaviour loops, plays "Idle_1" looping on both, puts the player at a and the
// partner at b, facing each other.
void StageVisitPair(engine::Vector3 a, engine::Vector3 b);
// The resident's furniture set (Pang's room), which the house lesson draws in the shop.
inline constexpr int kResidentSetKind = 22;
// The lesson gave the coins for its draw and the player owns a piece of the set: the house
// lesson's draw has been made.
bool ResidentSetDrawn();
// Writes "Start - Tutorial_<num>".
void LogStart(const char* num);

}  // namespace lesson_scene
