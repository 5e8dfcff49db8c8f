/*
 * Leads the player through the housing lessons by pointing a hand and a text at one control at a
 * time. When the popup has opened, the tutorial's keys choose a lesson; the lesson puts the popup
 * in tutorial mode, waits for a timer, the camera or a list, and then calls Guide, which also
 * records what was pointed at. A furniture placement event moves the furniture lesson on to the
 * hide button. Work that runs after a wait holds an engine Handle instead of this, since the
 * handler can be destroyed meanwhile.
 */
#include "housing/popups/HousingTutorialHandler.h"

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/scene/FindInScenes.h"
#include "engine/time/Time.h"
#include "housing/HousingController.h"
#include "housing/popups/FurnitureBoxView.h"
#include "housing/popups/Popup_Housing.h"
#include "housing/residents/popups/ResidentHousingBoxView.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"
#include "world/grid/Btn_FloorArea.h"
#include "world/grid/FloorArea.h"
#include "world/grid/GridController.h"
#include "world/grid/GridManager.h"

namespace {

// Can be null, so callers test it before use.
CameraController* TownCamera() { return Managers::Game().Camera.Get(); }

void SetCameraDrag(bool on) {
  if (CameraController* cam = TownCamera()) cam->CanDragMove = on;
}

// The town grid's cell that the land lesson points at.
engine::GameObject* TutorialGridCell() {
  GridController* grid = Managers::Grid().Controller.Get();
  engine::Transform* cell = grid ? grid->GetTutorialGridTransform() : nullptr;
  return cell ? cell->gameObject() : nullptr;
}

// Where the land lesson's camera goes: the land whose expansion button shows (the lesson shows the
// first land's only), so that its button lies where the player taps; the lesson's own point when
// none shows.
engine::Vector3 LessonLandFocus() {
  // The first button in child order wins. activeInHierarchy is asked, not the button's own flag,
  // so a button under a hidden parent does not count.
  if (engine::GameObject* layer = engine::GameObject::FindGlobal(GridController::kPlacementAreaLayerName))
    for (Btn_FloorArea* button : layer->GetComponentsInChildren<Btn_FloorArea>())
      if (const FloorArea* land = button->Area(); land && button->gameObject()->activeInHierarchy()) {
        // Only x and y come from the land; z is fixed at -10 as in the other focus points, so a
        // land at (5, 3, 0) gives (5, 3, -10).
        const engine::Vector3 at = land->transform().position();
        return {at.x, at.y, -10};
      }
  return {-24, -12, -10};
}

constexpr double kPlotListWaitSeconds = 2.0;

}  // namespace

// Looks the list up on demand and keeps it in a handle, so the lookup repeats while there is no
// list or after it was destroyed. Null means "no cell yet", which GuideFirstPlotCell polls for.
engine::GameObject* HousingTutorialHandler::FirstResidentPlotCell() {
  if (!_residentHousingBoxView && _popup)
    _residentHousingBoxView = engine::Handle<ResidentHousingBoxView>(_popup->ResidentList());
  ResidentHousingBoxView* view = _residentHousingBoxView.Get();
  return view ? view->GetTututorialBoxTransform() : nullptr;
}

void HousingTutorialHandler::Awake() {
  _popup = gameObject()->GetComponent<Popup_Housing>();
  // The observer keeps a pointer to this handler, so OnDestroy has to remove it, or a later
  // placement would call a destroyed object.
  Managers::Observer().eFurniturePlacementUpdated.Add(this, &HousingTutorialHandler::StartHideGuide);
}

void HousingTutorialHandler::OnDestroy() { Managers::Observer().eFurniturePlacementUpdated.Remove(this); }

// With a null target no hand is asked for, but target and row are still recorded, so LastGuideRow
// tells the step reached even when there was nothing to point at. A hand already on screen is not
// taken down here; callers do that first.
void HousingTutorialHandler::Guide(engine::GameObject* target, int row, int direction) {
  TutorialManager& tutorial = Managers::Tutorial();
  if (target)
    tutorial.ShowTouchGuide(target, 1, 1, 0, 0, "", false, false, true,
                            static_cast<TouchGuideDir>(direction));
  _lastGuideTarget = engine::Handle<engine::GameObject>(target);
  _lastGuideRow = row;
}

// The order of the tests sets the priority: with both keys present the land lesson runs, and with
// neither the furniture lesson does.
void HousingTutorialHandler::OnPopupOpenAnimationComplete() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.IsTutorial) return;
  if (tutorial.ContainsKey(TutorialKey::GroundExpand))
    StartTutorial_Expand_00();
  else if (tutorial.ContainsKey(TutorialKey::PurchaseResident))
    StartTutorial_PurchaseResident_00();
  else
    StartTutorial_00();
}

void HousingTutorialHandler::StartTutorial_00() {
  if (!_popup || _popup->IsHide()) return;
  _popup->IsTutorial = true;
  _popup->ChangeEventListenerCondition(HousingBoxInteractionType::Normal);
  _popup->HideButtons();
  // The tab block is off just for the lesson's own switch to the All tab and goes on again right
  // after it, so these three lines must keep their order.
  _popup->IsCategoryBtnBlock = false;
  _popup->SelectCategory("All", false);
  _popup->IsCategoryBtnBlock = true;
  engine::Handle<HousingTutorialHandler> self(this);
  DeferredCallHelper::DelayCallBack(
      kFurnitureGuideDelay,
      [self] {
        HousingTutorialHandler* handler = self.Get();
        if (!handler || !handler->_popup || handler->_popup->IsHide()) return;
        // StartHideGuide deletes this key again, so it is present from the moment the first cell
        // is pointed at until a furniture is placed.
        Managers::Tutorial().AddKey(TutorialKey::PlaceFurniture);
        engine::GameObject* first = nullptr;
        // The cell is looked up after the delay, not before it, because CellOfRow finds a row only
        // while a cell shows it.
        if (FurnitureBoxView* view = handler->_popup->_furnitureBoxView)
          if (Box_Furniture* cell = view->CellOfRow(0)) first = cell->gameObject();
        handler->Guide(first, 110, static_cast<int>(TouchGuideDir::Right));
        Managers::Tutorial().ShowGuideTextWithTarget(first, 110, kFirstCellTextX, kFirstCellTextY);
      },
      true);
}

