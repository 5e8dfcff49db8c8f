#include "world/characters/CharacterEmotion.h"

#include "engine/core/GameObject.h"

bool CharacterEmotion::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }
