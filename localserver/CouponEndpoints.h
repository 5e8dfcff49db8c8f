#pragma once
// The local server's one-time tokens and product checks (the session cookie is needed):
//   "coupon/token"        form: "device_uid", "build_type", "network_uid", "device_type", "version",
//                         "lang_user", "aid_type", "aid", "singular_user_id" (each once, no other)
//                         -> {"token": 32 random hexadecimal characters}
//   "shop/product_check"  form: "code" (a product id) -> {"available": "True" or "False"}
// The products on sale are content/server/products.json: {"available": ["product id", ...]};
// without the file none is.
#include <string>

namespace localserver {

class Store;
class Routes;

// False (and the reason) when the products file is there but cannot be read.
bool RegisterCouponEndpoints(Routes& routes, Store& store, const std::string& contentRoot,
                             std::string* error = nullptr);

}  // namespace localserver
