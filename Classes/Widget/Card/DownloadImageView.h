#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "UI/ImageView.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// A picture from a URL, kept in the texture and sprite-frame caches under its URL, so later views of
// the same URL show it at once. While its request runs the view keeps itself alive, at most until
// ANSWER_WAIT_SECONDS of the director's clock have passed.
class DownloadImageView : public engine::ui::ImageView {
 public:
  // The URL comes from server text: only http and https are fetched, within these limits.
  static constexpr size_t MAX_BODY_SIZE = 4 * 1024 * 1024;
  static constexpr int REQUEST_TIMEOUT_SECONDS = 30;
  static constexpr float ANSWER_WAIT_SECONDS = 35.0f;

  static DownloadImageView* create(const std::string& url, const engine::Size& size);
  bool initWithUrl(const std::string& url, const engine::Size& size);
  ~DownloadImageView() override;

  // The forced size, unless it has no positive side.
  const engine::Size& getContentSize() const override;
  const std::string& getUrl() const { return m_url; }
  // True while the view waits for its answer.
  bool isLoading() const { return static_cast<bool>(m_pending); }

  void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

  static bool isFetchableUrl(const std::string& url);

 protected:
  DownloadImageView() = default;

 private:
  // Shared with the request's callback, which may outlive the wait (the client drops answers it
  // never got); the view is null once the wait is over.
  struct Pending {
    DownloadImageView* view = nullptr;
  };

  void showCachedFrame();
  void finishLoading();

  std::string m_url;
  engine::Size m_forcedSize;
  std::shared_ptr<Pending> m_pending;
};
