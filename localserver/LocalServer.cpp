/*
 * Runs the loopback HTTP server and, if asked, the NTP answer beside it, over one shared store,
 * clock and set of gate options. Start opens the store, registers the routes, binds the ports and
 * then hands the accept loop to a thread; Stop undoes this and also runs before a new Start and on
 * destruction. A request to a route made here passes the session and body checks in Route, then
 * reaches a handler as a Call, which ends in Ok or Fail. The handlers hold a pointer to Impl, so
 * the accept thread must be joined before the objects they use go away.
 */
#include "localserver/LocalServer.h"

#include <httplib.h>

#include <boost/json.hpp>
#include <atomic>
#include <chrono>
#include <initializer_list>
#include <limits>
#include <set>
#include <thread>

#include "engine/io/Resources.h"
#include "engine/net/Http.h"
#include "localserver/AuthEndpoints.h"
#include "localserver/AuthSession.h"
#include "localserver/CashEndpoints.h"
#include "localserver/CouponEndpoints.h"
#include "localserver/ConnectionPool.h"
#include "localserver/EventsEndpoints.h"
#include "localserver/GateEndpoints.h"
#include "localserver/InviteEndpoints.h"
#include "localserver/MailEndpoints.h"
#include "localserver/NoticeEndpoints.h"
#include "localserver/PurchaseEndpoints.h"
#include "localserver/VisitEndpoints.h"
#include "localserver/SingleEndpoints.h"
#include "localserver/NtpResponder.h"
#include "localserver/Tables.h"

namespace localserver {
namespace bj = boost::json;

namespace {

// The most entries one "ranking/list" reply carries; a client pages on by raising start_offset.
constexpr int64_t kRankingPage = 100;

// The message for a reply that has only a status. Statuses not listed fall into two groups: 503
// gives INTERNAL_ERROR, 422 gives ERROR.
std::string MessageFor(int status) {
  switch (status) {
    case 400: return "BAD_REQUEST";
    case 401: return "UNAUTHORIZED";
    case 404: return "NOT_FOUND";
    case 405: return "METHOD_NOT_ALLOWED";
    case 413: return "PAYLOAD_TOO_LARGE";
    case 415: return "UNSUPPORTED_MEDIA_TYPE";
    default: return status >= 500 ? "INTERNAL_ERROR" : "ERROR";
  }
}

void SetJson(httplib::Response& res, int status, const bj::object& body) {
  res.status = status;
  res.set_content(bj::serialize(body), "application/json; charset=UTF-8");
}

// An integer form value: optional sign and digits only, within the 64-bit range.
std::optional<int64_t> ParseInteger(const std::string& text) {
  // The longest 64-bit value, "-9223372036854775808", has 20 characters, so longer text is refused
  // unread, even if it is only padded with zeros.
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::size_t i = text[0] == '-' ? 1 : 0;
  // A lone "-" has no digits.
  if (i == text.size()) return std::nullopt;
  // The digits are checked by hand because stoll would accept leading blanks, a "+" and trailing
  // text such as "12abc".
  for (std::size_t j = i; j < text.size(); ++j)
    if (text[j] < '0' || text[j] > '9') return std::nullopt;
  // Text that passes the length check can still be too large: "9999999999999999999" has 19 digits,
  // stoll throws out_of_range and the answer is nullopt.
  try {
    return std::stoll(text);
  } catch (...) {
    return std::nullopt;
  }
}

// One request as a handler sees it, with the failures every handler shares.
struct Call {
  // The request and reply are references, so a Call must not outlive the handler invocation it was
  // made for.
  const httplib::Request& req;
  httplib::Response& res;
  int64_t account = 0;
  engine::net::FormFields form;
  // Set by Fail. It tells a handler that the reply is already written and that it must return
  // without calling Ok, which would overwrite the failure.
  bool failed = false;

