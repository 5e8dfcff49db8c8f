/*
 * Simulates one web view on a record held by the engine, which all the static methods share. Open
 * replaces the page and listener at once and leaves the answer to a frame hook. Raise and Close
 * call the listener directly. Each Open and Clear moves the generation on, which is how late work
 * recognises that its view has been replaced.
 */
#include "engine/platform/WebView.h"

#include <utility>

#include "engine/host/Engine.h"

namespace engine::platform {
namespace {

struct WebViewStore {
  bool open = false;
  WebViewPage current;
  WebViewListener listener;
  // Counts opens, so an answer or a close meant for a replaced view is dropped.
  int generation = 0;
  int pendingOpen = 0;  // the generation still waiting for its Open answer, 0: none
  std::string openError;
  std::vector<WebViewPage> opened;
  int hook = 0;
};

WebViewStore& Store() { return Engine::Get().Service<WebViewStore>(); }

void CloseIf(WebViewStore& s, int generation) {
  // After Open gives generation 4, a close begun for generation 3 must leave the new view alone.
  if (s.generation != generation) return;
  s.open = false;
  s.listener = nullptr;
  s.pendingOpen = 0;
}

}  // namespace

const char* WebViewCallbackTypeName(WebViewCallbackType type) {
  switch (type) {
    case WebViewCallbackType::Open: return "Open";
    case WebViewCallbackType::Close: return "Close";
    case WebViewCallbackType::PageStarted: return "PageStarted";
    case WebViewCallbackType::PageLoaded: return "PageLoaded";
    case WebViewCallbackType::CustomScheme: return "CustomScheme";
    case WebViewCallbackType::ExecuteJavascript: return "ExecuteJavascript";
    case WebViewCallbackType::MultiWindowOpen: return "MultiWindowOpen";
    case WebViewCallbackType::MultiWindowClose: return "MultiWindowClose";
    case WebViewCallbackType::GoBack: return "GoBack";
    case WebViewCallbackType::GoForward: return "GoForward";
    case WebViewCallbackType::BackButtonClose: return "BackButtonClose";
  }
  return "Open";
}

void WebView::Open(std::string url, WebViewSettings settings, WebViewListener listener) {
  WebViewStore& s = Store();
  // The record copies url and settings before the next line moves them away.
  s.opened.push_back({url, settings});
  s.current = {std::move(url), std::move(settings)};
  s.listener = std::move(listener);
  s.open = true;
  s.pendingOpen = ++s.generation;
  // One hook serves every later open, as it reads the store afresh each frame.
  if (s.hook) return;
  WebViewStore* store = &s;
  s.hook = Engine::Get().AddFrameHook([store] {
    if (!store->pendingOpen || store->pendingOpen != store->generation) return;
    const int generation = store->pendingOpen;
    // Cleared before the listener runs, so each open is answered once and an Open made inside the
    // listener stays pending for a later frame.
    store->pendingOpen = 0;
    const std::string error = store->openError;
    WebViewListener listener = store->listener;  // the listener may open or clear the view
    // A failed open is closed first, so the listener already sees IsOpen false.
    if (!error.empty()) CloseIf(*store, generation);
    if (listener) listener({WebViewCallbackType::Open, {}, {}, error});
  });
}

bool WebView::Raise(const WebViewCallback& c) {
  WebViewStore& s = Store();
  if (!s.open) return false;
  const int generation = s.generation;
  // A copy, since the listener may call Open, Close or Clear, which replace the stored function
  // while it runs.
  WebViewListener listener = s.listener;
  if (listener) listener(c);
  const bool closes = (c.type == WebViewCallbackType::Close && c.error.empty()) ||
                      c.type == WebViewCallbackType::BackButtonClose;
  // The generation taken before the call keeps a view that the listener has just opened.
  if (closes) CloseIf(Store(), generation);
  return true;
}

bool WebView::Close() {
  WebViewStore& s = Store();
  if (!s.open) return false;
  WebViewListener listener = s.listener;
  // Closing before the callback lets the listener open a new view that stays open. It also drops
  // an Open answer still pending.
  CloseIf(s, s.generation);
  if (listener) listener({WebViewCallbackType::Close, {}, {}, {}});
  return true;
}

void WebView::SetOpenError(std::string error) { Store().openError = std::move(error); }

bool WebView::IsOpen() { return Store().open; }
const WebViewPage& WebView::Current() { return Store().current; }
const std::vector<WebViewPage>& WebView::Opened() { return Store().opened; }

void WebView::Clear() {
  WebViewStore& s = Store();
  ++s.generation;
  s.open = false;
  s.listener = nullptr;
  s.pendingOpen = 0;
  s.current = {};
  s.opened.clear();
  s.openError.clear();
}

}  // namespace engine::platform
