/*
 * Checks which picture a card image node or card sprite ends up showing: the card's own, loaded at
 * once or in the background, or a blank when it is missing. Tests put a tiny picture where the
 * card's path points, build a view by hand and read back the texture file name. Background loads
 * are delivered only when finishLoads runs, so what happens between a request and that call is the
 * part under test. Manifest helpers mark a card's zip as downloaded and then show whether a
 * missing picture removed that mark.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Widget/CardViewFixture.h"
#include "Engine/Sprite.h"
#include "Engine/TextureCache.h"
#include "GameData/Download/ResourceManager.h"
#include "TempDir.h"
#include "UI/ImageView.h"
#include "Widget/Card/CardImageViewNode.h"
#include "Widget/Card/CardUtil.h"
#include "Widget/Card/ZoomCardImageViewNode.h"

namespace {

// The picture a card image node looks for.
std::string picturePath(const std::string& cardNo, CardData::ResourceType type) {
  return CardData::createResourcePath(cardNo, type);
}

}  // namespace

// Card image nodes of the friend row layout, with card pictures placed in a directory of the test.
class CardImageViewTest : public CardViewTest {
 protected:
  void SetUp() override {
    CardViewTest::SetUp();
    // placePicture writes relative paths below this directory, so it has to be a search path
    // before a node looks for them. The two blank frames are registered as well, because missing
    // pictures are expected to show them by name.
    engine::FileUtils::getInstance()->addSearchPath(pictures.path(), true);
    for (const char* frame : {CardUtil::BLANK_CHARA_FRAME, CardUtil::BLANK_VARKE_FRAME}) addFrame(frame);
  }

  // Lists the card's zip in the card target's manifest, as a finished download leaves it.
  static void markDownloaded(ResourceManager::CardResourceType kind, const std::string& cardNo) {
    ResourceManager::createOriginManifestFile("card");
    const std::string path = ResourceManager::getOriginManifestFilePath("card");
    auto doc = ResourceManager::loadManifest(path);
    // The ASSERT macros need a function returning void and leave only this helper. A failure here
    // is recorded, but the calling test carries on.
    ASSERT_NE(doc, nullptr);
    const std::string zip =
        ResourceManager::getCardResourceZipFilePath(kind, ResourceManager::getCardResourceKey(cardNo));
    // Manifest keys are relative to the card target, so the leading five characters are cut off:
    // "card/x.zip" is stored as "x.zip". The prefix is checked first, because substr(5) would
    // otherwise cut into the name.
    ASSERT_EQ(zip.compare(0, 5, "card/"), 0) << zip;
    // The key is built from a temporary string, so it must be copied with the document's allocator
    // to stay valid until the manifest is saved.
    auto& a = doc->GetAllocator();
    rapidjson::Value entry(rapidjson::kObjectType);
    entry.AddMember("md5", "0", a);
    (*doc)["assets"].AddMember(rapidjson::Value(zip.substr(5).c_str(), a), entry, a);
    ASSERT_TRUE(ResourceManager::saveManifest(path, doc.get()));
  }
  // Looks only for the key and ignores the entry's contents. A manifest that cannot be loaded also
  // gives false.
  static bool isMarkedDownloaded(ResourceManager::CardResourceType kind, const std::string& cardNo) {
    auto doc = ResourceManager::loadManifest(ResourceManager::getOriginManifestFilePath("card"));
    const std::string zip =
        ResourceManager::getCardResourceZipFilePath(kind, ResourceManager::getCardResourceKey(cardNo));
    return doc && (*doc)["assets"].HasMember(zip.substr(5).c_str());
  }

  // Puts a small picture where the node looks for this card's picture; returns its path.
  std::string placePicture(const std::string& cardNo, CardData::ResourceType type) {
    std::string path = picturePath(cardNo, type);
    // A resource path may be absolute, in which case the file goes exactly there; a relative one
    // is placed below the test's directory.
    const std::string file = std::filesystem::path(path).is_absolute() ? path : pictures / path;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    // Overwriting lets a test place the same picture twice without copy_file reporting an error.
    std::filesystem::copy_file(std::string(TARVO_WIDGET_TEST_DATA) + "/tiny.png", file,
                               std::filesystem::copy_options::overwrite_existing);
    // Returns the resource path and not the file's location on disk, because that is the name the
    // view reports as its texture file.
    return path;
  }

  // A card image node whose picture area is w x h.
  template <class T>
  T* makeView(float width, float height) {
    // Builds by hand what a layout would supply. The child named Image is in place before onLoaded
    // runs, so the node can pick it up there, and the view joins the scene last.
    T* view = T::create();
    auto* image = engine::ui::ImageView::create();
    image->setName("Image");
    // Keeps the given size when a texture is loaded. Otherwise the picture's own size would
    // replace it, and with it the upright or wide shape that decides which blank is shown.
    image->ignoreContentAdaptWithSize(false);
    image->setContentSize(engine::Size(width, height));
    view->addChild(image);
    view->onLoaded();
    scene->addChild(view);
    return view;
  }

  static std::string shown(CardImageViewNode* view) { return view->getImage()->getTextureFile(); }

  // Lets the texture cache finish and deliver its background loads.
  void finishLoads() {
    // Waiting only ends the background work. The results reach the views during the steps that
    // follow, so both parts are needed, in this order.
    engine::TextureCache::getInstance()->waitForAsyncLoads();
    step(2);
  }

  // gtest builds a new fixture object for each test, so pictures placed by one test stay out of
  // the directory of the next.
  testenv::TempDir pictures;
};

TEST_F(CardImageViewTest, PresentPictureShownAtOnceOrInTheBackground) {
  auto card = makeChara(5);
  const std::string path = placePicture(card->getCardNo(), CardData::RESOURCE_TYPE_CARD);
  auto* view = makeView<CardImageViewNode>(60, 84);
  EXPECT_FALSE(view->getImage()->isTouchEnabled());
  // With false the picture is loaded during the call, so the path can be checked without a step.
  // The second view passes true and stays empty until finishLoads.
  view->setCardData(*card, false);
  EXPECT_EQ(shown(view), path);
  EXPECT_EQ(view->getCardNo(), card->getCardNo());

  auto* other = makeView<CardImageViewNode>(60, 84);
  other->setCardImage(card->getCardNo(), true);
  EXPECT_EQ(shown(other), "");
  // The load keeps the node alive even once it has left the scene.
  other->retain();
  other->removeFromParent();
  // Removing the view from its parent gives up the scene's reference, and the test's retain
  // accounts for one. The second must come from the pending load, and it is gone again once the
  // picture has been delivered.
  EXPECT_GE(other->getReferenceCount(), 2u);
  finishLoads();
  EXPECT_EQ(shown(other), path);
  EXPECT_EQ(other->getReferenceCount(), 1u);
  other->release();
}

TEST_F(CardImageViewTest, LaterRequestWinsOverAnEarlierBackgroundLoad) {
  auto first = makeChara(5);
  auto second = makeChara(6);
  auto missing = makeChara(7);
  placePicture(first->getCardNo(), CardData::RESOURCE_TYPE_CARD);
  const std::string secondPath = placePicture(second->getCardNo(), CardData::RESOURCE_TYPE_CARD);

  auto* view = makeView<CardImageViewNode>(60, 84);
  view->setCardData(*first, true);
  // Both loads are still undelivered at this point, so finishLoads completes the two together and
  // the view has to tell the outdated one from the current one.
  view->setCardData(*second, true);
  finishLoads();
  EXPECT_EQ(shown(view), secondPath);

  // A later card without a picture shows the blank; the earlier load completing changes nothing.
  view->setCardData(*first, true);
  view->setCardData(*missing, true);
  // The blank appears without a step, even though the background was asked for, because there is
  // no file to load.
  EXPECT_EQ(shown(view), CardUtil::BLANK_CHARA_FRAME);
  finishLoads();
  EXPECT_EQ(shown(view), CardUtil::BLANK_CHARA_FRAME);

  // So does clearing the picture.
  view->setCardData(*first, true);
  view->clearCardImage();
  finishLoads();
  EXPECT_EQ(shown(view), CardUtil::BLANK_CHARA_FRAME);

  // A picture gone by the time its load completes is not shown.
  view->setCardData(*second, true);
  // Removed after the request but before delivery. The same picture was shown earlier in this
  // test, and even so the view must fall back to the blank.
  std::filesystem::remove(pictures / picturePath(second->getCardNo(), CardData::RESOURCE_TYPE_CARD));
  finishLoads();
  EXPECT_EQ(shown(view), CardUtil::BLANK_CHARA_FRAME);
}

TEST_F(CardImageViewTest, MissingPictureShowsTheBlankOfTheViewsShape) {
  auto card = makeChara(9);
  // The enlarged blanks are files.
  for (const char* file : {CardUtil::BLANK_ZOOM_FILE, CardUtil::BLANK_ZOOM_WIDE_FILE}) {
    // copy_file does not create directories, so the folders in the blank's name are made first.
    std::filesystem::create_directories(std::filesystem::path(pictures / file).parent_path());
    std::filesystem::copy_file(std::string(TARVO_WIDGET_TEST_DATA) + "/tiny.png", pictures / file);
  }
  // zoom selects the node class, and the size selects the blank. The same chara card is used
  // throughout, so an 84 x 60 view getting BLANK_VARKE_FRAME shows that the shape decides and not
  // the kind of card.
  struct Case {
    bool zoom;
    float width, height;
    const char* blank;
  } cases[] = {
      {false, 60, 84, CardUtil::BLANK_CHARA_FRAME},
      {false, 84, 60, CardUtil::BLANK_VARKE_FRAME},
      {true, 60, 84, CardUtil::BLANK_ZOOM_FILE},
      {true, 84, 60, CardUtil::BLANK_ZOOM_WIDE_FILE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blank);
    CardImageViewNode* view =
        c.zoom ? makeView<ZoomCardImageViewNode>(c.width, c.height) : makeView<CardImageViewNode>(c.width, c.height);
    view->setCardImage(card->getCardNo(), false);
    EXPECT_EQ(shown(view), c.blank);
  }
}

TEST_F(CardImageViewTest, CardPictureSprite) {
  // Without a card there is no sprite, not even a blank one.
  EXPECT_EQ(CardUtil::createCardImage(nullptr, CardData::RESOURCE_TYPE_CARD), nullptr);
  for (const char* file : {CardUtil::BLANK_ZOOM_FILE, CardUtil::BLANK_ZOOM_WIDE_FILE}) {
    std::filesystem::create_directories(std::filesystem::path(pictures / file).parent_path());
    std::filesystem::copy_file(std::string(TARVO_WIDGET_TEST_DATA) + "/tiny.png", pictures / file);
  }
  auto chara = makeChara(5);
  auto varke = makeVarke(6);
  // No view is involved here, so the blank follows from the card and the resource type instead of
  // from a size.
  struct Case {
    const CardData* card;
    CardData::ResourceType type;
    std::string name;
  } cases[] = {
      {chara.get(), CardData::RESOURCE_TYPE_CARD, CardUtil::BLANK_CHARA_FRAME},
      {varke.get(), CardData::RESOURCE_TYPE_CARD, CardUtil::BLANK_VARKE_FRAME},
      {chara.get(), CardData::RESOURCE_TYPE_CARD_ZOOM, CardUtil::BLANK_ZOOM_FILE},
      {varke.get(), CardData::RESOURCE_TYPE_CUTIN, CardUtil::BLANK_ZOOM_WIDE_FILE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Sprite* sprite = CardUtil::createCardImage(c.card, c.type);
    ASSERT_NE(sprite, nullptr);
    // Searched for as a part of the name, so a directory in front of the relative file name does
    // not matter.
    EXPECT_NE(sprite->getResourceName().find(c.name), std::string::npos) << sprite->getResourceName();
  }
  // Placed only after the cases above, because the third one expects the blank for this same card
  // and type.
  const std::string path = placePicture(chara->getCardNo(), CardData::RESOURCE_TYPE_CARD_ZOOM);
  engine::Sprite* sprite = CardUtil::createCardImage(chara.get(), CardData::RESOURCE_TYPE_CARD_ZOOM);
  ASSERT_NE(sprite, nullptr);
  EXPECT_NE(sprite->getResourceName().find(path), std::string::npos) << sprite->getResourceName();
}

TEST_F(CardImageViewTest, MissingPictureIsQueuedForDownloadAgain) {
  auto card = makeChara(9);
  auto other = makeChara(10);
  markDownloaded(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, card->getCardNo());
  // The second card is the control: its mark must survive while the first card's is dropped.
  markDownloaded(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, other->getCardNo());
  auto* view = makeView<CardImageViewNode>(60, 84);
  view->setCardData(*card, true);
  EXPECT_EQ(shown(view), CardUtil::BLANK_CHARA_FRAME);
  // Forced: the manifest no longer counts the card's zip as present, so the next run fetches it.
  EXPECT_FALSE(isMarkedDownloaded(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, card->getCardNo()));
  EXPECT_TRUE(isMarkedDownloaded(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, other->getCardNo()));

  // A present picture asks for nothing.
  placePicture(other->getCardNo(), CardData::RESOURCE_TYPE_CARD);
  // The picture now exists, so the mark set at the start has to stay in the manifest.
  view->setCardData(*other, false);
  EXPECT_TRUE(isMarkedDownloaded(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, other->getCardNo()));

  // The card sprite asks for the cut-in as an effect, the faces as images.
  markDownloaded(ResourceManager::CARD_RESOURCE_TYPE_EFFECT, card->getCardNo());
  // The returned sprite is not needed; what counts is that the missing cut-in removed the mark of
  // the effect zip.
  CardUtil::createCardImage(card.get(), CardData::RESOURCE_TYPE_CUTIN);
  EXPECT_FALSE(isMarkedDownloaded(ResourceManager::CARD_RESOURCE_TYPE_EFFECT, card->getCardNo()));
  // This card has a normal picture but no enlarged one. Presence is judged per resource type, so
  // the image mark that survived above is dropped now.
  CardUtil::createCardImage(other.get(), CardData::RESOURCE_TYPE_CARD_ZOOM);
  EXPECT_FALSE(isMarkedDownloaded(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, other->getCardNo()));
}
