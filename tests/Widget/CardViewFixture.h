#pragma once

#include <memory>
#include <string>

#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "GameData/CharacterCardData.h"
#include "GameData/CharacterData.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/PackData.h"
#include "GameData/TitleData.h"
#include "GameData/VarkeCardData.h"
#include "WidgetTest.h"

// The widget fixture with the shipped layouts, sprite frames made on demand and cards of both kinds.
class CardViewTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath("csbs");
  }
  void TearDown() override {
    engine::TextureCache::getInstance()->waitForAsyncLoads();
    step(2);
    // Missing card pictures were queued with it.
    ResourceManager::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    WidgetTest::TearDown();
  }

  // A frame of that name in the cache (its picture file need not exist).
  static void addFrame(const std::string& name, float width = 40, float height = 40) {
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(name, engine::Rect(0, 0, width, height)), name);
  }

  // Pack "TT01" of title "TT"; card number "TT01-<seq>".
  static PackData* makePack() { return new PackData(7, new TitleData(3, "TT", "Title"), 1, "Pack", true, 0, 0, 1, ""); }

  static std::unique_ptr<CharacterCardData> makeChara(int seqNo = 5, Rarity rarity = RARITY_RARE, unsigned color = 4,
                                                      unsigned link = 10) {
    return std::make_unique<CharacterCardData>(11, 0, makePack(), rarity, seqNo, CARD_TYPE_CHARACTER, "Sub",
                                               new CharacterData(21, "Name"), 1, 10, 20, 30, 8, 3, color, link,
                                               ATTACK_RANGE_2, 900, 1000, nullptr, 5, false, 2, true, true);
  }
  static std::unique_ptr<VarkeCardData> makeVarke(int seqNo = 6, Rarity rarity = RARITY_COMMON) {
    return std::make_unique<VarkeCardData>(12, 0, makePack(), rarity, seqNo, "Varke", 4, nullptr, 5, false, 1, false,
                                           true);
  }
};
