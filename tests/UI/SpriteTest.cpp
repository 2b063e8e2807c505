#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Base/Log.h"
#include "Engine/EngineTest.h"
#include "Engine/GLProgram.h"
#include "Engine/GLProgramCache.h"
#include "Engine/Image.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureCache.h"
#include "Files/FileUtils.h"
#include "TempDir.h"

using engine::Size;
using engine::Sprite;
using engine::SpriteFrameCache;
using engine::TextureCache;

// data/pic.png is 8 x 4; data/sheet/icons.plist cuts icons.png (64 x 32) into two frames and one broken entry.
class SpriteTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(TARVO_UI_TEST_DATA);
    engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
  }
  void TearDown() override {
    engine::setLogSink(nullptr);
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    engine::FileUtils::destroyInstance();
    EngineTest::TearDown();
  }
  std::vector<std::string> logLines;
};

TEST_F(SpriteTest, SpritesFromFilesTakeThePictureSize) {
  Sprite* sprite = Sprite::create("pic.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
  EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2::ANCHOR_MIDDLE);
  EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->getTextureForKey("pic.png"));
  EXPECT_EQ(Sprite::create("missing.png"), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
  // A failed change keeps the picture.
  sprite->setTexture("missing.png");
  sprite->setSpriteFrame("no_such_frame.png");
  EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
  EXPECT_EQ(sprite->getResourceName(), "pic.png");
}

TEST_F(SpriteTest, SheetsAddNamedFramesAndRemoveThemAgain) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile("sheet/icons.plist");
  EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("sheet/icons.plist"));
  engine::SpriteFrame* a = cache->getSpriteFrameByName("icon_a.png");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->getRect(), engine::Rect(0, 0, 32, 32));
  EXPECT_EQ(a->getOriginalSize(), Size(34, 36));
  ASSERT_NE(a->getTexture(), nullptr);
  EXPECT_EQ(a->getTexture()->getContentSize(), Size(64, 32));
  EXPECT_EQ(cache->getSpriteFrameByName("icon_b.png")->getOriginalSize(), Size(16, 16));
  EXPECT_EQ(cache->getSpriteFrameByName("broken.png"), nullptr);

  Sprite* sprite = Sprite::createWithSpriteFrameName("icon_a.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(34, 36));
  sprite->setSpriteFrame("icon_b.png");
  EXPECT_EQ(sprite->getContentSize(), Size(16, 16));

  // A sheet whose picture is missing still gives its frames.
  cache->addSpriteFramesWithFile("sheet/nopicture.plist");
  ASSERT_NE(cache->getSpriteFrameByName("ghost_a.png"), nullptr);
  EXPECT_EQ(cache->getSpriteFrameByName("ghost_a.png")->getTexture(), nullptr);

  cache->removeSpriteFramesFromFile("sheet/icons.plist");
  EXPECT_EQ(cache->getSpriteFrameByName("icon_a.png"), nullptr);
  EXPECT_NE(cache->getSpriteFrameByName("ghost_b.png"), nullptr);
  // The sprite keeps its own frame.
  EXPECT_EQ(sprite->getContentSize(), Size(16, 16));

  logLines.clear();
  cache->addSpriteFramesWithFile("sheet/missing.plist");
  EXPECT_EQ(logLines.size(), 1u);
}

// A sheet added again after its removal is read from its file only when the file changed.
TEST_F(SpriteTest, ASheetAddedAgainIsReadAgainOnlyWhenItsFileChanged) {
  testenv::TempDir dir("sheet");
  std::ifstream in(std::string(TARVO_UI_TEST_DATA) + "/sheet/icons.plist");
  std::stringstream original;
  original << in.rdbuf();
  const std::string path = dir / "again.plist";
  auto write = [&path](const std::string& text) { std::ofstream(path, std::ios::trunc) << text; };
  write(original.str());
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile(path);
  ASSERT_NE(cache->getSpriteFrameByName("icon_a.png"), nullptr);
  cache->removeSpriteFramesFromFile(path);
  EXPECT_EQ(cache->getSpriteFrameByName("icon_a.png"), nullptr);

  // The same size and time: the frames read before come back.
  const auto time = std::filesystem::last_write_time(path);
  std::string renamed = original.str();
  renamed.replace(renamed.find("icon_a.png"), 10, "icon_c.png");
  write(renamed);
  std::filesystem::last_write_time(path, time);
  cache->addSpriteFramesWithFile(path);
  EXPECT_NE(cache->getSpriteFrameByName("icon_a.png"), nullptr);
  EXPECT_EQ(cache->getSpriteFrameByName("icon_c.png"), nullptr);
  cache->removeSpriteFramesFromFile(path);

  // A newer file is read again.
  std::filesystem::last_write_time(path, time + std::chrono::seconds(2));
  cache->addSpriteFramesWithFile(path);
  EXPECT_EQ(cache->getSpriteFrameByName("icon_a.png"), nullptr);
  ASSERT_NE(cache->getSpriteFrameByName("icon_c.png"), nullptr);
  EXPECT_EQ(cache->getSpriteFrameByName("icon_c.png")->getOriginalSize(), Size(34, 36));
}

