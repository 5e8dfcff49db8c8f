// Every banner page of the shipped scenes shows from the level at which the screen it opens opens:
// the dessert cafe's page from its host's level, the full-moon page from the attendance event's.
// Pages that lead into the shop (open from the first level) may choose their own level.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/LayoutFile.h"
#include "engine/io/Resources.h"
#include "events/AttendEventManager.h"

namespace {

namespace fs = std::filesystem;

// The few members of a scene file this check reads.
struct Fields {
  std::optional<int> _shopType;
  std::string _eventCode;
  std::optional<int> _lvCondition;
  std::optional<int> _reqLevel;
  template <class V>
  void Visit(V& v) {
    v("_shopType", _shopType);
    v("_eventCode", _eventCode);
    v("_lvCondition", _lvCondition);
    v("_reqLevel", _reqLevel);
  }
};
using Component = content_check::FileComponent<Fields>;
using Object = content_check::FileObject<Fields>;

struct Found {
  std::string where;
  const Component* component;
};

void Collect(const Object& object, const std::string& path, std::vector<Found>& out) {
  const std::string here = path.empty() ? object.name : path + "/" + object.name;
  for (const Component& c : object.components) out.push_back({here, &c});
  for (const Object& child : object.children) Collect(child, here, out);
}

// The opening level of the screen a banner page opens, or none when the screen has no gate.
std::optional<int> OpeningLevel(const Component& page, const std::vector<Found>& scene, std::string& target) {
  if (page.type == "Box_EventNotice" && page.fields._eventCode == AttendEventManager::kFullmoonCode) {
    target = "the full-moon attendance";
    return AttendEventManager::kFullmoonLevel;
  }
  if (page.type == "Box_CustomizeBanner" && page.fields._shopType == 7) {
    target = "the dessert cafe";
    for (const Found& f : scene)
      if (f.component->type == "NPC_DessertCafe" && f.component->fields._reqLevel) return f.component->fields._reqLevel;
    ADD_FAILURE() << "a dessert-cafe banner in a scene without the cafe's host";
    return std::nullopt;
  }
  if (page.type == "Box_CustomizeBanner" && page.fields._shopType >= 0 && page.fields._shopType <= 2) {
    target = "the shop";
    return std::nullopt;
  }
  target.clear();
  return std::nullopt;
}

TEST(BannerGateTest, EveryBannerShowsFromTheLevelItsScreenOpensAt) {
  int pages = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(engine::DefaultContentRoot()) / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    content_check::LayoutFile<Fields> file;
    ASSERT_TRUE(content_check::ReadLayoutFile(entry.path(), file)) << entry.path();
    std::vector<Found> scene;
    for (const Object& root : file.objects) Collect(root, "", scene);
    for (const Found& f : scene) {
      const Component& page = *f.component;
      if (page.type != "Box_CustomizeBanner" && page.type != "Box_EventNotice") continue;
      ++pages;
      SCOPED_TRACE(entry.path().filename().string() + ": " + f.where);
      ASSERT_TRUE(page.fields._lvCondition) << "no level gate";
      std::string target;
      const std::optional<int> level = OpeningLevel(page, scene, target);
      ASSERT_FALSE(target.empty()) << "a page whose screen this check does not know: add it";
      if (level) {
        EXPECT_EQ(*page.fields._lvCondition, *level) << "the page leads to " << target << ", open from level " << *level;
      }
    }
  }
  EXPECT_GT(pages, 0);
}

}  // namespace
