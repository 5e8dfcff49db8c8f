#pragma once
// The local server's friend invite (the session cookie is needed):
//   "friend/invite_link" (an empty form) -> {"link": "https://cattown.invalid/invite/<support id>"},
//   one link per account, the same on every call.
namespace localserver {

class Store;
class Routes;

void RegisterInviteEndpoints(Routes& routes, Store& store);

}  // namespace localserver
