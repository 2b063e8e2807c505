#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Net/HttpRequest.h"

namespace engine {

// The answer to one request. The response code is the HTTP status, or -1 when no answer came at
// all (refused, dropped, timed out); the error buffer then says why.
class HttpResponse {
 public:
  explicit HttpResponse(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}

  HttpRequest* getHttpRequest() const { return request_.get(); }
  long getResponseCode() const { return responseCode_; }
  bool isSucceed() const { return responseCode_ != -1; }
  const std::vector<char>* getResponseData() const { return &data_; }
  const std::string& getErrorBuffer() const { return error_; }

  void setResponseCode(long code) { responseCode_ = code; }
  std::vector<char>& responseData() { return data_; }
  void setErrorBuffer(const std::string& error) { error_ = error; }

 private:
  std::shared_ptr<HttpRequest> request_;
  long responseCode_ = -1;
  std::vector<char> data_;
  std::string error_;
};

}  // namespace engine
