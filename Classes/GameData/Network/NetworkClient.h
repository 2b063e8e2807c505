#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <msgpack.hpp>
#include <string>

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class BaseRequestData;
class BaseResponseData;

// The one client of the game's API server: stamps and packs request records, posts them, keeps
// each callback under its request id, and turns answers into result codes.
class NetworkClient {
 public:
  // Result of a call. Besides these, any other positive value is the HTTP status of a reply other
  // than 200, and negative values are the server's own error codes.
  enum Code : int32_t {
    CODE_SUCCESS = 200,
    CODE_NOT_SET = 99999999,
    CODE_NO_RESPONSE = 90000000,
    CODE_UNREADABLE = 90000002,
  };

  using Callback = std::function<void(const Code&, const msgpack::object&)>;
  using FatalErrorDelegate = std::function<bool(const Code&, const std::string&)>;
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // Settings that hold the build's secrets (never logged).
  static const char* const MESSAGE_SALT_SETTING;
  static const char* const DEVICE_ID_PASSWORD_SETTING;
  static const char* const DEVICE_ID_KEY;
  static const char* const DEVICE_ID_FILE_NAME;

  static NetworkClient* getInstance();
  static void destroyInstance();

  virtual ~NetworkClient();

  bool init();

  // Sends the record under a new request id and returns it; 0 (nothing sent) for a null record.
  int request(const std::string& path, BaseRequestData* data, Callback callback);
  // Sends bytes that are already packed.
  int request(const std::string& path, const char* bytes, unsigned int size, Callback callback);
  void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

  void setSessionId(const std::string& id) { sessionId_ = id; }
  const std::string& getSessionId() const { return sessionId_; }
  void setDeviceId(const std::string& id) { deviceId_ = id; }
  const std::string& getDeviceId() const { return deviceId_; }

  // The hook is used up by one call: it is emptied after it has been offered a failure.
  void setFatalErrorDelegate(FatalErrorDelegate delegate) { fatalErrorDelegate_ = std::move(delegate); }
  bool checkFatalError(const Code& code, const BaseResponseData& envelope);

  std::string getErrorCodeMessage(const Code& code) const;
  bool existErrorCodeMessage(const Code& code) const;
  // The value of <tag="value"/> in a server message; empty when the element is not there.
  std::string getErrorMessageElementFromTag(const std::string& message, const std::string& tag) const;

  static std::string getDeviceIdFilePath();
  static bool loadDeviceId(std::string& id);
  static bool saveDeviceId(const std::string& id);
  // Has the key that loadDeviceId (or, without a stored id, saveDeviceId) needs derived beside the frames.
  static void prepareDeviceIdKey();

  // "%04d-%02d-%-2d %02d:%02d:%02d.%06d" of the local time (a one-digit day is followed by a blank).
  static std::string formatClientTime(std::chrono::system_clock::time_point time);
  // Tests fix the send time; an empty clock restores the system clock.
  void setClock(Clock clock) { clock_ = std::move(clock); }

 private:
  NetworkClient() = default;

  static std::string setting(const char* key);

  engine::HttpClient* httpClient_ = nullptr;
  std::map<int, Callback> callbacks_;
  FatalErrorDelegate fatalErrorDelegate_;
  std::string appVersion_;
  std::string deviceId_;
  std::string sessionId_;
  std::string deviceModel_;
  std::string deviceOs_;
  int requestCounter_ = 0;
  Clock clock_;
};
