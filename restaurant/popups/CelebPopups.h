#pragma once
// Registers the celebrity screens: their component types, Init operations and code-built layouts.
void RegisterCelebPopups();
