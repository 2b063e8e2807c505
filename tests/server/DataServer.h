#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

// The data server's layout for tests: "<root URL>Resources/<target>/..." answered from a directory the test
// fills, plus the card-manifest request of the API base, answered with the card zips of the listed keys
// that exist under "card/" of that directory. Faults: a path can fail with a status a number of times; a
// missing file is a 404.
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
  // With a body set, manifest/create_card_manifest answers it instead of building one.
  void setCardManifest(const std::string& json);
  // The salt of the card zip names; the client's must be the same.
  void setCardFileSalt(const std::string& salt);
  // The card zip of a key, relative to Resources/ ("card/a/b/<md5>.zip"); kind 0 image, 1 effect.
  std::string cardZipPath(int kind, const std::string& key) const;
  // The decoded card lists of the card-manifest requests so far.
  std::vector<std::string> cardLists() const;

  // Paths asked for so far, relative to Resources/ (card-manifest requests as "manifest?" + the raw query).
  std::vector<std::string> requests() const;
  int requestCount(const std::string& path) const;

 private:
  void serveResource(const httplib::Request& req, httplib::Response& res);
  void serveCardManifest(const httplib::Request& req, httplib::Response& res);

  std::string root_;
  httplib::Server own_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, std::pair<int, int>> failures_;  // path -> (times left, status)
  std::string cardManifest_;
  std::string cardFileSalt_;
  std::vector<std::string> cardLists_;
  std::vector<std::string> requests_;
};

}  // namespace loopback
