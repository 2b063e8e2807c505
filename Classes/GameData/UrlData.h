#pragma once

#include <string>

// Base URLs of the API server and the asset server; both end with "/".
class UrlData {
 public:
  // Starts from the build's defaults (project settings "api_end_point" and "data_server_url").
  UrlData();

  std::string getApiEndPoint() const { return apiEndPoint_; }
  void setApiEndPoint(const std::string& url) { apiEndPoint_ = url; }
  std::string getDataServerUrl() const { return dataServerUrl_; }
  void setDataServerUrl(const std::string& url) { dataServerUrl_ = url; }

  static const char* const DEFAULT_API_END_POINT;
  static const char* const DEFAULT_DATA_SERVER_URL;

 private:
  std::string apiEndPoint_;
  std::string dataServerUrl_;
};
