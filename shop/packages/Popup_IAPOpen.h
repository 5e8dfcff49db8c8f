#pragma once
// The package offer "IAPOpen": a feature decides the moment has come to offer package idx. The
// offer marks the package offered (the shop lists it from now on), starts a new 24-hour window for
// the sale twins 1004 and 1005, and shows the package in its shop box (forced: shown even when not
// offered before). Closing refreshes the shop's package list and runs the opener's follow-up
// 0.55 s later; a forced close runs nothing.
#include <functional>
#include <memory>
#include <tuple>

#include "core/popups/PopupLayout.h"
#include "data/model/PackageTableRow.h"

class Box_NormalPackage;
class Box_NormalPackage_Currency;
struct Json_Client_ShopPackage;

class Popup_IAPOpen : public SystemPopup {
 public:
  Popup_IAPOpen() : SystemPopup("IAPOpen") {}

  PackageTableRow _model;
  std::shared_ptr<Json_Client_ShopPackage> _client;
  engine::GameObject* _panelPackage = nullptr;
  Box_NormalPackage* _normalPackage = nullptr;
  engine::GameObject* _panelCurrency = nullptr;
  Box_NormalPackage_Currency* _currencyPackage = nullptr;

  void Init(int32_t idx, std::function<void()> action);
  void InitPacked(std::tuple<int32_t, std::function<void()>> args) { Init(std::get<0>(args), std::move(std::get<1>(args))); }
  void OnPurchase();
  void Hide() override;

  static void Register();

 private:
  std::function<void()> _action;
};
