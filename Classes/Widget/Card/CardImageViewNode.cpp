/*
 * Shows a card's picture from its resource file, or a blank card while the file is missing. Both
 * setters store the number and path and pass through loadImage, which draws at once or hands the
 * read to the texture cache. A generation number ties each asynchronous read to its request: a
 * newer load or a clear raises it, and the older answer is then ignored.
 */
#include "Widget/Card/CardImageViewNode.h"

#include <memory>

#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Files/FileUtils.h"
#include "GameData/Download/ResourceManager.h"
#include "UI/ImageView.h"
#include "Widget/Card/CardUtil.h"

using engine::ui::Widget;

namespace {

// Drops the node's reference when the load's callback goes away, whether it ran or the cache
// forgot it.
struct LoadHold {
  // Each hold pairs one retain with one release; copying is deleted because a copy would release a
  // second time.
  explicit LoadHold(engine::Ref* ref) : ref(ref) { ref->retain(); }
  ~LoadHold() { ref->release(); }
  LoadHold(const LoadHold&) = delete;
  LoadHold& operator=(const LoadHold&) = delete;
  engine::Ref* ref;
};

}  // namespace

void CardImageViewNode::onLoaded() {
  BaseWidgetNode::onLoaded();
  m_image.reset(dynamic_cast<engine::ui::ImageView*>(getChildByName("Image")));
  if (m_image) {
    m_image->setTouchEnabled(false);
    // A picture fills the slot the layout gives it, whatever its own size.
    const engine::Size slot = m_image->getContentSize();
    // A slot without a size is left alone, as fixing it would leave the picture no area.
    if (slot.width > 0 && slot.height > 0) m_image->ignoreContentAdaptWithSize(false);
  }
}

void CardImageViewNode::setCardData(const CardData& card, bool async) {
  m_cardNo = card.getCardNo();
  m_resourcePath = card.getResourcePath(getResourceType());
  loadImage(async);
}

void CardImageViewNode::setCardImage(const std::string& cardNo, bool async) {
  m_cardNo = cardNo;
  m_resourcePath = CardData::createResourcePath(cardNo, getResourceType());
  loadImage(async);
}

void CardImageViewNode::loadImage(bool async) {
  cancelPendingLoad();
  // Taken after the increment, so this request carries the current number and all earlier ones are
  // stale.
  const unsigned generation = m_loadGeneration;
  auto* files = engine::FileUtils::getInstance();
  if (m_resourcePath.empty() || !files->isFileExist(m_resourcePath)) {
    clearCardImage();
    // Forced: a picture missing though its zip counts as downloaded is fetched again.
    ResourceManager::getInstance()->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, m_cardNo,
                                                               true);
    return;
  }
  if (!async) {
    if (m_image) m_image->loadTexture(m_resourcePath);
    return;
  }
  // The shared pointer lets copies of the callback share one hold; the node is released when the
  // last copy goes.
  auto hold = std::make_shared<LoadHold>(this);
  engine::TextureCache::getInstance()->addImageAsync(m_resourcePath, [this, hold, generation](engine::Texture2D*) {
    // If request 5 is still being read when request 6 starts, answer 5 stops here. A matching
    // number also means m_resourcePath is still the path requested.
    if (generation != m_loadGeneration || !m_image) return;
    if (!engine::FileUtils::getInstance()->isFileExist(m_resourcePath)) return;
    m_image->loadTexture(m_resourcePath);
  });
}

void CardImageViewNode::clearCardImage() {
  // Keeps a picture still being read from replacing the blank card later.
  cancelPendingLoad();
  if (!m_image) return;
  const engine::Size size = m_image->getContentSize();
  // An upright slot gets the character blank; a wide or square one gets the Varke blank.
  const char* blank = size.width < size.height ? CardUtil::BLANK_CHARA_FRAME : CardUtil::BLANK_VARKE_FRAME;
  // The sheet must be in the frame cache first, because the blank is loaded by frame name and not
  // as a file.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(CardUtil::BLANK_SHEET);
  m_image->loadTexture(blank, Widget::TextureResType::PLIST);
}
