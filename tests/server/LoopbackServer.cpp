#include "server/LoopbackServer.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <chrono>
#include <regex>

#include "server/Schema.h"

namespace testserver {

namespace {

// Requests the game sends before it has a session.
const char* const kSessionFree[] = {"device/register", "session/init", "url/get", "succession/execute",
                                    "succession/confirm"};
// check() compares the first five entries of the body with these by position, so the order counts,
// and a change in their number also needs the 5s there changed.
const char* const kCommon[] = {"session_id", "platform", "checksum", "app_version", "client_time"};

bool sessionFree(const std::string& path) {
  for (const char* p : kSessionFree)
    if (path == p) return true;
  return false;
}

}  // namespace

// Nil fields become an empty map, because bodyOf() walks the entries to fill the envelope.
Reply Reply::ok(Value fields) {
  Reply r;
  r.envelope = true;
  r.fields = fields.isNil() ? Value::map() : std::move(fields);
  return r;
}

// Changes the code in the body only; the HTTP status is the same as for ok().
Reply Reply::error(int code, const std::string& message) {
  return ok(Value::map({{"code", code}, {"message", message}}));
}

Reply Reply::raw(std::string bytes, int status) {
  Reply r;
  r.status = status;
  r.body = std::move(bytes);
  return r;
}

Reply Reply::value(const Value& v, int status) { return raw(v.bytes(), status); }

Reply Reply::dropped() {
  Reply r;
  r.drop = true;
  return r;
}

std::string LoopbackServer::md5Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  // The high half of a byte comes first, so 0x3f gives "3f", and the 16 bytes of an MD5 make 32
  // characters.
  for (unsigned int i = 0; i < size; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

LoopbackServer::LoopbackServer(std::string salt, std::string basePath, int port,
                               const std::function<void(httplib::Server&)>& mountRoutes)
    : salt_(std::move(salt)), basePath_(std::move(basePath)), http_(std::make_unique<httplib::Server>()) {
  // One request per connection, so that stopping never waits for an idle keep-alive connection.
  http_->set_keep_alive_max_count(1);
  // Address reuse only: with port reuse a second server would bind a taken port and share its requests.
  http_->set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const void*>(&yes), sizeof(yes));
  });
  const std::string pattern = basePath_ + "(.*)";
  http_->Post(pattern, [this](const httplib::Request& req, httplib::Response& res) {
    RecordedRequest rec;
    // The part after the base: with the base "/api/", "/api/friend/get" becomes "friend/get", the
    // form that the queues, handlers and schema are looked up by.
    rec.path = req.matches[1];
    rec.method = req.method;
    for (const char* h : {"Content-Type", "Tarvo-DeviceModel", "Tarvo-DeviceOS"})
      if (req.has_header(h)) rec.headers[h] = req.get_header_value(h);
    rec.body = req.body;
    const Reply reply = answer(rec);
    logRequest(rec, reply);
    if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    res.status = reply.status;
    if (reply.drop) {
      // Promises 64 bytes and then fails to provide them, so the client sees the connection break
      // off in mid-reply.
      res.set_content_provider(64, "application/x-msgpack", [](size_t, size_t, httplib::DataSink&) { return false; });
      return;
    }
    res.set_content(bodyOf(reply, rec), "application/x-msgpack");
  });
  if (mountRoutes) mountRoutes(*http_);
  // Every other request (the data server's files, a wrong method or path) is logged as it was answered.
  http_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    // The POST route has logged these itself, with their problems; without this test they would
    // appear twice.
    if (req.method == "POST" && req.path.compare(0, basePath_.size(), basePath_) == 0) return;
    writeLog(req.method + " " + req.path + " " + std::to_string(res.status));
  });
  if (port == 0) {
    port_ = http_->bind_to_any_port("127.0.0.1");
  } else if (http_->bind_to_port("127.0.0.1", port)) {
    port_ = port;
  } else {
    // Thrown before the thread starts, so there is nothing to join.
    throw std::runtime_error("port " + std::to_string(port) + " is taken");
  }
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  http_->stop();
  thread_.join();
}

std::string LoopbackServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + basePath_; }

// Replies for a path are used up in order, one per request, ahead of its handler.
void LoopbackServer::enqueue(const std::string& path, Reply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  queued_[path].push_back(std::move(reply));
}

void LoopbackServer::setHandler(const std::string& path, Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  handlers_[path] = std::move(handler);
}

// Returns a copy, empty if there is none, so that a new handler can wrap the old one.
LoopbackServer::Handler LoopbackServer::handler(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = handlers_.find(path);
  return found == handlers_.end() ? Handler() : found->second;
}

void LoopbackServer::setRejectBadRequests(bool reject) {
  std::lock_guard<std::mutex> lock(mutex_);
  rejectBad_ = reject;
}

void LoopbackServer::setRequestLog(std::function<void(const std::string&)> log) {
  std::lock_guard<std::mutex> lock(mutex_);
  log_ = std::move(log);
}

void LoopbackServer::logRequest(const RecordedRequest& rec, const Reply& reply) {
  std::string line = rec.path + " " + std::to_string(reply.status);
  if (reply.status == 400 && !rec.problems.empty()) line += ": " + reply.body;
  writeLog(line);
}

// Calls a copy of the function after the lock is released; a log function that called requests()
// under the lock would deadlock.
void LoopbackServer::writeLog(const std::string& line) {
  std::function<void(const std::string&)> log;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    log = log_;
  }
  if (log) log(line);
}

