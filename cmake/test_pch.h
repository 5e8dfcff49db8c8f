// Headers parsed once for each test program.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cmake/game_pch.h"
