/*
 * Shows a picture from a URL, fetching it only when the texture cache does not hold it yet.
 * initWithUrl() either shows the cached picture at once or sends a request, whose answer fills the
 * caches and then takes the same path through showCachedFrame(). The URL is the key in both
 * caches.
 */
#include "Widget/DownloadImageView.h"

#include <memory>

#include "Engine/Image.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureCache.h"
#include "Net/HttpClient.h"

using engine::Size;

DownloadImageView* DownloadImageView::create(const std::string& url, const Size& size) {
  auto* view = new DownloadImageView();
  // Initialisation can only fail before the request is sent and the extra reference taken, so a
  // plain delete is enough here.
  if (!view->initWithUrl(url, size)) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

bool DownloadImageView::initWithUrl(const std::string& url, const Size& size) {
  if (!ImageView::init()) return false;
  m_url = url;
  m_forcedSize = size;
  if (engine::TextureCache::getInstance()->getTextureForKey(url)) {
    showCachedFrame();
    return true;
  }
  auto request = std::make_shared<engine::HttpRequest>();
  request->setRequestType(engine::HttpRequest::Type::GET);
  request->setUrl(url);
  request->setResponseCallback(
      [this](engine::HttpClient* client, engine::HttpResponse* response) { onHttpRequestCompleted(client, response); });
  // Released by the answer, so a view removed meanwhile still gets it.
  retain();
  engine::HttpClient::getInstance()->send(request);
  return true;
}

const Size& DownloadImageView::getContentSize() const {
  // One positive side is enough to force the size: 100 x 0 is returned as it is, 0 x 0 gives way
  // to the image's own size.
  if (m_forcedSize.width <= 0.0f && m_forcedSize.height <= 0.0f) return ImageView::getContentSize();
  return m_forcedSize;
}

void DownloadImageView::showCachedFrame() {
  auto* frames = engine::SpriteFrameCache::getInstance();
  // An existing frame is reused; otherwise one covering the whole texture is made, because the
  // PLIST load below looks the picture up by frame name.
  if (!frames->getSpriteFrameByName(m_url)) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(m_url);
    if (!texture) return;
    const Size size = texture->getContentSize();
    frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height)),
                           m_url);
  }
  loadTexture(m_url, TextureResType::PLIST);
}

void DownloadImageView::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) {
  const std::vector<char>* body = response ? response->getResponseData() : nullptr;
  if (response && response->isSucceed() && body && !body->empty()) {
    auto* image = new engine::Image();
    if (image->initWithImageData(reinterpret_cast<const unsigned char*>(body->data()), body->size())) {
      // The old frame has to go first, or showCachedFrame() would find it and never make one for
      // the new texture.
      engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(m_url);
      engine::TextureCache::getInstance()->addImage(image, m_url);
      ImageView::setContentSize(m_forcedSize);
      showCachedFrame();
    }
    image->release();
  }
  // Balances the retain() in initWithUrl() on success and failure alike. It must stay last, since
  // it may destroy this view.
  release();
}