  // Writes the reply but does not leave the handler; the caller has to return after it.
  void Fail(int status, const std::string& message) {
    SetJson(res, status, bj::object{{"message", message}});
    failed = true;
  }
  // Every field name must be one of these.
  bool OnlyFields(std::initializer_list<std::string_view> allowed) {
    for (const auto& [k, v] : form) {
      bool ok = false;
      for (auto a : allowed) ok = ok || k == a;
      if (!ok) {
        Fail(400, "UNKNOWN_FIELD");
        return false;
      }
    }
    return true;
  }
  // A field given at most once; required ones must be there.
  std::optional<std::string> One(std::string_view name, bool required) {
    // nullopt has two meanings here: an optional field that was not sent, or a failure already
    // answered. Handlers therefore test c.failed after the call, not the returned value.
    std::optional<std::string> found;
    for (const auto& [k, v] : form) {
      if (k != name) continue;
      // A repeated field is refused even when both values are equal, so that neither copy is
      // silently preferred.
      if (found) {
        Fail(400, "REPEATED_FIELD");
        return std::nullopt;
      }
      found = v;
    }
    // Only absence counts as missing; "type=" is found with an empty value.
    if (!found && required) Fail(400, "MISSING_FIELD");
    return found;
  }
  // For fields that may repeat, such as "key": the values come back in the order they were sent,
  // duplicates included.
  std::vector<std::string> All(std::string_view name) const {
    std::vector<std::string> out;
    for (const auto& [k, v] : form)
      if (k == name) out.push_back(v);
    return out;
  }
};

// What Route expects of the body: Form is decoded into Call::form before the handler runs, while
// Json has only its content type checked and is left for the handler to parse.
enum class Body { Form, Json };

}  // namespace

// The state behind LocalServer. It sits behind a pointer, so the address that the route handlers
// and clock callbacks capture stays the same for the server's whole life.
struct LocalServer::Impl {
  LocalServerOptions options;
  Store store;
  std::unique_ptr<Tables> tables;
  std::unique_ptr<httplib::Server> http;
  std::unique_ptr<Routes> routes;
  std::unique_ptr<NtpResponder> ntp;
  // Made once and kept over restarts; Start puts new options into the same object, which the gate,
  // sign-in and fault routes share.
  std::shared_ptr<GateState> gate = std::make_shared<GateState>();
  std::thread thread;
  // Written by the accept thread and read by the thread in Start, hence atomic.
  std::atomic<bool> listenEnded{false};
  // The connection pool counts into this through a reference, so it must outlive the HTTP server.
  std::atomic<std::size_t> accepted{0};
  int port = 0;
  // True only after a complete Start. Stop uses it to tell whether the store is still open and has
  // to be closed.
  bool running = false;

