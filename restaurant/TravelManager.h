#pragma once
// Travel outings; the restaurant step fills it in.

class TravelManager {};
