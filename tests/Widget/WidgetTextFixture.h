#pragma once

#include <memory>
#include <string>

#include "Engine/EngineTest.h"
#include "Engine/FontMetrics.h"
#include "Engine/Image.h"
#include "Engine/Label.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Files/FileUtils.h"

// Labels measured with fixed advances (a glyph is as wide and a line as high as the font size), a
// 60 x 30 sprite frame "pic.png", and picture URLs answered from the texture cache, never the network.
class WidgetTextFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Label::setSystemFontMetrics(std::make_shared<engine::FixedAdvanceFontMetrics>());
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create("pic.png", engine::Rect(0, 0, 60, 30)), "pic.png");
  }
  void TearDown() override {
    engine::Label::setSystemFontMetrics(nullptr);
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FileUtils::destroyInstance();
    EngineTest::TearDown();
  }

  // Puts a small picture into the texture cache under the URL.
  static void cacheUrl(const std::string& url) {
    auto* image = new engine::Image();
    ASSERT_TRUE(image->initWithImageFile(std::string(TARVO_WIDGET_TEST_DATA) + "/tiny.png"));
    engine::TextureCache::getInstance()->addImage(image, url);
    image->release();
  }
};
