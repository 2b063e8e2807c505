#pragma once

#include <string>

#include "UI/ImageView.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// A picture from a URL, kept in the texture and sprite-frame caches under its URL, so later views of
// the same URL show it at once. While its request runs the view keeps itself alive.
class DownloadImageView : public engine::ui::ImageView {
 public:
  static DownloadImageView* create(const std::string& url, const engine::Size& size);
  bool initWithUrl(const std::string& url, const engine::Size& size);

  // The forced size, unless it has no positive side.
  const engine::Size& getContentSize() const override;
  const std::string& getUrl() const { return m_url; }

  void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

 protected:
  DownloadImageView() = default;

 private:
  void showCachedFrame();

  std::string m_url;
  engine::Size m_forcedSize;
};
