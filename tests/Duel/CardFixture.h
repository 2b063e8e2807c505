/*
 * Lets duel card tests run without image files by registering sprite frames that have a size but
 * no texture, and builds ready-made field records for the cards. SetUp needs the engine running
 * before it adds the search path and the frames, and TearDown clears the shared caches before it
 * shuts the engine down.
 */
#pragma once

#include <string>
#include <vector>

#include "Duel/Card/InDuelCharacterCard.h"
#include "Duel/Card/InDuelVarkeCard.h"
#include "Engine/EngineTest.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Files/FileUtils.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/Record/FieldInfo.h"
#include "Widget/Card/CardUtil.h"

// Field-card records and the sprite frames the duel cards draw with, each frame its own size so a
// test can tell the pictures apart.
class CardTestBase : public EngineTest {
 public:
  static constexpr float CARD_WIDTH = 160;
  static constexpr float CARD_HEIGHT = 220;
  static constexpr float BAR_WIDTH = 100;

  // The frames every duel card draws with.
  static void addCardFrames() {
    frame(CardUtil::BLANK_CHARA_FRAME, CARD_WIDTH, CARD_HEIGHT);
    frame(InDuelCard::CARD_MARKER_FRAME_NAME, 10, 10);
    frame("images/parts/icon/icon_finger.png", 10, 10);
    frame(InDuelCard::SKILL_ON_FRAME_NAME, 11, 11);
    frame(InDuelCard::SKILL_OFF_FRAME_NAME, 12, 12);
    frame(InDuelCard::SKILL_USED_FRAME_NAME, 13, 13);
    // Width and height are swapped: this frame is 220 wide and 160 high.
    frame(InDuelVarkeCard::BLANK_FRAME_NAME, CARD_HEIGHT, CARD_WIDTH);
    // The four widths run from 140 to 143, so a test can tell from the width which frame is shown.
    frame(HpBar::FRAME_FRAME_NAME, 140, 14);
    frame(HpBar::FRAME_RED_FRAME_NAME, 141, 14);
    frame(HpBar::FRAME_GREEN_FRAME_NAME, 142, 14);
    frame(HpBar::FRAME_BLUE_FRAME_NAME, 143, 14);
    frame(HpBar::BAR_FRAME_NAME, BAR_WIDTH, 10);
    for (int area = 2; area <= 5; ++area) frame(CardUtil::createAttackAreaIconFileName(area), 20, 20);
    for (int type : {10, 20, 100, 200, 300, 400}) frame(CardUtil::createStatusIconFileName(type), 21, 21);
    for (int order = 1; order <= 9; ++order)
      frame("images/parts/icon/icon_card_number_" + std::to_string(order) + ".png", 30, 30);
    // Covers all combinations of 16 link values and 8 colour values, 128 frames in total.
    for (unsigned links = 0; links < 16; ++links) {
      for (unsigned colours = 0; colours < 8; ++colours)
        frame(CardUtil::createLinkIconFileName(links, colours), 40, 40);
    }
  }

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(std::string(TARVO_RESOURCES_DIR) + "/csbs", true);
    addCardFrames();
  }
  void TearDown() override {
    // Missing card pictures were queued with it.
    ResourceManager::destroyInstance();
    // The cache is a singleton, so frames left in it would carry over into the next test.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::FileUtils::destroyInstance();
    EngineTest::TearDown();
  }
 public:
  static void frame(const std::string& name, float width, float height) {
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, width, height)), name);
  }

  // Builds a record at full health, with current values equal to the base values where both are
  // set. The index decides the type: DUEL_VARKE_INDEX gives a varke card, any other index a
  // character card.
  static FieldInfo record(DuelSide side, int index, int hp = 100) {
    FieldInfo f;
    f.side = side;
    f.index = index;
    f.type = index == DUEL_VARKE_INDEX ? CARD_TYPE_VARKE : CARD_TYPE_CHARACTER;
    f.title_identifier = "TT";
    f.pack_seq_no = 1;
    f.rarity = RARITY_RARE;
    f.card_seq_no = 7;
    f.current_level = 3;
    f.base_color = 4;
    f.current_color = 4;
    f.current_link = 8;
    f.current_range = ATTACK_RANGE_1;
    f.base_max_hp = hp;
    f.current_hp = hp;
    f.order = -1;
    return f;
  }
};
