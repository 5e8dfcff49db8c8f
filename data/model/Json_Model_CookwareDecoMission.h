/*
 * Holds one decoration mission row: an Index, a CodeName and three groups of ten texts, numbered
 * 01 to 10 in each group. Visit hands them to a visitor by name, group after group, in the order
 * of declaration.
 */
#pragma once
// Static table "CookwareDecoMission": station decoration missions.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_CookwareDecoMission {
  int32_t Index = 0;
  std::string CodeName;
  // The ten slots are separate fields, not an array, so code that wants slot n must name the
  // field. A slot that is never filled stays an empty string.
  std::string Mission_01;
  std::string Mission_02;
  std::string Mission_03;
  std::string Mission_04;
  std::string Mission_05;
  std::string Mission_06;
  std::string Mission_07;
  std::string Mission_08;
  std::string Mission_09;
  std::string Mission_10;
  // Text here, unlike the integer Currency of the achievement rows.
  std::string Mission_01_Currency;
  std::string Mission_02_Currency;
  std::string Mission_03_Currency;
  std::string Mission_04_Currency;
  std::string Mission_05_Currency;
  std::string Mission_06_Currency;
  std::string Mission_07_Currency;
  std::string Mission_08_Currency;
  std::string Mission_09_Currency;
  std::string Mission_10_Currency;
  std::string Mission_01_Recipe;
  std::string Mission_02_Recipe;
  std::string Mission_03_Recipe;
  std::string Mission_04_Recipe;
  std::string Mission_05_Recipe;
  std::string Mission_06_Recipe;
  std::string Mission_07_Recipe;
  std::string Mission_08_Recipe;
  std::string Mission_09_Recipe;
  std::string Mission_10_Recipe;

  // Each name must stay paired with the field of the same number and group. All but Index are
  // strings, so a swapped pair would still compile and put one slot's text into another.
  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Mission_01", Mission_01);
    v("Mission_02", Mission_02);
    v("Mission_03", Mission_03);
    v("Mission_04", Mission_04);
    v("Mission_05", Mission_05);
    v("Mission_06", Mission_06);
    v("Mission_07", Mission_07);
    v("Mission_08", Mission_08);
    v("Mission_09", Mission_09);
    v("Mission_10", Mission_10);
    v("Mission_01_Currency", Mission_01_Currency);
    v("Mission_02_Currency", Mission_02_Currency);
    v("Mission_03_Currency", Mission_03_Currency);
    v("Mission_04_Currency", Mission_04_Currency);
    v("Mission_05_Currency", Mission_05_Currency);
    v("Mission_06_Currency", Mission_06_Currency);
    v("Mission_07_Currency", Mission_07_Currency);
    v("Mission_08_Currency", Mission_08_Currency);
    v("Mission_09_Currency", Mission_09_Currency);
    v("Mission_10_Currency", Mission_10_Currency);
    v("Mission_01_Recipe", Mission_01_Recipe);
    v("Mission_02_Recipe", Mission_02_Recipe);
    v("Mission_03_Recipe", Mission_03_Recipe);
    v("Mission_04_Recipe", Mission_04_Recipe);
    v("Mission_05_Recipe", Mission_05_Recipe);
    v("Mission_06_Recipe", Mission_06_Recipe);
    v("Mission_07_Recipe", Mission_07_Recipe);
    v("Mission_08_Recipe", Mission_08_Recipe);
    v("Mission_09_Recipe", Mission_09_Recipe);
    v("Mission_10_Recipe", Mission_10_Recipe);
  }
};
