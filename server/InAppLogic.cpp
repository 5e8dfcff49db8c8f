/*
 * Runs two independent request chains to the game server, each ending in a static handler fed by
 * the reply. The web shop chain asks for a token, builds the address around it and opens the
 * browser. The product chain reads the server's answer, wakes the buy buttons of the screens now
 * showing and then runs the caller's completion. A failed request is only logged, so the
 * completion never runs in that case.
 */
#include "server/InAppLogic.h"

#include <fmt/format.h>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "server/OxtelReward.h"
#include "server/http/HttpManager.h"

namespace {

// The shop screens whose buy buttons a positive check enables, when open.
constexpr const char* kPurchasePopups[] = {"Popup_IAPPurchase", "Popup_IAPPurchase_Customize",
                                           "Popup_Shop_SpecialPackage", "Popup_SeasonPass"};
constexpr const char* kLevelPassPanel = "LevelPassPanel";

// A failed request and a reply without a readable token both end in the same log line, and no
// browser opens.
void FinishToken(const Response& res) {
  if (res.Success) InAppLogic::SuccessToken(res);
  else Log::Error("Fail Token");
}

}  // namespace

void InAppLogic::GetTokenToWebShop() {
  HttpParams params;
  // The parameters are one flat list in which each key is followed directly by its value, so the
  // two pushes must stay paired and in this order.
  for (const auto& [k, v] : OxtelReward::TokenFields()) {
    params.push_back(k);
    params.push_back(v);
  }
  HttpManager::RequestArray("coupon/token", params, true, &FinishToken);
}

void InAppLogic::SuccessToken(const Response& res) {
  Log::Info("Success Token", OxtelReward::ReplyWithoutToken(res));
  const std::optional<std::string> token = OxtelReward::ReadToken(res);
  if (!token) {
    Log::Error("Fail Token");
    return;
  }
  const std::string site = OxtelReward::SiteAddress();
  // The logged address leaves out the token, as the reply logged above does; keep it out when
  // changing this line.
  Log::Info("[IAP] Webshop Url : " + site + kWebShopPath + kWebShopMethod);
  std::string address;
  const std::string escaped = site + kWebShopPath + *token + kWebShopMethod;
  // The whole address is percent-decoded, not just the token; if decoding fails, the undecoded
  // text is opened instead.
  if (!engine::net::DecodeComponent(escaped, address)) address = escaped;
  engine::Application::OpenURL(address);
}

void InAppLogic::CheckPurchaseable(const std::string& code, std::function<void()> callback) {
  HttpManager::Request("shop/product_check", HttpManager::MakeParam("code", code), true,
                       [callback = std::move(callback)](const Response& res) {
                         if (res.Success) SuccessPurchaseable(res, callback);
                         else Log::Error("Fail Purchaseable");
                       });
}

void InAppLogic::SuccessPurchaseable(const Response& res, const std::function<void()>& callback) {
  std::string available;
  const engine::json::In member = res.Json["available"];
  // A reply without the member leaves the text empty, which then counts as not available.
  if (!member.Missing()) member.GetString(available);
  Log::Info(fmt::format("Success Purchaseable : {0}", available));
  if (available != "True") return;
  Log::Info("[IAP] Purchaseable True");
  if (Managers::Instance()) {
    PopupFacility& popups = Managers::UI().Popups();
    // A popup that does not exist or is hidden is skipped, so only screens on display get the
    // message.
    for (const char* name : kPurchasePopups)
      if (engine::GameObject* popup = popups.Instance(name); popup && popups.IsVisible(popup))
        popup->SendMessage("PurchaseEnable");
    // The level pass panel is looked up among the game objects by name, not through the popup
    // list, and must be active in the hierarchy.
    if (engine::GameObject* panel = engine::GameObject::FindGlobal(kLevelPassPanel);
        panel && panel->activeInHierarchy())
      panel->SendMessage("PurchaseEnable");
  }
  // Runs even when there are no managers and no screen was told; an empty completion is allowed.
  if (callback) callback();
}
