#pragma once
// The player-row values the screen framework reads and writes (options, level, the remodeling
// reward flag), in one place. Without a loaded player row the readers give the row's defaults and
// the writers do nothing.
#include <string>

struct Json_Client_Player;

class PlayerOptions {
 public:
  static Json_Client_Player* Row();
  static bool HasRow() { return Row() != nullptr; }
  static bool UIAutohide();
  static double BGM_Volume();
  static void SetBGM_Volume(double volume);
  static double SFX_Volume();
  static void SetSFX_Volume(double volume);
  static int Level();
  static bool IsRemodelingReward();
};
