#pragma once
// What the player's bought packages give: the product ids by package number and back, the eight
// lasting benefits other subsystems read, and the grant of an obtained package.
//
// Buying goes through the phone store (engine::platform::Store): ObtainPackage starts the store's
// purchase; a failed or cancelled purchase grants nothing and drops the completion. A completed
// one is checked by the game server first ("shop/purchase" with the store's receipt), which
// records it under its transaction, pays its diamonds and keeps the records the purchase changes
// (the package records and the package's rewards, as they will be), all at once. Only then is the
// package granted on the device (CompletePurchase) and the store's purchase finished. A purchase
// that a quit or a crash cut off anywhere on that road is still unfinished in the store: the next
// start of the town checks it again (ResumePurchases). The server refuses a transaction it has
// already granted, and the device then takes the server's records of it: granted once, never lost.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/Store.h"
#include "server/DumpData.h"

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
  // another purchase waits for the store's answer or the server's check.
  bool ObtainPackage(const std::string& productId, std::function<void()> callback);
  bool isPurchasing() const { return !purchasingProduct_.empty(); }
  // The store's price of productId as shown on a buy button ("USD 4.99"); empty when the store
  // does not list it.
  static std::string GetPackageLabel(const std::string& productId);

  // The package with this product id has been obtained: records, rewards, follow-up offer,
  // completion, benefits, revenue report.
  void CompletePurchase(const std::string& productId);
  // Checks the store's unfinished purchases with the server (the town's start); each once a run
  // unless its check failed.
  void ResumePurchases();
  // The package records a purchase of the product changes, as they will be (copies of the
  // device's lists): the package's purchases left, the pass and step pack flags, the special
  // package notice. Empty for a currency product.
  static Dump PurchaseRecords(const std::string& productId);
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
  // Sends the purchase to the server; granted (or taken from the server) when it answers.
  void CheckPurchase(const engine::platform::PurchaseResult& purchase, std::function<void()> callback, bool resumed);
  void Granted(const engine::platform::PurchaseResult& purchase, std::function<void()> callback, bool resumed);

  std::string purchasingProduct_;
  // Transactions checked or being checked in this run.
  std::set<std::string> checking_;
};
