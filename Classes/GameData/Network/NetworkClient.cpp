/*
 * Posts msgpack requests to the game server and hands each answer to the callback stored under its
 * request id. A request object is stamped with session, time and checksum, packed and sent; the id
 * travels as the request's tag and leads the response back to its callback. An error first goes to
 * the fatal error delegate, which can keep it from the callback. The client also turns codes into
 * messages and keeps the encrypted device id in a file.
 */
#include "GameData/Network/NetworkClient.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>

#include "Base/Log.h"
#include "Base/Settings.h"
#include "Core/NativeBridge.h"
#include "Core/SystemText.h"
#include "Files/FileUtils.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/BaseRequestData.h"
#include "GameData/Network/BaseResponseData.h"
#include "Net/HttpClient.h"

const char* const NetworkClient::MESSAGE_SALT_SETTING = "message_salt";
const char* const NetworkClient::DEVICE_ID_PASSWORD_SETTING = "device_id_password";
// Changing this key makes loadDeviceId() fail on existing files. Changing the file name below
// makes it report that no id was saved yet.
const char* const NetworkClient::DEVICE_ID_KEY = "DEVICE_ID";
const char* const NetworkClient::DEVICE_ID_FILE_NAME = "tI2PuxtQNKaQk36c";

namespace {

NetworkClient* s_instance = nullptr;

// The pack buffer is large enough for every request of the game without growing.
constexpr std::size_t kPackBufferSize = 8192;

}  // namespace

// Can return null, when allocation or init() fails; the slot is then empty again and the next call
// makes a new attempt.
NetworkClient* NetworkClient::getInstance() {
  if (!s_instance) {
    s_instance = new (std::nothrow) NetworkClient();
    if (s_instance && !s_instance->init()) {
      delete s_instance;
      s_instance = nullptr;
    }
  }
  return s_instance;
}

// The response lambdas hold a bare pointer to the client, so no request may still be open when
// this runs.
void NetworkClient::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

NetworkClient::~NetworkClient() = default;

bool NetworkClient::init() {
  httpClient_ = engine::HttpClient::getInstance();
  httpClient_->setTimeoutForConnect(20);
  httpClient_->setTimeoutForRead(40);
  // Version, model and system are read once here and reused for every request. A system version of
  // 14 gives "Android(14)".
  appVersion_ = NativeBridge::getAppVersion();
  std::string version;
  NativeBridge::getDeviceInfo(deviceModel_, version);
  char os[256];
  std::snprintf(os, sizeof(os), "%s(%s)", "Android", version.c_str());
  deviceOs_ = os;
  return true;
}

// A missing key is logged but not treated as an error: the caller still gets whatever getString
// returns for it.
std::string NetworkClient::setting(const char* key) {
  engine::Settings* settings = engine::Settings::getInstance();
  if (!settings->has(key)) engine::log("setting %s is missing", key);
  return settings->getString(key);
}

std::string NetworkClient::formatClientTime(std::chrono::system_clock::time_point time) {
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(micros / 1000000);
  long usec = static_cast<long>(micros % 1000000);
  // Division rounds toward zero, so times before 1970 need a borrow: -1 microsecond gives 0
  // seconds and -1, which becomes -1 second and 999999.
  if (usec < 0) {
    usec += 1000000;
    --seconds;
  }
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[64];
  std::snprintf(text, sizeof(text), "%04d-%02d-%-2d %02d:%02d:%02d.%06ld", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, usec);
  return text;
}

int NetworkClient::request(const std::string& path, BaseRequestData* data, Callback callback) {
  // Returns 0 without sending, and the callback is never called.
  if (!data) return 0;
  const auto now = clock_ ? clock_() : std::chrono::system_clock::now();
  const std::string clientTime = formatClientTime(now);
  data->session_id = sessionId_;
  data->platform = "Android";
  // The checksum covers the very text sent as client_time, so both must come from the same string.
  // Formatting the time twice could give two different values.
  data->checksum = NativeBridge::md5(clientTime + setting(MESSAGE_SALT_SETTING));
  data->app_version = appVersion_;
  data->client_time = clientTime;
  msgpack::sbuffer buffer(kPackBufferSize);
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  // Has to follow the assignments above, since packing writes out the fields as they are now.
  data->pack(packer);
  return request(path, buffer.data(), static_cast<unsigned int>(buffer.size()), std::move(callback));
}

