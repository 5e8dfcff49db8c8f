// Day and night lighting, today's weather, the lamps, the sky's sun and moon and the sea wave.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/ObserverManager.h"
#include "engine/host/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light2D.h"
#include "engine/render/Volume.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Attendance.h"
#include "world/WeatherManager.h"
#include "world/WorldFixture.h"
#include "world/daynight/BackgroundPlanet.h"
#include "world/daynight/Background_Seawave.h"
#include "world/daynight/Lantern.h"
#include "world/daynight/LightController.h"
#include "world/daynight/WeatherSystems.h"
#include "world/daynight/Woodsman_Sign.h"

namespace {

using engine::GameObject;

// Puts one particle system per weather object into the scene and keeps plain pointers to them. The
// scene owns the objects, so the pointers are good for the length of a test.
class WeatherTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    leaf = System<Weather_Leaf>("Leaf");
    cloud = System<Weather_Cloud>("Cloud");
    snow = System<Weather_Snow>("Snow");
    // The weather components register and hide themselves at start, so a frame has to pass before
    // a test looks at them.
    RunFrames(1);
  }
  template <class W>
  static engine::ParticleSystem* System(const char* name) {
    // Built detached, so that the particle settings and the weather component are all in place
    // before the object joins the scene and starts.
    auto go = GameObject::CreateDetached(name);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->looping = true;
    ps->rateOverTime = 100;
    // A burst of 40 is more than either cloud cap, 5 or 30, so the particle count soon stands at
    // the cap and shows that the cap works.
    ps->burst = 40;
    ps->startLifetime = 10;
    go->AddComponent<W>();
    // Attach takes over the ownership and the object stays where it is, so ps can still be
    // returned.
    GameObject::Attach(std::move(go), nullptr);
    return ps;
  }
  static WeatherManager& weather() { return Managers::Weather(); }
  static bool Shown(const engine::ParticleSystem* p) { return p->gameObject()->activeSelf(); }
  // Replaces the attendance list with the given days, numbered from 1 in the order given. Each
  // pair is the day's state and its weather; in the cases below 2 is a claimed day and 0 an open
  // one.
  void SetDays(bool claimedToday, const std::vector<std::pair<int, std::string>>& days) {
    EnterTown().IsAttendance = claimedToday;
    auto& list = Managers::Data().Client_Attendance;
    list.clear();
    int index = 1;
    for (const auto& [state, name] : days) {
      auto row = std::make_shared<Json_Client_Attendance>();
      row->Index = index++;
      row->State = state;
      row->Weather = name;
      list.push_back(row);
    }
  }

  engine::ParticleSystem* leaf = nullptr;
  engine::ParticleSystem* cloud = nullptr;
  engine::ParticleSystem* snow = nullptr;
};

TEST_F(WeatherTest, TheWeatherObjectsRegisterAndHideThemselves) {
  EXPECT_EQ(weather().Weather_Leaf.Get(), leaf);
  EXPECT_EQ(weather().Weather_Cloud.Get(), cloud);
  EXPECT_EQ(weather().Weather_Snow.Get(), snow);
  for (auto* p : {leaf, cloud, snow}) EXPECT_FALSE(Shown(p));
}

// One row of the weather table: which systems must be visible, and the settings of those that are.
// leafSpeed is compared in rows with leaves and cloudCap in rows with clouds; elsewhere the values
// are fillers.
struct WeatherCase {
  const char* name;
  bool leaf, cloud, snow;
  float leafSpeed;
  int cloudCap;  // -1: not played
};

// gtest finds this overload through the argument's type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const WeatherCase& c, std::ostream* out) { *out << c.name; }

class WeatherTableTest : public WeatherTest, public ::testing::WithParamInterface<WeatherCase> {};

