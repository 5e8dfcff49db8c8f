/*
 * Balances live as text in inventory rows: the readers find a row by its code name and parse it as
 * a big number, a double or a 32-bit integer, and WriteText puts new text back. An absent row or
 * unreadable text reads as zero, and a write to an absent row is dropped. Neither reading nor
 * writing saves data or raises events, so a caller has to do both after its write. The server and
 * widget steps likewise do nothing when the server or the widget's object is absent.
 */
#pragma once
// The small steps the GameManager files share: inventory rows read and written as balances, the
// audit line and mission report of a change, the screen widgets' messages and the popup opener.
// Only GameManager's own .cpp files include it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/host/Engine.h"
#include "engine/math/BigNumber.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "server/DumpData.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_PlayerInventory.h"

namespace game_manager {

inline DataManager& Data() { return Managers::Data(); }

// The pointer leads to the live row, so a change made through it changes the inventory itself.
// Null when there is no row of that name.
inline std::shared_ptr<Json_Client_PlayerInventory> InventoryRow(std::string_view name) {
  return DataFinder::General().FindClientPlayerInventoryCodeNameBy(name);
}

inline engine::BigNumber ParseBig(std::string_view text) {
  auto v = engine::BigNumber::Parse(text);
  return v ? *v : engine::BigNumber();
}
inline double ParseDoubleOr0(std::string_view text) { return engine::text::ParseDouble(text).value_or(0.0); }

inline engine::BigNumber ReadBig(std::string_view name) {
  auto row = InventoryRow(name);
  return row ? ParseBig(row->value) : engine::BigNumber();
}
inline double ReadDouble(std::string_view name) {
  auto row = InventoryRow(name);
  return row ? ParseDoubleOr0(row->value) : 0.0;
}
// Tries the text as an integer first, then as a double cut toward zero, so "12.7" reads as 12.
inline int32_t ReadInt(std::string_view name) {
  auto row = InventoryRow(name);
  if (!row) return 0;
  if (auto v = engine::text::ParseInt32(row->value)) return *v;
  const double value = ParseDoubleOr0(row->value);
  // The range is tested before the cast because casting a double outside int32_t is undefined.
  // Anything outside, and NaN, reads as 0.
  return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int32_t>(value) : 0;
}
inline void WriteText(std::string_view name, std::string text) {
  if (auto row = InventoryRow(name)) row->value = std::move(text);
}

// "F0": rounded to a whole number, no decimals.
inline std::string F0(const engine::BigNumber& v) { return engine::BigNumber::Round(v).ToWholeString(); }
inline std::string F0(double v) { return engine::text::FormatFixed(v, 0); }

// Takes amounts as finished text, so each caller decides on rounding. isDelay is handed to the
// server log unchanged.
inline void Audit(const std::string& type, const std::string& value, std::string prev, std::string change, std::string now,
           const std::string& cause, bool isDelay = false) {
  if (ServerManager* server = Managers::Server())
    server->OnLog(type, value, std::move(prev), std::move(change), std::move(now), cause, isDelay);
}

inline void Report(std::string_view key, int64_t count) { Managers::Mission().ReceiveReport(key, count); }

// The amount cut to a whole number, at most cap.
inline int64_t WholeCapped(const engine::BigNumber& v, int64_t cap) { return v >= engine::BigNumber(cap) ? cap : v.ToInt64(); }

// Sends value as given; a caller that wants whole icons has to cut it first, as GainMoney does for
// diamonds.
template <class T>
void Shot(const WidgetRef<T>& widget, const engine::BigNumber& value, engine::GameObject* target) {
  if (engine::GameObject* go = widget.gameObject()) go->SendMessage("Shot", CurrencyShot{value, target});
}
template <class T>
void ShowNotice(const WidgetRef<T>& widget) {
  if (engine::GameObject* go = widget.gameObject()) go->SendMessage("ShowNotice");
}

inline bool IsTutorial() { return Managers::Tutorial().IsTutorial; }

// False as well when no scene is active.
inline bool ActiveSceneIsNamed(std::string_view name) {
  engine::Scene* scene = engine::Engine::Get().scenes.ActiveScene();
  return scene && scene->name() == name;
}

inline bool IsVisitScene() {
  const SceneType s = Managers::Scene().CurrentSceneType;
  return s == SceneType::OtherPlayer || s == SceneType::OtherPlayerHouse || s == SceneType::OtherResidentHouse;
}

// Just the first entry's data, for a log line; an empty dump gives empty text.
inline std::string DumpFirstData(const Dump& dump) { return dump.dump.empty() ? std::string() : dump.dump.front().data; }

}  // namespace game_manager