// Sends bytes that are already packed; session, time and checksum are not added here.
int NetworkClient::request(const std::string& path, const char* bytes, unsigned int size, Callback callback) {
  const int id = ++requestCounter_;
  auto request = std::make_shared<engine::HttpRequest>();
  request->setRequestType(engine::HttpRequest::Type::POST);
  request->setUrl(GameDataManager::getInstance()->getUrlData()->getApiEndPoint() + path);
  request->setHeaders(
      {"Content-Type: application/x-msgpack", "Tarvo-DeviceModel: " + deviceModel_, "Tarvo-DeviceOS: " + deviceOs_});
  request->setTag(std::to_string(id));
  request->setResponseCallback(
      [this](engine::HttpClient* client, engine::HttpResponse* response) { onHttpRequestCompleted(client, response); });
  request->setRequestData(bytes, size);
  // Stored before the send, so that an answer finds its callback however early it comes.
  callbacks_[id] = std::move(callback);
  httpClient_->send(std::move(request));
  return id;
}

void NetworkClient::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) {
  if (!response) return;
  const long tag = std::strtol(response->getHttpRequest()->getTag().c_str(), nullptr, 10);
  // A tag that is no positive int becomes 0. An answer without a stored callback is still checked
  // for fatal errors.
  const int id = (tag > 0 && tag <= INT32_MAX) ? static_cast<int>(tag) : 0;
  Callback callback;
  auto found = callbacks_.find(id);
  if (found != callbacks_.end()) {
    // Moved out and erased before it runs, so a callback can start new requests, which change the
    // map, and is not called twice.
    callback = std::move(found->second);
    callbacks_.erase(found);
  }

  const long status = response->getResponseCode();
  // Any status but -1 is cast as it stands, so 404 is passed on as code 404.
  Code code = status == -1 ? CODE_NO_RESPONSE : static_cast<Code>(status);
  BaseResponseUnpackData envelope;
  const std::vector<char>& body = *response->getResponseData();
  // Owns the memory that object points into, so it must live until the callback has returned. A
  // callback must copy what it wants to keep.
  msgpack::object_handle handle;
  msgpack::object object;
  try {
    // No container or text can be longer than the body itself; this keeps a short, hostile body
    // from asking for a huge allocation.
    const std::size_t n = body.size();
    // The last argument limits nesting to 64 levels; going over any limit throws and ends in the
    // catch below.
    msgpack::unpack_limit limit(n, n, n, n, n, 64);
    handle = msgpack::unpack(body.data(), body.size(), nullptr, nullptr, limit);
    object = handle.get();
    envelope.unpack(object);
  } catch (const std::exception&) {
    // An earlier error code is kept, since it tells more than the unreadable body of an error
    // page.
    if (code == CODE_SUCCESS) code = CODE_UNREADABLE;
  }
  if (code == CODE_SUCCESS && object.is_nil()) code = CODE_UNREADABLE;

  if (checkFatalError(code, envelope)) return;
  if (callback) callback(code, object);
}

// Returns true when the delegate has dealt with the error and the callback must not run. The
// transport code takes precedence over the envelope's; without a delegate the error goes on to the
// callback.
bool NetworkClient::checkFatalError(const Code& code, const BaseResponseData& envelope) {
  if (code == CODE_SUCCESS && envelope.code == CODE_SUCCESS) return false;
  if (!fatalErrorDelegate_) return false;
  // Used up by this call, whatever it answers.
  FatalErrorDelegate delegate = std::move(fatalErrorDelegate_);
  // Cleared before the call, so a new delegate set from inside the handler is not lost.
  fatalErrorDelegate_ = nullptr;
  return delegate(code != CODE_SUCCESS ? code : envelope.code, envelope.message);
}

