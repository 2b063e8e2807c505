/*
 * Shows a picture from the texture cache or fetches it over HTTP and caches it under its URL.
 * While a request runs, the view, the response callback and a timer share one Pending object, and
 * the view holds an extra reference to itself. Whichever of answer and timer comes first ends the
 * wait through finishLoading, and the later one finds a null view and does nothing.
 */
#include "Widget/Card/DownloadImageView.h"

#include <cctype>

#include "Base/Log.h"
#include "Engine/Director.h"
#include "Engine/Image.h"
#include "Engine/Scheduler.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureCache.h"
#include "Net/HttpClient.h"

using engine::Size;

namespace {
const char* const ANSWER_WAIT_KEY = "DownloadImageView.wait";

// Only the text is lowered, so the prefix has to be given in lower case.
bool startsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i) {
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}
}  // namespace

DownloadImageView* DownloadImageView::create(const std::string& url, const Size& size) {
  auto* view = new DownloadImageView();
  if (!view->initWithUrl(url, size)) {
    // Not yet autoreleased here, so a failed view is deleted directly.
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

DownloadImageView::~DownloadImageView() {
  // Callbacks still holding the shared state must not reach a destroyed view.
  if (m_pending) m_pending->view = nullptr;
}

bool DownloadImageView::isFetchableUrl(const std::string& url) {
  const bool http = startsWithNoCase(url, "http://");
  const size_t hostStart = http ? 7 : 8;
  return (http || startsWithNoCase(url, "https://")) && url.size() > hostStart;
}

bool DownloadImageView::initWithUrl(const std::string& url, const Size& size) {
  if (!ImageView::init()) return false;
  m_url = url;
  m_forcedSize = size;
  // The cache comes first, so a cached URL needs neither a check nor a request.
  if (engine::TextureCache::getInstance()->getTextureForKey(url)) {
    showCachedFrame();
    return true;
  }
  if (!isFetchableUrl(url)) {
    engine::log("DownloadImageView: not an http(s) URL, left empty: %s", url.c_str());
    // Still a success: the caller gets a valid but empty view, and false is kept for a failed base
    // init.
    return true;
  }
  auto request = std::make_shared<engine::HttpRequest>();
  request->setRequestType(engine::HttpRequest::Type::GET);
  request->setUrl(url);
  request->setTimeout(REQUEST_TIMEOUT_SECONDS);
  request->setMaxResponseSize(MAX_BODY_SIZE);
  m_pending = std::make_shared<Pending>();
  m_pending->view = this;
  // The callbacks capture the shared state instead of this, as they may run after the view is
  // gone.
  std::shared_ptr<Pending> pending = m_pending;
  request->setResponseCallback([pending](engine::HttpClient* client, engine::HttpResponse* response) {
    if (pending->view) pending->view->onHttpRequestCompleted(client, response);
  });
  // Released by the answer or when the wait is over, so a view removed meanwhile still gets it. The
  // timer's target is the shared state, which a node's pause on leaving the scene does not reach.
  retain();
  engine::Director::getInstance()->getScheduler()->schedule(
      [pending](float) {
        if (!pending->view) return;
        engine::log("DownloadImageView: no answer in time for %s", pending->view->m_url.c_str());
        pending->view->finishLoading();
      },
      m_pending.get(), 0.0f, 0, ANSWER_WAIT_SECONDS, false, ANSWER_WAIT_KEY);
  engine::HttpClient::getInstance()->send(request);
  return true;
}

const Size& DownloadImageView::getContentSize() const {
  // One positive side is enough for the forced size: (100, 0) is returned as it is, while (0, 0)
  // falls back to the image's own size.
  if (m_forcedSize.width <= 0.0f && m_forcedSize.height <= 0.0f) return ImageView::getContentSize();
  return m_forcedSize;
}

void DownloadImageView::showCachedFrame() {
  auto* frames = engine::SpriteFrameCache::getInstance();
  if (!frames->getSpriteFrameByName(m_url)) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(m_url);
    if (!texture) return;
    const Size size = texture->getContentSize();
    // A frame covering the whole texture is registered under the URL, because the PLIST mode below
    // looks names up in the frame cache.
    frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height)),
                           m_url);
  }
  loadTexture(m_url, TextureResType::PLIST);
}

// Does nothing on a second call, so the reference taken in initWithUrl is given back once. The
// timer is removed first, since its target is the pointer that reset drops, and release comes last
// because it may destroy the view.
void DownloadImageView::finishLoading() {
  if (!m_pending) return;
  engine::Director::getInstance()->getScheduler()->unschedule(ANSWER_WAIT_KEY, m_pending.get());
  m_pending->view = nullptr;
  m_pending.reset();
  release();
}

void DownloadImageView::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) {
  if (!m_pending) return;
  const std::vector<char>* body = response ? response->getResponseData() : nullptr;
  const long status = response ? response->getResponseCode() : -1;
  if (status >= 200 && status < 300 && body && !body->empty()) {
    auto* image = new engine::Image();
    if (image->initWithImageData(reinterpret_cast<const unsigned char*>(body->data()), body->size())) {
      // An old frame under this URL would make showCachedFrame skip building one for the new
      // texture.
      engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(m_url);
      engine::TextureCache::getInstance()->addImage(image, m_url);
      ImageView::setContentSize(m_forcedSize);
      showCachedFrame();
    }
    image->release();
  } else if (response) {
    engine::log("DownloadImageView: request failed (%ld) for %s", status, m_url.c_str());
  }
  // Reached on success and failure alike, so a failed request also ends the wait; nothing may
  // touch the view after it.
  finishLoading();
}
