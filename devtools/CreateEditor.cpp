/*
 * Creates the button only after the server check, then moves it ahead of its siblings and
 * activates it.
 */
#include "devtools/CreateEditor.h"

#include "core/ResourceManager.h"
#include "devtools/DevServer.h"
#include "engine/core/GameObject.h"

void CreateEditor::Start() {
  if (!devtools::IsDevServer()) return;
  engine::GameObject* button = Managers::Resource().Instantiate(kCheatButton, gameObject());
  if (!button) return;
  button->transform().SetAsFirstSibling();
  button->SetActive(true);
}