TEST_P(WeatherTableTest, EachWeatherShowsItsSystems) {
  const WeatherCase& c = GetParam();
  // Everything shown and playing before, so hiding shows too.
  for (auto* p : {leaf, cloud, snow}) {
    p->gameObject()->SetActive(true);
    p->Play();
  }
  RunFrames(1);
  // Counted after the test's own Play calls, so the differences below come from SetWeather alone.
  const int leafPlays = leaf->playCount(), cloudPlays = cloud->playCount(), snowPlays = snow->playCount();
  weather().SetWeather(c.name);
  EXPECT_EQ(weather().CurrentWeather, c.name);
  EXPECT_EQ(Shown(leaf), c.leaf);
  EXPECT_EQ(Shown(cloud), c.cloud);
  EXPECT_EQ(Shown(snow), c.snow);
  const bool sunny = std::string(c.name) == "Sunny";
  // The bool adds 0 or 1: Wind expects one more play than before, Sunny expects the same number
  // although the leaves are shown.
  EXPECT_EQ(leaf->playCount(), leafPlays + (c.leaf && !sunny)) << "Sunny leaves the leaves playing as they are";
  EXPECT_EQ(cloud->playCount(), cloudPlays + c.cloud);
  EXPECT_EQ(snow->playCount(), snowPlays + c.snow);
  if (c.leaf) {
    EXPECT_EQ(leaf->simulationSpeed, c.leafSpeed);
  }
  if (c.cloud) {
    EXPECT_EQ(cloud->maxParticles, c.cloudCap);
    // A few frames let the clouds emit. With a cap of 5, the burst of 40 must leave exactly 5
    // particles alive.
    RunFrames(3);
    EXPECT_EQ(cloud->particleCount(), c.cloudCap);
  }
}

// Rain and the row without a name expect all three systems hidden, so a weather without particles
// of its own still has to clear what the last one showed.
INSTANTIATE_TEST_SUITE_P(Weathers, WeatherTableTest,
                         ::testing::Values(WeatherCase{"Sunny", true, false, false, 0.5f, -1},
                                           WeatherCase{"Cloudiness", true, true, false, 0.5f, 5},
                                           WeatherCase{"Cloudy", false, true, false, 1, 30},
                                           WeatherCase{"Wind", true, false, false, 1.0f, -1},
                                           WeatherCase{"Snow", false, false, true, 1, -1},
                                           WeatherCase{"Rain", false, false, false, 1, -1},
                                           WeatherCase{"", false, false, false, 1, -1}),
                         [](const auto& info) {
                           // gtest needs a non-empty name for each parameter, so the row without
                           // one is listed as Empty.
                           return std::string(*info.param.name ? info.param.name : "Empty");
                         });

// One attendance list and the weather it must lead to. An expected empty string and no expected
// value differ: the first hides everything, the second must leave the earlier weather untouched.
struct TodayCase {
  const char* name;
  bool claimedToday;
  std::vector<std::pair<int, std::string>> days;
  std::optional<std::string> expected;  // none: the weather is left as it was
};

void PrintTo(const TodayCase& c, std::ostream* out) { *out << c.name; }

class TodayWeatherTest : public WeatherTest, public ::testing::WithParamInterface<TodayCase> {};

TEST_P(TodayWeatherTest, TodaysWeatherComesFromTheAttendanceDays) {
  const TodayCase& c = GetParam();
  // Starting from Snow gives every case a known weather, so "left as it was" can be told from "set
  // to nothing".
  weather().SetWeather("Snow");
  SetDays(c.claimedToday, c.days);
  weather().CheckTodayWeather();
  if (c.expected) {
    EXPECT_EQ(weather().CurrentWeather, *c.expected);
    EXPECT_EQ(Shown(snow), *c.expected == "Snow");
    if (c.expected->empty()) {
      EXPECT_FALSE(Shown(leaf) || Shown(cloud) || Shown(snow));
    }
  } else {
    EXPECT_EQ(weather().CurrentWeather, "Snow");
    EXPECT_TRUE(Shown(snow)) << "nothing shown or hidden";
  }
}

