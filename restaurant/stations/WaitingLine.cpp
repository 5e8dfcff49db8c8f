/*
 * Rebuilds the list of standing places from scratch at start, so running Start again leaves no
 * duplicates.
 */
#include "restaurant/stations/WaitingLine.h"

#include "engine/core/GameObject.h"

void WaitingLine::Start() {
  WaitingPositionList.clear();
  engine::GameObject* go = gameObject();
  if (!go) return;
  for (std::size_t i = 0; i < go->childCount(); ++i)
    WaitingPositionList.push_back(go->child(i)->transform().position().xy());
}
