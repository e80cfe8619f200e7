/*
 * Walks the item lists of the hub and checks that the paths each item gives lead to real models,
 * sprites and textures. The fixture registers the store's models and pictures first; ForEachItem
 * then applies one check to several lists, with TrianglesAt and HasPicture doing the lookups.
 */
#include "content/sprites/sprite_lists.h"
#include "content/store/previews.h"
#include "engine/render/model.h"
#include "game/player_test.h"

namespace Tamrick {
namespace {

constexpr size_t kMostOnABody = 700;  // triangles

class WeaponCatalogueTest : public PlayerTest {
 protected:
  WeaponCatalogueTest() {
    content::RegisterStoreModels();
    content::AddItemPictures(hub);
  }

  template <class Visit, class... Lists>
  static void ForEachItem(Visit visit, const Lists&... lists) {
    const auto visitAll = [&](const auto& list) {
      for (const auto& item : list) {
        // Adds the item's ID to the message of a check that fails inside `visit`, which would
        // otherwise not tell which item was at fault.
        SCOPED_TRACE(item.ItemID);
        visit(item);
      }
    };
    (visitAll(lists), ...);
  }

  // Returns 0 both for a path without a template and for a template without triangles, so one
  // check for more than 0 covers both. A mesh of 36 indices counts as 12.
  static size_t TrianglesAt(const std::string& path) {
    const Template build = Templates::Find(path);
    if (!build) return 0;
    size_t triangles = 0;
    for (const auto& model : Instantiate(build).GetAllInChildren<Model>(Among::All))
      triangles += model->mesh->Data().indices.size() / 3;
    return triangles;
  }

  bool HasPicture(TypeOfList list, const StoreScriptableData& item) const {
    return hub.objectManager.GetSprite(list, item.StoreImgPath()).texture != nullptr;
  }
};

TEST_F(WeaponCatalogueTest, EveryItemHasItsModelsAndPictures) {
  using enum TypeOfList;
  ForEachItem(
      [](const auto& item) {
        // Leaves just this item; the loop goes on with the next.
        if (item.ItemID == "DeadRingerSnakeEyes") return;  // part of each gun
        EXPECT_GT(TrianglesAt(item.HandPrefabPath()), 0u);
        EXPECT_GT(TrianglesAt(item.FullBodyPath()), 0u);
        EXPECT_LE(TrianglesAt(item.FullBodyPath()), kMostOnABody);
      },
      hub.gunList, hub.knifeList, hub.grenadeList, hub.scopeList, hub.silencerList, hub.tacDeviceList);
  ForEachItem(
      [](const auto& item) { EXPECT_GT(TrianglesAt(item.StoreObjPath()), TrianglesAt(item.FullBodyPath())); },
      hub.gunList, hub.grenadeList);
  ForEachItem([&](const auto& item) { EXPECT_TRUE(HasPicture(InGameGun, item)); }, hub.gunList, hub.knifeList,
              hub.grenadeList);
  ForEachItem(
      [&](const auto& item) {
        for (const TypeOfList list : {MainScreen, StoreUnlockItems, StoreScrollableItems, BundleItem})
          EXPECT_TRUE(HasPicture(list, item));
      },
      hub.gunList, hub.knifeList, hub.grenadeList, hub.scopeList, hub.silencerList, hub.tacDeviceList,
      hub.bulletList, hub.weaponTextureList);
  ForEachItem([](const auto& skin) { EXPECT_TRUE(Resources::Load<Texture>(skin.FullBodyPath())); },
              hub.weaponTextureList);
  ForEachItem(
      [](const auto& scope) {
        // Compares two truths, so it fails both ways: a Scope without a sprite, and another type
        // that has one.
        EXPECT_EQ(Resources::Load<Sprite>(scope.SpritePath()) != nullptr,
                  scope.ScopeType == ScopeType::Scope);
      },
      hub.scopeList);
}

}  // namespace
}  // namespace Tamrick
