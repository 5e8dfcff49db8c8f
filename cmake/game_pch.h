// Headers parsed once for the game library and the programs built on it.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
