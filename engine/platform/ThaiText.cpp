/*
 * Returns a copy of the text unchanged and counts the call in state the engine holds, which
 * AdjustCalls reads back.
 */
#include "engine/platform/ThaiText.h"

#include "engine/host/Engine.h"

namespace engine::platform {
namespace {
struct ThaiTextState {
  int calls = 0;
};
}  // namespace

std::string ThaiText::Adjust(std::string_view text) {
  ++Engine::Get().Service<ThaiTextState>().calls;
  return std::string(text);
}

int ThaiText::AdjustCalls() { return Engine::Get().Service<ThaiTextState>().calls; }

}  // namespace engine::platform
