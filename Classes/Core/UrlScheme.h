#pragma once

#include <string>

// The URL the app was opened with, kept until a scene has sent it on.
class UrlScheme {
 public:
  // The app's own launch URL scheme.
  static constexpr const char* SCHEME = "com.halbering.tarvo://";

  // Created on the first call (null when it cannot be allocated); lives for the process.
  static UrlScheme* getInstance();
  virtual ~UrlScheme() = default;

  void SetURL(std::string url) { url_ = std::move(url); }
  std::string GetURL() const { return url_; }
  void URLClear() { url_.clear(); }
  // True when a URL is stored and it begins with our scheme; URLs of other apps are not ours.
  bool IsUrlSchemeStart() const;

 private:
  UrlScheme() = default;
  std::string url_;
};
