/*
 * Passes mission counts on to the mission manager and colours and names its own marker object.
 */
#include "devtools/scripts/TestCircle.h"

#include "core/Managers.h"
#include "devtools/DevServer.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "missions/MissionManager.h"

void TestCircle::ReportQuest(const std::string& guestName, int64_t count) {
  if (devtools::IsDevServer()) Managers::Mission().ReceiveReport(guestName, count, false);
}

void TestCircle::SetColor(engine::Color color) {
  if (!devtools::IsDevServer()) return;
  if (auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>()) {
    // Replaces whatever alpha was passed; the colour is a copy, so the caller's is unchanged.
    color.a = 0.8f;
    sprite->color = color;
  }
  // Runs even when there is no sprite to colour.
  gameObject()->SetName(std::to_string(gameObject()->transform().GetSiblingIndex()));
}