  int64_t NowMs() const {
    // The configured clock replaces the system clock everywhere the server takes the time,
    // including session ages and the NTP answer.
    if (options.clock) return options.clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
  int64_t NowS() const {
    const int64_t ms = NowMs();
    // Rounds down for negative times too, where plain division would round towards zero: -1 ms
    // gives -1 and -1001 ms gives -2, while 1999 ms gives 1.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  }

  // The envelope of a successful reply: the event list's checksum and the payload.
  void Ok(Call& c, bj::object payload) {
    SetJson(c.res, 200, bj::object{{"event", store.EventChecksum()}, {"response", std::move(payload)}});
  }

  // Registers a POST endpoint with the shared checks in front. The session comes first, so a
  // request without one gets 401 whatever its body looks like; the handler runs only when the
  // checks have passed.
  void Route(const std::string& path, Body body, bool needsSession, std::function<void(Call&)> handler) {
    routes->Post("/" + path, [this, body, needsSession, handler = std::move(handler)](const httplib::Request& req,
                                                                                   httplib::Response& res) {
      Call c{req, res, 0, {}, false};
      if (needsSession) {
        const std::string token = SessionToken(req.get_header_value("Cookie"));
        // A missing cookie and a token the store does not accept end in the same 401.
        auto account = token.empty() ? std::nullopt : store.SessionAccount(token);
        if (!account) return c.Fail(401, "UNAUTHORIZED");
        c.account = *account;
      }
      const std::string type = req.get_header_value("Content-Type");
      if (body == Body::Form) {
        // A form request may leave out its content type, as one with no fields might; a JSON
        // request, checked below, may not.
        if (!type.empty() && !HasType(type, "application/x-www-form-urlencoded"))
          return c.Fail(415, "UNSUPPORTED_MEDIA_TYPE");
        if (!engine::net::DecodeForm(req.body, c.form)) return c.Fail(400, "MALFORMED_FORM");
      } else if (!HasType(type, "application/json")) {
        return c.Fail(415, "UNSUPPORTED_MEDIA_TYPE");
      }
      handler(c);
    });
  }

  void AddRoutes();
  // The service gate, sign-in, single values, events, notices and the mailbox.
  bool AddBootRoutes(const std::string& contentRoot, std::string* error);
  void ModelList(Call& c);
  void ModelDetail(Call& c);
  void DumpList(Call& c);
  void DumpLoad(Call& c);
  void DumpSave(Call& c);
  void ClientLog(Call& c);
  void UtilTime(Call& c);
  void RankingList(Call& c);
  void RankingPut(Call& c);
  void RankingSelf(Call& c);
  void TestSession(Call& c);
};

// The routes that take the shared checks in Route, plus the cash endpoints, which register
// themselves.
void LocalServer::Impl::AddRoutes() {
  Route("model/list", Body::Form, true, [this](Call& c) { ModelList(c); });
  Route("model/detail", Body::Form, true, [this](Call& c) { ModelDetail(c); });
  Route("data/dump/list", Body::Form, true, [this](Call& c) { DumpList(c); });
  Route("data/dump/load", Body::Form, true, [this](Call& c) { DumpLoad(c); });
  Route("data/dump/save", Body::Json, true, [this](Call& c) { DumpSave(c); });
  Route("log/client", Body::Form, true, [this](Call& c) { ClientLog(c); });
  Route("util/time", Body::Form, true, [this](Call& c) { UtilTime(c); });
  Route("ranking/list", Body::Form, true, [this](Call& c) { RankingList(c); });
  Route("ranking/put", Body::Form, true, [this](Call& c) { RankingPut(c); });
  Route("ranking/self", Body::Form, true, [this](Call& c) { RankingSelf(c); });
  RegisterCashEndpoints(*routes, store, options.contentRoot, [this] { return NowS(); }, options.development);
  // This one route asks for no session, since making one is its purpose; with the option off the
  // path is not registered and answers 404.
  if (options.testEndpoints) Route("test/session", Body::Form, false, [this](Call& c) { TestSession(c); });
}

bool LocalServer::Impl::AddBootRoutes(const std::string& contentRoot, std::string* error) {
  // Fault injection gets the same GateState as the sign-in and gate routes, so one SetGateOptions
  // reaches them all.
  InstallFaultInjection(*routes, gate);
  auto nowSeconds = [this] { return NowS(); };
  RegisterAuthEndpoints(*routes, store, gate, nowSeconds);
  RegisterSingleEndpoints(*routes, store, nowSeconds);
  RegisterInviteEndpoints(*routes, store);
  // The base address is passed as a function because the port is not yet bound at this point and,
  // with port 0, not yet known. The calls are chained with &&, so the first one that fails ends
  // the registration and its reason stays in error.
  return RegisterGateEndpoints(*routes, store, gate, contentRoot,
                               [this] { return "http://127.0.0.1:" + std::to_string(port) + "/"; }, error) &&
         RegisterEventEndpoints(*routes, store, contentRoot, NowS(), options.noEvents, error) &&
         RegisterNoticeEndpoints(*routes, store, contentRoot, NowS(), error) &&
         RegisterMailEndpoints(*routes, store, contentRoot, nowSeconds, options.development, error) &&
         RegisterCouponEndpoints(*routes, store, contentRoot, error) &&
         RegisterPurchaseEndpoints(*routes, store, contentRoot, nowSeconds, error) &&
         RegisterVisitEndpoints(*routes, store, contentRoot, error);
}

// {"model": [{"key": text, "checksum": number}, ...]}
void LocalServer::Impl::ModelList(Call& c) {
  if (!c.OnlyFields({})) return;
  bj::array list;
  for (const TableInfo& t : tables->List()) list.push_back(bj::object{{"key", t.key}, {"checksum", t.checksum}});
  Ok(c, bj::object{{"model", std::move(list)}});
}

// {key: {"value": [rows...]}, ...} for each "key" field.
void LocalServer::Impl::ModelDetail(Call& c) {
  if (!c.OnlyFields({"key"})) return;
  // One bad key fails the whole request; the reply never holds only part of the tables asked for.
  const std::vector<std::string> keys = c.All("key");
  if (keys.empty()) return c.Fail(400, "MISSING_FIELD");
  bj::object out;
  for (const std::string& key : keys) {
    if (!Tables::IsValidKey(key)) return c.Fail(400, "INVALID_KEY");
    auto text = tables->Read(key);
    if (!text) return c.Fail(404, "UNKNOWN_KEY");
    // With an error code the parser reports bad JSON here as TABLE_UNREADABLE; a thrown error
    // would end in the general exception handler instead.
    boost::system::error_code ec;
    bj::value rows = bj::parse(*text, ec);
    if (ec || !rows.is_array()) return c.Fail(500, "TABLE_UNREADABLE");
    out[key] = bj::object{{"value", std::move(rows)}};
  }
  Ok(c, std::move(out));
}

// {"dump_version": {key: version, ...}}
void LocalServer::Impl::DumpList(Call& c) {
  if (!c.OnlyFields({})) return;
  bj::object versions;
  for (const auto& [key, version] : store.DumpVersions(c.account)) versions[key] = version;
  Ok(c, bj::object{{"dump_version", std::move(versions)}});
}

// {"dump": [{"key", "version", "data"}, ...]}: the stored records among the keys asked for.
void LocalServer::Impl::DumpLoad(Call& c) {
  if (!c.OnlyFields({"key"})) return;
  const std::vector<std::string> keys = c.All("key");
  if (keys.empty()) return c.Fail(400, "MISSING_FIELD");
  // The keys are all checked before the store is read, so one invalid key refuses the request.
  for (const auto& key : keys)
    if (!Tables::IsValidKey(key)) return c.Fail(400, "INVALID_KEY");
  bj::array dump;
  for (const DumpRecord& r : store.LoadDumps(c.account, keys))
    dump.push_back(bj::object{{"key", r.key}, {"version", r.version}, {"data", r.data}});
  Ok(c, bj::object{{"dump", std::move(dump)}});
}

// Body: [{"version": number, "data": text, "key": text}, ...]; all stored or none.
void LocalServer::Impl::DumpSave(Call& c) {
  std::string message;
  // Route has checked only the content type, so the body is parsed here, and message receives the
  // reason for a refusal.
  const auto records = ReadDumpArray(c.req.body, message);
  if (!records) return c.Fail(400, message);
  if (!store.SaveDumps(c.account, *records, NowS())) return c.Fail(500, "STORE_FAILED");
  Ok(c, bj::object{});
}

// Fields "type", "value" and, when given, "user_data".
void LocalServer::Impl::ClientLog(Call& c) {
  if (!c.OnlyFields({"type", "value", "user_data"})) return;
  auto type = c.One("type", true);
  if (c.failed) return;
  auto value = c.One("value", true);
  if (c.failed) return;
  auto userData = c.One("user_data", false);
  if (c.failed) return;
  // One accepts an empty value, so an empty type has to be refused separately; an empty value
  // field is allowed.
  if (type->empty()) return c.Fail(400, "MISSING_FIELD");
  store.AddAudit(c.account, *type, *value, userData, NowS());
  Ok(c, bj::object{});
}

// {"offset": hours}
void LocalServer::Impl::UtilTime(Call& c) {
  if (!c.OnlyFields({})) return;
  Ok(c, bj::object{{"offset", options.utcOffsetHours}});
}

namespace {
// A ranking type follows the rule for table keys and is also limited to 32 characters.
bool ValidRankingType(const std::string& t) { return Tables::IsValidKey(t) && t.size() <= 32; }
}  // namespace

// {"type", "start_offset", "ranking": [{"rank", "player_id", "name", "score"}, ...]} (100 at most)
void LocalServer::Impl::RankingList(Call& c) {
  if (!c.OnlyFields({"type", "start_offset"})) return;
  auto type = c.One("type", true);
  if (c.failed) return;
  auto offsetText = c.One("start_offset", true);
  if (c.failed) return;
  if (!ValidRankingType(*type)) return c.Fail(400, "INVALID_TYPE");
  auto offset = ParseInteger(*offsetText);
  // The offset may be 0 to 2147483647; "-1" parses as an integer but is refused here.
  if (!offset || *offset < 0 || *offset > INT32_MAX) return c.Fail(400, "INVALID_OFFSET");
  bj::array list;
  for (const RankEntry& e : store.Ranking(*type, *offset, kRankingPage))
    list.push_back(bj::object{{"rank", e.rank}, {"player_id", e.accountId}, {"name", e.name}, {"score", e.score}});
  Ok(c, bj::object{{"type", *type}, {"start_offset", *offset}, {"ranking", std::move(list)}});
}

// {"type", "score": the kept (best) score, "rank"}
void LocalServer::Impl::RankingPut(Call& c) {
  if (!c.OnlyFields({"type", "score"})) return;
  auto type = c.One("type", true);
  if (c.failed) return;
  auto scoreText = c.One("score", true);
  if (c.failed) return;
  if (!ValidRankingType(*type)) return c.Fail(400, "INVALID_TYPE");
  auto score = ParseInteger(*scoreText);
  if (!score) return c.Fail(400, "INVALID_SCORE");
  // The store returns the score it holds after the call, which can differ from the one sent, so
  // the reply uses the returned value and looks the rank up afterwards.
  const int64_t kept = store.PutScore(c.account, *type, *score, NowS());
  auto self = store.RankOf(c.account, *type);
  Ok(c, bj::object{{"type", *type}, {"score", kept}, {"rank", self ? self->rank : 0}});
}

// {"type", "rank", "score"}; rank 0 and score 0 without an entry.
void LocalServer::Impl::RankingSelf(Call& c) {
  if (!c.OnlyFields({"type"})) return;
  auto type = c.One("type", true);
  if (c.failed) return;
  if (!ValidRankingType(*type)) return c.Fail(400, "INVALID_TYPE");
  auto self = store.RankOf(c.account, *type);
  Ok(c, bj::object{{"type", *type}, {"rank", self ? self->rank : 0}, {"score", self ? self->score : 0}});
}

// Test-only: a new account and its session cookie.
void LocalServer::Impl::TestSession(Call& c) {
  if (!c.OnlyFields({"name"})) return;
  auto name = c.One("name", false);
  if (c.failed) return;
  const int64_t account = store.CreateAccount(name.value_or("Player"), NowS());
  // Account 0 means that no account was made. The token then stays empty, so the check below
  // covers a failure of either step.
  const std::string token = account ? store.CreateSession(account, NowS()) : std::string();
  if (token.empty()) return c.Fail(500, "STORE_FAILED");
  // Path=/ makes the client send the cookie to all endpoints; HttpOnly keeps it out of reach of
  // page scripts.
  c.res.set_header("Set-Cookie", std::string(kSessionCookie) + "=" + token + "; Path=/; HttpOnly");
  Ok(c, bj::object{{"player_id", account}});
}

LocalServer::LocalServer(LocalServerOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

LocalServer::~LocalServer() { Stop(); }

bool LocalServer::Start(std::string* error) {
  // Makes Start usable as a restart: the previous threads, ports and store are released before the
  // new ones are taken.
  Stop();
  Impl& m = *impl_;
  if (m.options.sessionLifetimeSeconds < 1 || m.options.readTimeoutMilliseconds < 1 || m.options.maxConnections < 1 ||
      m.options.keepAliveSeconds < 1) {
    if (error) *error = "the session lifetime, the read time-out, the connection bound and the keep-alive time must be positive";
    return false;
  }
  // ":memory:" is SQLite's name for a database that lives only as long as its connection, so
  // without a path the accounts and scores are lost on Stop.
  const std::string db = m.options.databasePath.empty() ? ":memory:" : m.options.databasePath;
  if (!m.store.Open(db, error)) return false;
  // Session ages are measured with the server's clock, so a test that moves the clock also moves
  // the expiry.
  m.store.SetSessionLifetime(m.options.sessionLifetimeSeconds, [this] { return impl_->NowS(); });
  const std::string root = m.options.contentRoot.empty() ? engine::DefaultContentRoot() : m.options.contentRoot;
  m.tables = std::make_unique<Tables>(root + "/tables");

  m.http = std::make_unique<httplib::Server>();
  m.routes = std::make_unique<Routes>(*m.http, m.options.maxBodyBytes);
  m.http->set_payload_max_length(m.options.maxBodyBytes);
  const std::size_t maxConnections = m.options.maxConnections;
  m.accepted = 0;
  // The library calls this when it starts listening. The counter is captured by reference, the
  // bound by value.
  m.http->new_task_queue = [maxConnections, &accepted = m.accepted] { return NewConnectionPool(maxConnections, accepted); };
  m.http->set_read_timeout(std::chrono::milliseconds(m.options.readTimeoutMilliseconds));
  m.http->set_keep_alive_timeout(m.options.keepAliveSeconds);
  // Lifts the library's limit on requests per connection, so that only the keep-alive time ends an
  // idle one.
  m.http->set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());
  m.http->set_tcp_nodelay(true);
  // Replies that have no body yet (unknown path, body too large) get the envelope too.
  m.http->set_error_handler(httplib::Server::HandlerWithResponse(
      [](const httplib::Request&, httplib::Response& res) {
        // A handler's own failure already has a message, and replacing it would lose codes such as
        // UNKNOWN_FIELD.
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        SetJson(res, res.status, bj::object{{"message", MessageFor(res.status)}});
        return httplib::Server::HandlerResponse::Handled;
      }));
  // An exception that escapes a handler becomes a plain 500; its text is not sent to the client.
  m.http->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    SetJson(res, 500, bj::object{{"message", "INTERNAL_ERROR"}});
  });
  m.AddRoutes();
  // Set before the port is bound, so the first request already meets this start's options.
  m.gate->Set(m.options.gate);
  if (!m.AddBootRoutes(root, error)) {
    // Running is still false here, so a later Stop would not close the store; each failing exit
    // from here on closes it itself.
    m.http.reset();
    m.store.Close();
    return false;
  }

