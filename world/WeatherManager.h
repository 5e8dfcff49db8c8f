#pragma once
// Weather: it holds nothing.

class WeatherManager {};
