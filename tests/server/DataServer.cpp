#include "server/DataServer.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace loopback {

DataServer::DataServer(std::string root) : root_(std::move(root)) {}

DataServer::~DataServer() { stop(); }

bool DataServer::start() {
  mount(own_);
  port_ = own_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  thread_ = std::thread([this] { own_.listen_after_bind(); });
  // A stop() before the loop runs would be lost and the join would never return.
  while (!own_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void DataServer::stop() {
  if (thread_.joinable()) {
    own_.stop();
    thread_.join();
  }
}

std::string DataServer::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void DataServer::mount(httplib::Server& server, const std::string& apiBase) {
  server.Get(R"(/Resources/(.+))",
             [this](const httplib::Request& req, httplib::Response& res) { serveResource(req, res); });
  server.Get(apiBase + "manifest/create_card_manifest", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The raw query: the card list is sent as plain Base64, not URL-escaped.
    const std::size_t query = req.target.find('?');
    requests_.push_back("manifest?" + (query == std::string::npos ? std::string() : req.target.substr(query + 1)));
    res.set_content(cardManifest_, "application/json");
  });
}

void DataServer::failPath(const std::string& path, int times, int status) {
  std::lock_guard<std::mutex> lock(mutex_);
  failures_[path] = {times, status};
}

void DataServer::setCardManifest(const std::string& json) {
  std::lock_guard<std::mutex> lock(mutex_);
  cardManifest_ = json;
}

std::vector<std::string> DataServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

int DataServer::requestCount(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  int n = 0;
  for (const auto& r : requests_) n += r == path ? 1 : 0;
  return n;
}

void DataServer::serveResource(const httplib::Request& req, httplib::Response& res) {
  const std::string path = req.matches[1];
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(path);
    auto it = failures_.find(path);
    if (it != failures_.end() && it->second.first > 0) {
      --it->second.first;
      res.status = it->second.second;
      return;
    }
  }
  if (path.find("..") != std::string::npos) {
    res.status = 403;
    return;
  }
  std::ifstream in(root_ + "/" + path, std::ios::binary);
  if (!in) {
    res.status = 404;
    return;
  }
  std::ostringstream body;
  body << in.rdbuf();
  res.set_content(body.str(), "application/octet-stream");
}

}  // namespace loopback
