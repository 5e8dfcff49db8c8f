#pragma once
// The eight scenes; a value is the scene's build index and its name the scene file's name.
#include <array>
#include <string_view>

enum class SceneType : int {
  Title = 0,
  Main = 1,
  PlayerHouse = 2,
  ResidentHouse = 3,
  OtherPlayer = 4,
  OtherPlayerHouse = 5,
  OtherResidentHouse = 6,
  Travel = 7,
};

inline constexpr std::array<std::string_view, 8> kSceneNames = {
    "Title", "Main", "PlayerHouse", "ResidentHouse", "OtherPlayer", "OtherPlayerHouse", "OtherResidentHouse", "Travel"};

inline std::string_view SceneName(SceneType t) { return kSceneNames[static_cast<int>(t)]; }