// The two branches differ when no day fits: with today claimed the weather is set to an empty
// name, with today open nothing is called for and Snow stays. When several days fit, claimed takes
// the last and open takes the first.
INSTANTIATE_TEST_SUITE_P(
    Days, TodayWeatherTest,
    ::testing::Values(
        TodayCase{"ClaimedTakesTheLastClaimedDay", true, {{2, "Cloudy"}, {2, "Wind"}, {0, "Sunny"}}, "Wind"},
        TodayCase{"ClaimedWithoutAClaimedDayHidesAll", true, {{0, "Cloudy"}, {0, "Wind"}}, ""},
        TodayCase{"OpenTakesTheFirstOpenDay", false, {{2, "Snow"}, {0, "Cloudy"}, {0, "Sunny"}}, "Cloudy"},
        TodayCase{"NoOpenDayLeavesItAsItIs", false, {{2, "Cloudy"}, {2, "Wind"}}, std::nullopt},
        TodayCase{"NoDaysAtAllLeavesItAsItIs", false, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The town scene's own sky, lights and lamps.
class DayNightTest : public testing_support::WorldTest {
 protected:
  // IsNight has to be set before the scene loads, because the light controller picks its starting
  // light from it. The light controller is read after two frames, when the scene's objects have
  // started.
  void SetUp() override {
    WorldTest::SetUp();
    Managers::Game().IsNight = false;
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(2);
    lights = Managers::Game().LightController.Get();
    ASSERT_NE(lights, nullptr);
  }
  static GameObject* Find(const char* path) { return GameObject::FindGlobal(path); }
  // Compares the local position, which is what the day and night moves change; the small tolerance
  // covers rounding in the tween.
  static void ExpectAt(const GameObject* planet, float x, float y) {
    const engine::Vector3 p = planet->transform().localPosition();
    EXPECT_NEAR(p.x, x, 1e-4) << planet->name();
    EXPECT_NEAR(p.y, y, 1e-4) << planet->name();
  }
  GameObject* Sun() const { return lights->_sun.Get(); }
  GameObject* Moon() const { return lights->_moon.Get(); }
  GameObject* Stars() const { return lights->_stars.Get(); }

  LightController* lights = nullptr;
};

TEST_F(DayNightTest, TheTownStartsInDayLightAndNightfallDimsItInOneSecond) {
  engine::Light2D* main = lights->_mainLight.Get();
  engine::Light2D* moon = lights->_moonLight.Get();
  engine::Volume* volume = lights->MoonVolume();
  ASSERT_TRUE(main && moon && volume);
  // The change of light takes one second, so 1.1 seconds is past its end and exact values can be
  // compared.
  RunFor(1.1);
  EXPECT_FALSE(lights->IsPlanetRotationTweenPlaying());
  EXPECT_FLOAT_EQ(main->intensity, 1.0f);
  EXPECT_EQ(main->color, engine::Color::White());
  EXPECT_FLOAT_EQ(moon->intensity, 0.0f);
  EXPECT_FALSE(volume->enabled());
  EXPECT_FLOAT_EQ(volume->weight, 0.0f);
  // The scene places sun and moon where night has them; the day switch moves them.
  ExpectAt(Sun(), 0, 28);
  ExpectAt(Moon(), 0, 8);
  EXPECT_FALSE(Moon()->activeSelf()) << "the moon is hidden by day";
  EXPECT_FALSE(Stars()->activeSelf());
  // The two sky renderers trade places in the draw order at nightfall: -13 and -12 by day become
  // -12 and -13 by night.
  EXPECT_EQ(lights->_sunSkyRenderer->sortingOrder, -13);
  EXPECT_EQ(lights->_moonSkyRenderer->sortingOrder, -12);

  ObserverManager::Raise(Managers::Observer().eNightModed);
  // No frame has run since the event: the stars and the moon's light are switched on at once,
  // while brightness and positions follow in the tween.
  EXPECT_TRUE(Stars()->activeSelf());
  EXPECT_TRUE(moon->gameObject()->activeSelf());
  EXPECT_TRUE(lights->IsPlanetRotationTweenPlaying());
  RunFor(0.5);
  EXPECT_TRUE(volume->enabled());
  // Halfway through, the test asks for a value strictly between the ends, 0.7 and 1, so it does
  // not depend on the easing curve.
  EXPECT_GT(main->intensity, 0.7f);
  EXPECT_LT(main->intensity, 1.0f);
  RunFor(0.6);
  EXPECT_FALSE(lights->IsPlanetRotationTweenPlaying());
  EXPECT_FLOAT_EQ(main->intensity, 0.7f);
  EXPECT_EQ(main->color, lights->_NightColor);
  EXPECT_FLOAT_EQ(moon->intensity, 0.2f);
  EXPECT_FLOAT_EQ(volume->weight, 1.0f);
  // Nightfall moves the sun by (+10, -20), from (0, 28) to (10, 8), and the moon by (-10, +20).
  ExpectAt(Sun(), 10, 8);
  ExpectAt(Moon(), -10, 28);
  EXPECT_EQ(lights->_sunSkyRenderer->sortingOrder, -12);
  EXPECT_EQ(lights->_moonSkyRenderer->sortingOrder, -13);
  EXPECT_EQ(Find("Sky/Sky_Day")->GetComponent<engine::Animator>()->currentStateName(), "FadeOut");
  EXPECT_EQ(Find("Sky/Sky_Night")->GetComponent<engine::Animator>()->currentStateName(), "Idle");

  ObserverManager::Raise(Managers::Observer().eDayModed);
  RunFor(1.1);
  EXPECT_FLOAT_EQ(main->intensity, 1.0f);
  EXPECT_EQ(main->color, engine::Color::White());
  EXPECT_FALSE(volume->enabled()) << "disabled once the day sequence completes";
  // The day move is the night move reversed, so a full round brings the sun back to where it began
  // without drift.
  ExpectAt(Sun(), 0, 28);
  EXPECT_EQ(Find("Sky/Sky_Night")->GetComponent<engine::Animator>()->currentStateName(), "FadeOut");
}

// Kept apart from DayNightTest, whose SetUp loads the town by day before a test could ask for
// night.
class NightStartTest : public testing_support::WorldTest {};

TEST_F(NightStartTest, ATownEnteredAtNightStartsInNightLight) {
  Managers::Game().IsNight = true;
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
  RunFrames(2);
  LightController* lights = Managers::Game().LightController.Get();
  ASSERT_NE(lights, nullptr);
  RunFor(1.1);
  // The flag is global and is put back for the tests that follow. No frame runs after this line,
  // so the checks below still see the night light.
  Managers::Game().IsNight = false;
  EXPECT_FLOAT_EQ(lights->_mainLight->intensity, 0.7f);
  EXPECT_FLOAT_EQ(lights->_moonLight->intensity, 0.2f);
  EXPECT_TRUE(lights->MoonVolume()->enabled());
  EXPECT_TRUE(lights->_stars->activeSelf());
  // The move is relative: from the scene's place the sun goes on down by 20.
  const engine::Vector3 sun = lights->_sun->transform().localPosition();
  // The scene has the sun at (10, 8), and the night move of (+10, -20) is added to that, giving
  // (20, -12).
  EXPECT_NEAR(sun.x, 20, 1e-4);
  EXPECT_NEAR(sun.y, -12, 1e-4);
}

// Lanterns and sign react to the events and do not look at the time of day when they start, so
// before the first event the lantern has neither light nor sprite.
TEST_F(DayNightTest, LanternsAndTheSignFollowNightAndDay) {
  auto* lantern = Find("Lanterns/Lantern_01")->GetComponent<Lantern>();
  auto* sign = Find("Woodsman_Sign")->GetComponent<Woodsman_Sign>();
  ASSERT_TRUE(lantern && sign);
  auto* lanternLight = Find("Lanterns/Lantern_01/Light")->GetComponent<engine::Light2D>();
  auto* lanternRenderer = Find("Lanterns/Lantern_01")->GetComponent<engine::SpriteRenderer>();
  auto* signRenderer = Find("Woodsman_Sign")->GetComponent<engine::SpriteRenderer>();
  EXPECT_FALSE(lanternLight->enabled()) << "no state of their own at start";
  EXPECT_EQ(lanternRenderer->sprite, nullptr);
  GameObject* signLight = sign->_Light.Get();
  ASSERT_NE(signLight, nullptr);
  EXPECT_FALSE(signLight->activeSelf());
  // Night comes twice, so the switch is tried from the untouched start, from night to day and from
  // day back to night.
  for (bool night : {true, false, true}) {
    ObserverManager::Raise(night ? Managers::Observer().eNightModed : Managers::Observer().eDayModed);
    EXPECT_EQ(lanternLight->enabled(), night);
    EXPECT_EQ(lanternRenderer->spriteName(), night ? "Lantern_On" : "Lantern_Off");
    EXPECT_EQ(signRenderer->spriteName(), night ? "WoodsmanSign_On" : "WoodsmanSign_Off");
    EXPECT_EQ(signLight->activeSelf(), night);
  }
}

TEST_F(DayNightTest, TheSunAndMoonAreTappableAtLayerZeroAndLogTheirRelease) {
  for (GameObject* go : {Sun(), Moon()}) {
    SCOPED_TRACE(go->name());
    // The component is looked up by its touch interface, as a tap would find it; the cast then
    // proves which class answered and gives null for any other.
    auto* planet = dynamic_cast<BackgroundPlanet*>(go->GetComponent<ITouchable>());
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->GetLayer(), 0);
    // World height here, not the local position that the other sky checks use.
    EXPECT_EQ(planet->GetYPos(), go->transform().position().y);
    planet->Selected();
    EXPECT_FALSE(Managers::Game().IsNight) << "switching by a tap does nothing";
    // The planet hears the deselect event after subscribing, so this must come before the raise.
    // The log line carries the object's name, which tells sun and moon apart.
    planet->Subscribe();
    ObserverManager::RaiseSlot(Managers::Observer().eDeselected);
    EXPECT_TRUE(LogContains(go->name() + " : Deselected."));
  }
}

// The fixture has loaded the town, so this test changes the scene first and builds a controller of
// its own, leaving the town's one in lights alone.
TEST_F(DayNightTest, ALightControllerOutsideTheTownDoesNotFollowNightfall) {
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("PlayerHouse"));
  RunFrames(2);
  auto go = GameObject::CreateDetached("Lights");
  auto* sun = GameObject::Create("Sun");
  auto* controller = go->AddComponent<LightController>();
  // Set while the controller's object is still detached, so the sun is known when the controller
  // starts. The controller's other references are left unset.
  controller->_sun = sun;
  GameObject::Attach(std::move(go), nullptr);
  RunFor(1.1);
  // The starting move for day still runs: (-10, +20), the same step that takes the town's sun from
  // (10, 8) to (0, 28).
  ExpectAt(sun, -10, 20);
  ObserverManager::Raise(Managers::Observer().eNightModed);
  RunFor(1.1);
  // Following nightfall would have added (+10, -20) and brought the sun back to (0, 0).
  ExpectAt(sun, -10, 20);
}

class SeawaveTest : public testing_support::WorldTest {};

TEST_F(SeawaveTest, TheFirstRunEndsAtEightyAndEveryLaterRunGoesFromSixteenToEightyFive) {
  auto go = GameObject::CreateDetached("Wave");
  // Starting at 70 makes the first run short: 10 units to the end at 80, one second at speed 10.
  go->transform().SetPosition({70, -5, 3});
  auto* wave = go->AddComponent<Background_Seawave>();
  wave->_speedX = 10;
  wave->_speedY = 1;
  wave->_posY = 0.5f;
  GameObject* obj = GameObject::Attach(std::move(go), nullptr);
  RunFor(0.5);
  // Half a second at 10 a second is 5 units; the tolerance allows for whole frames.
  EXPECT_NEAR(obj->transform().position().x, 75, 0.3);
  EXPECT_EQ(obj->transform().position().z, 3);
  RunFor(0.55);
  EXPECT_EQ(wave->RunCount(), 2);
  // 1.05 seconds have passed: the run ended at 1.0, and 0.05 seconds from 16 give about 16.5. The
  // jump also sets z to 0, where the first run kept the object's own 3.
  EXPECT_LT(obj->transform().position().x, 17.0f) << "jumped back after reaching 80";
  EXPECT_EQ(obj->transform().position().z, 0);
  RunFor(6.8);
  EXPECT_EQ(wave->RunCount(), 2);
  // About 6.85 seconds into the second run the wave stands near 84.5, just short of its end.
  EXPECT_GT(obj->transform().position().x, 84.0f);
  RunFor(0.3);
  EXPECT_EQ(wave->RunCount(), 3) << "16 to 85 takes 6.9 s at 10 a second";
  // The run ends at 6.9 seconds; the remaining quarter of a second carries the third one from 16
  // to about 18.5.
  EXPECT_LT(obj->transform().position().x, 19.0f);
  // The y swings between -5 and -4.5 the whole time.
  for (int i = 0; i < 20; ++i) {
    // Twenty steps of 0.13 seconds cover 2.6 seconds and sample the swing at different heights,
    // while x keeps running.
    RunFor(0.13);
    EXPECT_GE(obj->transform().position().y, -5.001f);
    EXPECT_LE(obj->transform().position().y, -4.499f);
  }
}

}  // namespace
