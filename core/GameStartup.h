#pragma once
// Program load: what the game sets up in a new host before its first scene starts.

class GameStartup {
 public:
  // Registers the game's component types and templates, lists the built scenes, resets the
  // run-wide statics and creates DeferredCallHelper's hidden object.
  static void OnProgramLoad();
  // Program load, then the title scene.
  static bool StartTitle();
};
