/*
 * Drives the merge shop's steps of the tutorial through keys held by the TutorialManager. Enabling
 * the component uses up one key and advances the lesson; the purchase step later sets another key,
 * which Panel_MergeShopItem looks for and deletes.
 */
#include "merge/popups/MergeShopTutorialHandler.h"

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "merge/popups/Box_MergeShop.h"
#include "merge/popups/Popup_MergeShop.h"
#include "missions/TutorialManager.h"

void MergeShopTutorialHandler::OnEnable() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.ContainsKey(TutorialKey::MergeShop)) return;
  // The key is removed before the lesson advances, so enabling the shop again does not advance it
  // twice.
  tutorial.DeleteKey(TutorialKey::MergeShop);
  tutorial.NextTutorial(false);
}

void MergeShopTutorialHandler::StartMergeTutorial_PurchaseItem() {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.HideTouchGuide(true);
  if (Popup_MergeShop* shop = _mergeShop.Get()) shop->SetScrollRect(false);
  // The handler may be destroyed during the 0.3 delay, so the callback holds a handle and checks
  // it instead of using this.
  engine::Handle<MergeShopTutorialHandler> self(this);
  DeferredCallHelper::DelayCallBack(
      kPointDelay,
      [self] {
        MergeShopTutorialHandler* handler = self.Get();
        Popup_MergeShop* shop = handler ? handler->_mergeShop.Get() : nullptr;
        TutorialManager& t = Managers::Tutorial();
        // Set before the box is looked up, because the confirm panel's CheckTutorial depends on
        // it.
        t.AddKey(TutorialKey::MergeShopPurchase);
        Box_MergeShop* box = shop ? shop->GetTutorialPurchaseItem() : nullptr;
        if (!box) return;
        t.StartHighlight(box->gameObject(), {260, 340});
        if (engine::GameObject* button = box->GetTutorial_PurchaseBtn())
          t.ShowTouchGuide(button, 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Right);
      },
      true);
}

void MergeShopTutorialHandler::EndTutorial() {
  // Undoes the scroll lock set by StartMergeTutorial_PurchaseItem.
  if (Popup_MergeShop* shop = _mergeShop.Get()) shop->SetScrollRect(true);
}
