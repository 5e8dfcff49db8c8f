#pragma once
// The scene's characters: its operations do nothing.

class CharacterManager {
 public:
  void Clear();
};
