#pragma once
// Fonts per language; the screen step fills it in.

class FontManager {};
