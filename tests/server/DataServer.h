#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

// The data server's layout for tests: "<root URL>Resources/<target>/..." answered from a directory the test
// fills, plus the card-manifest request of the API base. Faults: a path can fail with a status a number of
// times; a missing file is a 404.
class DataServer {
 public:
  explicit DataServer(std::string root);
  ~DataServer();

  // Serves on its own server at 127.0.0.1 on an ephemeral port.
  bool start();
  void stop();
  int port() const { return port_; }
  std::string url() const;  // "http://127.0.0.1:<port>/"

  // Adds the routes to a server that already runs other routes. `apiBase` is the API path prefix ("/api/").
  void mount(httplib::Server& server, const std::string& apiBase = "/api/");

  // The next `times` requests of `path` (relative to Resources/) answer `status` with an empty body.
  void failPath(const std::string& path, int times, int status = 500);
  // The body answered to manifest/create_card_manifest.
  void setCardManifest(const std::string& json);

  // Paths asked for so far, relative to Resources/ (card-manifest requests as "manifest?" + the raw query).
  std::vector<std::string> requests() const;
  int requestCount(const std::string& path) const;

 private:
  void serveResource(const httplib::Request& req, httplib::Response& res);

  std::string root_;
  httplib::Server own_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, std::pair<int, int>> failures_;  // path -> (times left, status)
  std::string cardManifest_;
  std::vector<std::string> requests_;
};

}  // namespace loopback
