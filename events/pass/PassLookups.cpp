/*
 * Answers small read-only questions for the pass screens and turns a missing tutorial line, a null
 * root or unreadable flag text into a plain false or null.
 */
#include "events/pass/PassLookups.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/GameObject.h"
#include "events/EventText.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Tutorial.h"

namespace pass_lookups {

bool LineCleared(std::string_view code) {
  const auto line = DataFinder::General().FindClientTutorialCodeNameBy(code);
  return line && line->Clear;
}

// The recursion visits a child, then everything below it, before the next sibling; root itself is
// not compared.
engine::GameObject* FindDescendant(engine::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  for (std::size_t i = 0; i < root->childCount(); ++i) {
    engine::GameObject* c = root->child(i);
    if (c->name() == name) return c;
    if (engine::GameObject* found = FindDescendant(c, name)) return found;
  }
  return nullptr;
}

bool Flag(std::string_view text) { return event_text::ParseTruth(text).value_or(false); }

}  // namespace pass_lookups