void LoopbackServer::setSessionRequired(bool required) {
  std::lock_guard<std::mutex> lock(mutex_);
  sessionRequired_ = required;
}

// Earlier sessions stay accepted, since check() looks for the id in issued_ and not just at the
// current one.
std::string LoopbackServer::issueSession() {
  std::lock_guard<std::mutex> lock(mutex_);
  session_ = "session-" + std::to_string(++sessionCounter_);
  issued_.insert(session_);
  return session_;
}

std::string LoopbackServer::currentSessionId() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return session_;
}

std::vector<RecordedRequest> LoopbackServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

std::vector<std::string> LoopbackServer::problems() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> out;
  for (const auto& r : requests_)
    for (const auto& p : r.problems) out.push_back(r.path + ": " + p);
  return out;
}

void LoopbackServer::clearRequests() {
  std::lock_guard<std::mutex> lock(mutex_);
  requests_.clear();
}

// Runs with the mutex held by answer(), so it must not call a method that locks. The checks go in
// stages and stop where the later ones could not rely on the body.
void LoopbackServer::check(RecordedRequest& rec) {
  auto problem = [&rec](const std::string& p) { rec.problems.push_back(p); };
  if (rec.headers["Content-Type"] != "application/x-msgpack") problem("Content-Type is not application/x-msgpack");
  if (rec.headers["Tarvo-DeviceModel"].empty()) problem("no Tarvo-DeviceModel header");
  static const std::regex os(R"(Android\(.*\))");
  if (!std::regex_match(rec.headers["Tarvo-DeviceOS"], os)) problem("Tarvo-DeviceOS is not Android(<version>)");
  try {
    rec.decoded = Value::parse(rec.body);
  } catch (const std::exception& e) {
    problem(std::string("body is not one msgpack value: ") + e.what());
    return;
  }
  const Value& body = rec.decoded;
  // The size test keeps the loop below within the entries.
  if (!body.isMap() || body.entries().size() < 5) {
    problem("body is not a map with the common fields: " + body.dump());
    return;
  }
  for (int i = 0; i < 5; ++i) {
    const auto& e = body.entries()[i];
    if (e.first != Value(kCommon[i]) || e.second.type() != Value::Type::Str)
      problem(std::string("common field ") + std::to_string(i) + " should be the string \"" + kCommon[i] + "\", got " +
              e.first.dump() + ":" + e.second.dump());
  }
  // A bad header ends the check here too, so the checks below report nothing for such a request.
  if (!rec.problems.empty()) return;
  if (body["platform"].asString() != "Android") problem("platform is not Android");
  // A one-digit day has its padding space after it: "2016-03-5  09:07:03.000000", with two spaces,
  // matches, while a day written "05" does not.
  static const std::regex time(R"(\d{4}-(0[1-9]|1[0-2])-([1-9] |[12]\d|3[01]) \d{2}:\d{2}:\d{2}\.\d{6})");
  const std::string& clientTime = body["client_time"].asString();
  if (!std::regex_match(clientTime, time)) problem("client_time \"" + clientTime + "\" does not match the pattern");
  if (body["checksum"].asString() != md5Hex(clientTime + salt_)) problem("checksum does not match client_time");
  const Schema::Endpoint* ep = Schema::get().endpoint(rec.path);
  if (!ep) {
    problem("no such endpoint");
    return;
  }
  const std::string keys = Schema::get().checkFields(body, ep->request, 5, "request");
  if (!keys.empty()) problem(keys);
  if (sessionRequired_ && !sessionFree(rec.path) && !issued_.count(body["session_id"].asString()))
    problem("session_id \"" + body["session_id"].asString() + "\" was not issued");
}

Reply LoopbackServer::answer(RecordedRequest& rec) {
  Handler handler;
  Reply reply;
  bool have = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    check(rec);
    // Issued in place because issueSession() would lock the mutex a second time. A request with
    // problems gets no new session.
    if (rec.path == "session/init" && rec.problems.empty()) {
      session_ = "session-" + std::to_string(++sessionCounter_);
      issued_.insert(session_);
    }
    // Recorded before the rejection, so requests() and problems() show rejected requests as well.
    requests_.push_back(rec);
    if (rejectBad_ && !rec.problems.empty()) {
      std::string why;
      for (const auto& p : rec.problems) why += (why.empty() ? "" : "; ") + p;
      return Reply::raw(why, 400);
    }
    auto q = queued_.find(rec.path);
    if (q != queued_.end() && !q->second.empty()) {
      reply = std::move(q->second.front());
      q->second.pop_front();
      have = true;
    } else if (handlers_.count(rec.path)) {
      handler = handlers_[rec.path];
    }
  }
  if (have) return reply;
  if (handler) return handler(rec);
  return Reply::ok();
}

std::string LoopbackServer::bodyOf(const Reply& reply, const RecordedRequest&) {
  if (!reply.envelope) return reply.body;
  // The session is read after the answer is chosen, so the reply to session/init carries the id
  // just issued. The reply's own fields are set afterwards, which lets an error put its code over
  // the 200.
  Value map = Value::map({{"code", 200}, {"message", ""}, {"session_id", currentSessionId()}});
  for (const auto& e : reply.fields.entries()) {
    if (e.first.type() == Value::Type::Str)
      map.set(e.first.asString(), e.second);
    else
      map.add(e.first, e.second);
  }
  return map.bytes();
}

}  // namespace testserver
