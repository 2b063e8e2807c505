#pragma once

#include <string>

// A news entry; the body is mark-up text.
class NewsData {
 public:
  NewsData(int newsId, const std::string& title, const std::string& body)
      : newsId_(newsId), title_(title), body_(body) {}

  int getNewsId() const { return newsId_; }
  const std::string& getTitle() const { return title_; }
  const std::string& getBody() const { return body_; }

  // A new copy; the caller owns it.
  NewsData* clone() const { return new NewsData(*this); }

 private:
  int newsId_;
  std::string title_;
  std::string body_;
};