// Called on every furniture placement update, in normal play too; the guard lets it act only in a
// tutorial with the popup showing.
void HousingTutorialHandler::StartHideGuide() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (!_popup || _popup->IsHide() || !tutorial.IsTutorial) return;
  _popup->IsTutorial = true;
  tutorial.DeleteKey(TutorialKey::PlaceFurniture);
  // The old hand, text and drag guide go first; hiding them after the calls below would remove the
  // new guide as well.
  tutorial.HideTouchGuide(true);
  tutorial.HideGuideText();
  tutorial.HideDragGuide();
  if (_hideBtn) _hideBtn->SetActive(true);
  Guide(_hideBtn, 111, static_cast<int>(TouchGuideDir::Top));
  tutorial.ShowGuideTextWithTarget(_closeGuidePoint, 111, 0, 0);
}

void HousingTutorialHandler::StartTutorial_Expand_00() {
  _popup->IsTutorial = true;
  _popup->IsCategoryBtnBlock = true;
  _popup->HideButtons();
  SetCameraDrag(false);
  engine::Handle<HousingTutorialHandler> self(this);
  // Serves as the camera's callback, or is called directly when there is no camera, so the lesson
  // goes on either way. The popup's tutorial flag is on until it runs.
  auto arrived = [self] {
    HousingTutorialHandler* handler = self.Get();
    if (!handler) return;
    handler->_popup->IsTutorial = false;
    Managers::Tutorial().ShowGuideTextWithAnchor({160, 0, 0}, 201);
    handler->Guide(TutorialGridCell(), 201, static_cast<int>(TouchGuideDir::Right));
  };
  if (CameraController* cam = TownCamera())
    cam->Focus(LessonLandFocus(), 1.0f, 12, arrived, false);
  else
    arrived();
}

void HousingTutorialHandler::StartTutorial_PurchaseResident_00() {
  _popup->IsTutorial = true;
  _popup->IsCategoryBtnBlock = true;
  _popup->HideButtons();
  SetCameraDrag(false);
  if (CameraController* cam = TownCamera()) cam->Focus({-26, -6, -10}, 0.5f, 14, nullptr, false);
  engine::Handle<HousingTutorialHandler> self(this);
  // The guide follows a timer, not the camera's callback, which is null here, so this step also
  // goes on without a camera.
  DeferredCallHelper::DelayCallBack(
      0.6f,
      [self] {
        HousingTutorialHandler* handler = self.Get();
        if (!handler) return;
        handler->_popup->IsTutorial = false;
        Managers::Tutorial().AddKey(TutorialKey::PurchaseResidentAreaBox);
        handler->Guide(handler->_residentHousingCategory, 205, static_cast<int>(TouchGuideDir::Top));
        if (handler->_residentHousingCategory)
          Managers::Tutorial().ShowGuideTextWithTarget(handler->_residentHousingCategory, 205, -400, 300);
      },
      true);
}

void HousingTutorialHandler::StartTutorial_PurchaseResident_01() {
  _popup->IsTutorial = true;
  _popup->IsCategoryBtnBlock = true;
  _popup->HideButtons();
  // Clears the guide of the step before, so that it does not stay up while the plot list is
  // filling.
  Managers::Tutorial().HideGuideText();
  Managers::Tutorial().HideTouchGuide(true);
  engine::Handle<HousingTutorialHandler> self(this);
  DeferredCallHelper::DelayCallBack(
      0.1f,
      [self] {
        HousingTutorialHandler* handler = self.Get();
        if (!handler) return;
        SetCameraDrag(false);
        DeferredCallHelper::StartRoutine(handler->GuideFirstPlotCell());
      },
      true);
}

engine::Routine HousingTutorialHandler::GuideFirstPlotCell() {
  engine::Handle<HousingTutorialHandler> self(this);
  const double until = engine::Time::timeAsDouble() + kPlotListWaitSeconds;
  // Ends on whichever comes first: the handler is gone, the first cell exists, or the time is up.
  // Started at 10.0 seconds, it gives up at 12.0.
  const engine::WaitUntil listFilled{[self, until] {
    HousingTutorialHandler* h = self.Get();
    return !h || h->FirstResidentPlotCell() || engine::Time::timeAsDouble() >= until;
  }};
  co_await listFilled;
  HousingTutorialHandler* handler = self.Get();
  // Both the handler and the managers may have gone during the wait, so they are tested again
  // before use.
  if (!handler || !Managers::Instance()) co_return;
  // Asked again because the wait may have ended by time; with no cell, Guide records row 206 only
  // and no text is shown.
  engine::GameObject* cell = handler->FirstResidentPlotCell();
  handler->Guide(cell, 206, static_cast<int>(TouchGuideDir::Right));
  if (cell) Managers::Tutorial().ShowGuideTextWithTarget(cell, 206, 200, 200);
}