std::string NetworkClient::getErrorCodeMessage(const Code& code) const {
  if (code == CODE_SUCCESS) return "";
  std::string key;
  // Code -3 looks up ST_ERROR_NETWORK_3. Widening to 64 bits first keeps the negation of the
  // smallest int from overflowing. Positive codes get the unknown-error text.
  if (code < 0) key = "ST_ERROR_NETWORK_" + std::to_string(-static_cast<int64_t>(code));
  if (!key.empty() && SystemText::exist(key.c_str())) return SystemText::get(key.c_str());
  return SystemText::get("ST_ERROR_NETWORK_UNKNOWN");
}

bool NetworkClient::existErrorCodeMessage(const Code& code) const {
  if (code >= 0) return false;
  const std::string key = "ST_ERROR_NETWORK_" + std::to_string(-static_cast<int64_t>(code));
  return SystemText::exist(key.c_str());
}

// Returns the quoted value of the first element with this tag. The value runs up to the closing
// quote, slash and bracket, so it may contain plain quotes. A missing element and an empty value
// both give an empty string.
std::string NetworkClient::getErrorMessageElementFromTag(const std::string& message, const std::string& tag) const {
  const std::string opening = "<" + tag + "=\"";
  const auto start = message.find(opening);
  if (start == std::string::npos) return "";
  const auto from = start + opening.size();
  const auto end = message.find("\"/>", from);
  if (end == std::string::npos) return "";
  return message.substr(from, end - from);
}

std::string NetworkClient::getDeviceIdFilePath() {
  // The bridge makes the keeping storage on the way. Without one there is no file: a bare file
  // name would land in the working directory.
  const std::string storage = NativeBridge::getKeepingStoragePath();
  // Joined without a separator, so the storage path must bring its own.
  return storage.empty() ? "" : storage + DEVICE_ID_FILE_NAME;
}

// Three outcomes matter to the caller: true with an id, true with an empty id when no file exists
// yet, and false when the storage, the key or a readable id is missing.
bool NetworkClient::loadDeviceId(std::string& id) {
  id.clear();
  const std::string path = getDeviceIdFilePath();
  if (path.empty()) return false;
  engine::FileUtils* files = engine::FileUtils::getInstance();
  if (!files->isFileExist(path)) return true;
  const engine::ValueMap dict = files->getValueMapFromFile(path);
  const auto found = dict.find(DEVICE_ID_KEY);
  if (found == dict.end()) return false;
  id = NativeBridge::decrypt(found->second.asString(), setting(DEVICE_ID_PASSWORD_SETTING));
  // A stored id that does not decrypt is no id: reporting failure keeps the start-up from
  // registering a new device over the account this file belongs to.
  return !id.empty();
}

// Passes the stored text to prepareCipher, or an empty string when no file exists yet. A file
// without the key is left alone and nothing is prepared.
void NetworkClient::prepareDeviceIdKey() {
  const std::string path = getDeviceIdFilePath();
  if (path.empty()) return;
  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::string stored;
  if (files->isFileExist(path)) {
    const engine::ValueMap dict = files->getValueMapFromFile(path);
    const auto found = dict.find(DEVICE_ID_KEY);
    if (found == dict.end()) return;
    stored = found->second.asString();
  }
  NativeBridge::prepareCipher(stored, setting(DEVICE_ID_PASSWORD_SETTING));
}

// Writes a fresh map holding just this key, so other entries of an existing file are not carried
// over. It must use the same password setting as loadDeviceId().
bool NetworkClient::saveDeviceId(const std::string& id) {
  const std::string path = getDeviceIdFilePath();
  if (path.empty()) return false;
  engine::ValueMap dict;
  dict[DEVICE_ID_KEY] = engine::Value(NativeBridge::encrypt(id, setting(DEVICE_ID_PASSWORD_SETTING)));
  return engine::FileUtils::getInstance()->writeToFile(dict, path);
}
