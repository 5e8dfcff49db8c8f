#pragma once
// The main-screen buttons whose whole behaviour is the base's: the press opens their popup.
#include "core/widgets/UI_Button.h"

class UI_GameNotice : public UI_Button {};
class UI_Menu : public UI_Button {};
// The token-event control has no behaviour of its own.
class UI_TokenEvent : public engine::Component {};
