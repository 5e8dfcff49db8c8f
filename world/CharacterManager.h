#pragma once
// The scene's characters; the world step fills it in.

class CharacterManager {
 public:
  void Clear();
};
