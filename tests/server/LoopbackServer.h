#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "server/Value.h"

namespace httplib {
class Server;
}

namespace testserver {

// One scripted answer.
struct Reply {
  int status = 200;
  bool envelope = false;  // body = {code: 200, message: "", session_id: <current>} followed by fields
  Value fields;           // with envelope: entries added after (or replacing) the envelope's
  std::string body;       // without envelope: the raw bytes
  int delayMs = 0;
  bool drop = false;  // send the status line and headers, then close the connection mid-body

  // HTTP 200 with the envelope and these fields (a "code" or "session_id" among them replaces the envelope's).
  static Reply ok(Value fields = Value::map());
  // HTTP 200 carrying a server error code and message.
  static Reply error(int code, const std::string& message);
  // Exactly these bytes (or this value), nothing added.
  static Reply raw(std::string bytes, int status = 200);
  static Reply value(const Value& v, int status = 200);
  static Reply dropped();
  Reply& after(int ms) {
    delayMs = ms;
    return *this;
  }
};

// A request as the server received it, with what its checks found wrong.
struct RecordedRequest {
  std::string path;  // after the base path: "domain/method"
  std::string method;
  std::map<std::string, std::string> headers;  // the three protocol headers, when sent
  std::string body;
  Value decoded;  // nil when the body did not decode
  std::vector<std::string> problems;
};

// The API server on 127.0.0.1 with an ephemeral port, in-process. Every POST to
// "<base>/<domain>/<method>" is checked (headers, the five common fields in order, client_time,
// checksum, the endpoint's own keys and types, the session id) and answered from the script.
class LoopbackServer {
 public:
  using Handler = std::function<Reply(const RecordedRequest&)>;

  // Port 0 takes an ephemeral port. `mountRoutes` adds other routes (the data server's) before it listens.
  explicit LoopbackServer(std::string salt, std::string basePath = "/api/", int port = 0,
                          const std::function<void(httplib::Server&)>& mountRoutes = nullptr);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port><base>", ending with "/".
  std::string baseUrl() const;

  // Answers for a path are used once each, in order; then the path's handler; then the default
  // (session/init issues a session; every other path answers the bare envelope).
  void enqueue(const std::string& path, Reply reply);
  void setHandler(const std::string& path, Handler handler);
  // The path's handler now (empty when none), for a caller that wraps it.
  Handler handler(const std::string& path) const;

  // Paths other than the start-up ones must carry the current session id unless this is off.
  void setSessionRequired(bool required);
  // Starts a new session as session/init would, and returns its id.
  std::string issueSession();
  std::string currentSessionId() const;

  // When on, a request that breaks the protocol is answered HTTP 400 with its problems as the body (the
  // standalone server); off (the default, for tests that look at problems() or send raw requests), it is
  // answered from the script and its problems are only recorded.
  void setRejectBadRequests(bool reject);
  // Called on the server's threads with one line per request: "<path> <status>" for an API call (and
  // for a rejected one ": " and its problems), "<method> <URL path> <status>" for any other.
  void setRequestLog(std::function<void(const std::string& line)> log);

  std::vector<RecordedRequest> requests() const;
  // Every problem found in every request so far, prefixed with its path.
  std::vector<std::string> problems() const;
  void clearRequests();

  static std::string md5Hex(const std::string& text);

 private:
  Reply answer(RecordedRequest& request);
  void check(RecordedRequest& request);
  std::string bodyOf(const Reply& reply, const RecordedRequest& request);
  void logRequest(const RecordedRequest& request, const Reply& reply);
  // Hands a line to the request log, if one is set; the log runs outside the lock.
  void writeLog(const std::string& line);

  std::string salt_;
  std::string basePath_;
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::map<std::string, std::deque<Reply>> queued_;
  std::map<std::string, Handler> handlers_;
  std::vector<RecordedRequest> requests_;
  bool sessionRequired_ = true;
  bool rejectBad_ = false;
  std::function<void(const std::string&)> log_;
  std::set<std::string> issued_;
  std::string session_;
  int sessionCounter_ = 0;
};

}  // namespace testserver
