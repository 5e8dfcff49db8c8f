#pragma once
// Record synchronisation with the game server. The save and upload roads come with the protocol
// step; until then AllSave uploads nothing.
#include "engine/core/Component.h"

class ServerManager : public engine::Component {
 public:
  void AllSave();
};
