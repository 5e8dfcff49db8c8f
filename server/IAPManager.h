#pragma once
// What the player's bought packages give: the product ids by package number and back, the eight
// lasting benefits other subsystems read, and the grant of an obtained package.
//
// Buying goes through the phone store (engine::platform::Store): ObtainPackage starts the store's
// purchase, and the package is granted (CompletePurchase) only when the store reports the purchase
// complete, once per purchase; a failed or cancelled purchase grants nothing and drops the
// completion.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/Store.h"

class IAPManager {
 public:
  // The advert-removal benefit as the idle advert check reads it; kept equal to Apply_RemoveAD.
  bool _removeAD = false;

  bool Apply_RemoveAD = false;            // 1002 or 1004 owned
  // The cat-day package's buff applies (double sale pay and special-decoration coins, half serving
  // time); 1003 or 1005 owned.
  bool Apply_CatDay_Buff = false;
  bool Apply_AutoBalloon = false;         // 1006
  bool Apply_NPC_Police = false;          // 1007
  bool Apply_NPC_TipCollector = false;    // 1008
  bool Apply_FurnitureBreak = false;      // 1009
  bool Apply_RemodelChurDouble = false;   // 1010
  bool Apply_RemodelFeverDouble = false;  // 1011

  // The screen's completion, run once when the package is obtained (it hands out the rewards).
  std::function<void()> _callback;
  // The obtained product, for the revenue report.
  std::optional<engine::platform::StoreProduct> _purchaseProduct;
  // The follow-up offer's package number, 0 for none.
  int32_t _nextPackageIdx = 0;

  // Starts the store purchase of productId with callback as the completion. Refused (false) while
  // another purchase waits for the store's answer.
  bool ObtainPackage(const std::string& productId, std::function<void()> callback);
  bool IsPurchasing() const { return !purchasingProduct_.empty(); }
  // The store's price of productId as shown on a buy button ("USD 4.99"); empty when the store
  // does not list it.
  static std::string GetPackageLabel(const std::string& productId);

  // The package with this product id has been obtained: records, follow-up offer, completion,
  // benefits, revenue report.
  void CompletePurchase(const std::string& productId);
  // Recomputes the eight benefits from the shop-package records 1002 to 1011.
  void Apply_IAPProduct();
  // Opens the queued follow-up offer ("IAPOpen"), if any.
  void OpenIAPPopup();
  void SetNextPackage(int32_t idx) { _nextPackageIdx = idx; }
  // Clears every benefit.
  void ApplyInit();

  static bool IsIncludeContent(int32_t idx);
  // Shop package number -> product id ("" outside the table and for the currency products 1..6).
  static std::string GetProductId(int32_t idx);
  // Event package number 10000..10015 -> product id.
  static std::string GetEventProductId(int32_t idx);
  // Any product id -> its number (0 outside the table); event ids by their ".event." text first.
  static int32_t GetClientDataWithProductId(std::string_view product);

 private:
  void RecordPurchase(const std::string& productId);
  void CheckNextPackage(const std::string& productId);
  void CallbackInvoke();
  void ReportRevenue();
  void OnStoreAnswer(const engine::platform::PurchaseResult& result);

  std::string purchasingProduct_;
  std::set<std::string> grantedTransactions_;
};
