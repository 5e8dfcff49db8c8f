#pragma once
// The kinds of visitor that walk the food market's tour.
enum class GuestType : int { Purchaser, Celeb, Enemy, Police, TipCollector };
