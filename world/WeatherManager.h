#pragma once
// Weather; the world step fills it in.

class WeatherManager {};
