#pragma once
// The player's own character in the town: the registry's Player, named "Player"; it starts
// walking from the first start-up queue and wins every touch tie.
#include <climits>

#include <string>

#include "engine/core/HandleJson.h"
#include "missions/pocket/Speech_Tutorial.h"
#include "world/characters/DraggableCharacter.h"

class Player : public DraggableCharacter {
 public:
  template <class V>
  void Visit(V& v) {
    CharacterController::Visit(v);
    v("_speechTutorial", _speechTutorial);
  }

  // The pocket bubble the player carries; set in the scene.
  engine::Handle<Speech_Tutorial> _speechTutorial;

  void Awake() override;
  void Start() override;
  void Register() override;
  void Deregister() override;
  float GetYPos() override { return static_cast<float>(INT_MIN); }

  // A dialog with caster begins: the player stops and turns to it, and a walking caster turns back.
  void StartDialog(engine::GameObject* caster);
  // The pocket bubble shows and searches for tutorial ("Stamp", "Recipe", ...); the camera stops
  // dragging.
  void StartTutorial_Speech(const std::string& tutorial);
  // The search ends in the find.
  void Find_Speech();
};
