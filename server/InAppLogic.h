#pragma once
// Two game-server calls of the shop: the web shop opened in the device's browser with a one-time
// token ("coupon/token"), and the product check ("shop/product_check") that enables the buy
// buttons of the open shop screens only when the server answers "available" exactly "True".
#include <functional>
#include <string>

class Response;

class InAppLogic {
 public:
  static constexpr const char* kWebShopPath = "main/webshop?token=";
  static constexpr const char* kWebShopMethod = "&method=aghanim";

  static void GetTokenToWebShop();
  static void SuccessToken(const Response& res);
  static void CheckPurchaseable(const std::string& code, std::function<void()> callback);
  static void SuccessPurchaseable(const Response& res, const std::function<void()>& callback);
};
