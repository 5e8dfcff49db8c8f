/*
 * Chooses the way out by the current scene type; the visited town returns early, so _sceneType
 * plays no part there.
 */
#include "core/hud/buttons/UI_SceneExit.h"

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"

void UI_SceneExit::OnExit() {
  if (Managers::Scene().CurrentSceneType == SceneType::OtherPlayer) {
    Managers::UI().ShowPopup("OtherPlayer_Exit", nullptr);
    return;
  }
  Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, _sceneType, InkSprite::Pattern_17, nullptr, nullptr);
}
