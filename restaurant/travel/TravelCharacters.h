#pragma once
// The three figures posed at a travel place. They never walk and take no part in the registry.
#include <string>

#include "world/characters/CharacterController.h"

class Travel_Player : public CharacterController {};
class Travel_Partner : public CharacterController {};
class Travel_Guest : public CharacterController {};