TEST_F(SpriteTest, AsyncLoadsCompleteOnTheMainThreadInALaterFrame) {
  std::vector<engine::Texture2D*> done;
  TextureCache* cache = TextureCache::getInstance();
  cache->addImageAsync("pic.png", [&](engine::Texture2D* texture) { done.push_back(texture); });
  cache->addImageAsync("missing.png", [&](engine::Texture2D* texture) { done.push_back(texture); });
  cache->waitForAsyncLoads();
  EXPECT_TRUE(done.empty());
  step();
  ASSERT_EQ(done.size(), 2u);
  ASSERT_NE(done[0], nullptr);
  EXPECT_EQ(done[0]->getContentSize(), Size(8, 4));
  EXPECT_EQ(done[1], nullptr);

  cache->addImageAsync("pic.png", [&](engine::Texture2D*) { FAIL() << "unbound callbacks never run"; });
  cache->unbindImageAsync("pic.png");
  cache->addImageAsync("pic.png", [&](engine::Texture2D* texture) { done.push_back(texture); });
  cache->waitForAsyncLoads();
  step();
  ASSERT_EQ(done.size(), 3u);
  EXPECT_EQ(done[2], done[0]);
  EXPECT_EQ(cache->addImage("pic.png"), done[0]);
}

TEST_F(SpriteTest, CompletionsDroppedUnrunOrAfterTheCacheLeakNothing) {
  bool called = false;
  TextureCache::getInstance()->addImageAsync("pic.png", [&](engine::Texture2D*) { called = true; });
  TextureCache::getInstance()->waitForAsyncLoads();
  engine::Director::getInstance()->reset();  // drops the posted completion
  TextureCache::getInstance()->addImageAsync("pic.png", [&](engine::Texture2D*) { called = true; });
  TextureCache::getInstance()->waitForAsyncLoads();
  TextureCache::destroyInstance();
  step();
  EXPECT_FALSE(called);
}

TEST_F(SpriteTest, TexturesUnderAnyKeyAndUnusedOnesDropped) {
  const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 3, 0, 2, 0};
  engine::Image image;
  ASSERT_TRUE(image.initWithImageData(gif, sizeof gif));
  TextureCache* cache = TextureCache::getInstance();
  engine::Texture2D* texture = cache->addImage(&image, "https://example.invalid/a.gif");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(cache->getTextureForKey("https://example.invalid/a.gif"), texture);
  EXPECT_EQ(texture->getContentSize(), Size(3, 2));
  engine::Image junk;
  EXPECT_FALSE(junk.initWithImageData(reinterpret_cast<const unsigned char*>("text"), 4));

  Sprite* holder = Sprite::create("pic.png");
  holder->retain();
  cache->removeUnusedTextures();
  EXPECT_EQ(cache->getTextureForKey("https://example.invalid/a.gif"), nullptr);
  EXPECT_NE(cache->getTextureForKey("pic.png"), nullptr);
  holder->release();
}

TEST_F(SpriteTest, SpritesRecordTheirShader) {
  Sprite* sprite = Sprite::create();
  EXPECT_EQ(sprite->getGLProgramName(), engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
  auto* grey = engine::GLProgramCache::getInstance()->getGLProgram(engine::GLProgram::SHADER_NAME_POSITION_GRAYSCALE);
  ASSERT_NE(grey, nullptr);
  sprite->setGLProgram(grey);
  EXPECT_EQ(sprite->getGLProgramName(), "ShaderUIGrayScale");
  EXPECT_EQ(engine::GLProgramCache::getInstance()->getGLProgram("NoSuchShader"), nullptr);
}
