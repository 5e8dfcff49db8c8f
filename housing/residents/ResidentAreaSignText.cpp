/*
 * Keeps a text equal to the resident manager's waiting count by hooking Refresh to its slot-change
 * event between OnEnable and OnDisable. No count is stored here; each refresh asks the manager
 * again.
 */
#include "housing/residents/ResidentAreaSignText.h"

#include <fmt/format.h>

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "housing/ResidentManager.h"

void ResidentAreaSignText::Awake() {
  if (!_text) _text = gameObject()->GetComponent<engine::ui::Text>();
  if (Managers::Instance()) Refresh();
}

void ResidentAreaSignText::OnEnable() {
  if (!Managers::Instance()) return;
  auto& changed = Managers::Resident().eSlotDataStateChanged;
  // Removing first keeps a single subscription if enabling repeats.
  changed.Remove(this, &ResidentAreaSignText::Refresh);
  changed.Add(this, &ResidentAreaSignText::Refresh);
}

void ResidentAreaSignText::OnDisable() {
  if (Managers::Instance()) Managers::Resident().eSlotDataStateChanged.Remove(this, &ResidentAreaSignText::Refresh);
}

void ResidentAreaSignText::Refresh() {
  if (engine::ui::Text* text = _text.Get()) text->SetText(fmt::format("{0}", Managers::Resident().WaitingResidentCount()));
}