  if (m.options.port > 0) {
    if (!m.http->bind_to_port("127.0.0.1", m.options.port)) {
      if (error) *error = "cannot bind 127.0.0.1:" + std::to_string(m.options.port);
      m.http.reset();
      m.store.Close();
      return false;
    }
    m.port = m.options.port;
  } else {
    // The library picks a free port and returns it; zero or less means that binding failed.
    m.port = m.http->bind_to_any_port("127.0.0.1");
    if (m.port <= 0) {
      if (error) *error = "cannot bind 127.0.0.1";
      m.http.reset();
      m.store.Close();
      return false;
    }
  }
  if (m.options.ntp) {
    // The responder takes milliseconds from the same clock as the HTTP side, so both agree on the
    // time.
    m.ntp = std::make_unique<NtpResponder>([this] { return impl_->NowMs(); });
    if (!m.ntp->Start(static_cast<uint16_t>(m.options.ntpPort), error)) {
      m.ntp.reset();
      m.http.reset();
      m.store.Close();
      return false;
    }
  }
  httplib::Server* server = m.http.get();
  // An earlier run leaves this true, which would end the wait below at once, so it is cleared
  // before the thread starts.
  m.listenEnded = false;
  // The thread holds a bare pointer to the server, which is valid because Stop joins the thread
  // before it destroys the server.
  m.thread = std::thread([server, ended = &m.listenEnded] {
    server->listen_after_bind();
    *ended = true;
  });
  // A stop that comes before the accept loop runs would be lost: wait until it runs.
  while (!server->is_running() && !m.listenEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  m.running = true;
  return true;
}

void LocalServer::Stop() {
  Impl& m = *impl_;
  // The order matters: stop makes the accept loop return, join waits for it, and only then may the
  // routes and the server be destroyed. The store is closed last, when no handler can still use
  // it.
  if (m.http) m.http->stop();
  if (m.thread.joinable()) m.thread.join();
  m.routes.reset();
  m.http.reset();
  if (m.ntp) m.ntp->Stop();
  m.ntp.reset();
  // After a failed Start the store is already closed, and a second Stop finds running false, so
  // both skip this.
  if (m.running) m.store.Close();
  m.running = false;
  m.port = 0;
}

bool LocalServer::Running() const { return impl_->running; }
int LocalServer::Port() const { return impl_->port; }
int LocalServer::NtpPort() const { return impl_->ntp ? impl_->ntp->Port() : 0; }
std::string LocalServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port) + "/"; }
Store& LocalServer::store() { return impl_->store; }
GateOptions LocalServer::Gate() const { return impl_->gate->Get(); }
void LocalServer::SetGateOptions(GateOptions options) {
  // Kept in the options too, because Start loads the gate from them; otherwise a restart would
  // bring back the old settings. Counted faults are used up only in the gate's copy, so a restart
  // also restores their counts.
  impl_->options.gate = options;
  impl_->gate->Set(std::move(options));
}
int64_t LocalServer::NowMilliseconds() const { return impl_->NowMs(); }
std::size_t LocalServer::AcceptedConnections() const { return impl_->accepted; }

std::string LocalServer::CreateSession(const std::string& name) {
  // An empty string is returned when either the account or its session could not be made.
  const int64_t account = impl_->store.CreateAccount(name, impl_->NowS());
  if (!account) return {};
  const std::string token = impl_->store.CreateSession(account, impl_->NowS());
  return token.empty() ? std::string() : std::string(kSessionCookie) + "=" + token;
}

std::optional<int64_t> LocalServer::AccountOf(const std::string& tokenOrCookie) {
  std::string token = tokenOrCookie;
  // An "=" marks the text as a cookie, from which the token is cut out; text without one is taken
  // as the bare token.
  if (token.find('=') != std::string::npos) token = SessionToken(tokenOrCookie);
  if (token.empty()) return std::nullopt;
  return impl_->store.SessionAccount(token);
}

}  // namespace localserver
