#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

// One HTTP request as the game builds it; handed to HttpClient::send, after which it is read only.
class HttpRequest {
 public:
  enum class Type { GET, POST };
  using Callback = std::function<void(HttpClient*, HttpResponse*)>;

  void setRequestType(Type type) { type_ = type; }
  Type getRequestType() const { return type_; }
  void setUrl(const std::string& url) { url_ = url; }
  const std::string& getUrl() const { return url_; }
  // Each entry is a whole header line, "Name: value".
  void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
  const std::vector<std::string>& getHeaders() const { return headers_; }
  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& getTag() const { return tag_; }
  // The body is copied.
  void setRequestData(const char* data, size_t size) { data_.assign(data, data + size); }
  const std::vector<char>& getRequestData() const { return data_; }
  // Called once, on the main thread, with the answer.
  void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
  const Callback& getResponseCallback() const { return callback_; }
  // Whole-transfer limit in seconds for this request; 0 keeps the client's read time-out.
  void setTimeout(int seconds) { timeout_ = seconds; }
  int getTimeout() const { return timeout_; }
  // A body larger than this many bytes fails the transfer (response code -1); 0 is no limit.
  void setMaxResponseSize(size_t bytes) { maxResponseSize_ = bytes; }
  size_t getMaxResponseSize() const { return maxResponseSize_; }

 private:
  Type type_ = Type::GET;
  std::string url_;
  std::vector<std::string> headers_;
  std::string tag_;
  std::vector<char> data_;
  Callback callback_;
  int timeout_ = 0;
  size_t maxResponseSize_ = 0;
};

}  // namespace engine
