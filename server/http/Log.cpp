/*
 * Composes a log line and writes it to the engine log and, if set, the on-screen text. The
 * threshold test is made by the callers in the header, so Play itself writes whatever it is given.
 */
#include "server/http/Log.h"

#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

// Per run: the threshold and the on-screen text.
struct LogState {
  int level = 0;
  engine::Handle<engine::ui::Text> _textLog;
  engine::Handle<engine::ui::ScrollRect> _scrollRect;
};

LogState& State() { return engine::Engine::Get().Service<LogState>(); }

}  // namespace

int Log::LogLevel() { return State().level; }
void Log::SetLogLevel(int level) { State().level = level; }
void Log::SetTMP(engine::ui::Text* tmp, engine::ui::ScrollRect* scroll) {
  State()._textLog = engine::Handle<engine::ui::Text>(tmp);
  State()._scrollRect = engine::Handle<engine::ui::ScrollRect>(scroll);
}

std::string Log::Compose(const std::vector<Arg>& p, std::string_view color) {
  std::string text;
  for (const Arg& a : p) {
    if (!text.empty()) text.push_back('\t');
    else if (!color.empty()) text += "<color=" + std::string(color) + ">";
    // In red, "a" and a missing value become the opening tag, a, a tab, NULL and the closing tag.
    text += a ? *a : std::string("NULL");
  }
  if (!color.empty()) text += "</color>";
  return text;
}

void Log::Play(const std::vector<Arg>& p, std::string_view color) {
  const std::string line = Compose(p, color);
  engine::Debug::Log(line);
  LogState& s = State();
  // The handles are asked at each line, so an unset text or scroll view is simply passed over.
  if (engine::ui::Text* t = s._textLog.Get()) t->SetText(t->text() + "\n" + line);
  if (engine::ui::ScrollRect* view = s._scrollRect.Get()) view->SetVerticalNormalizedPosition(0);
}
