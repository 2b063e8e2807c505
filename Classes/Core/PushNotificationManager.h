#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include "Base/RapidJson.h"

// Keeps the push registration id and incoming push payloads until someone takes them, and sets
// local notifications. The instance is always a PushNotificationManagerNative.
class PushNotificationManager {
 public:
  using Payload = std::unordered_map<std::string, std::string>;
  using TokenReceiver = std::function<void(const std::string&)>;
  using PayloadReceiver = std::function<void(const Payload&)>;

  static PushNotificationManager* getInstance();
  static void destroyInstance();

  virtual std::string getStoredDeviceToken() const { return ""; }
  virtual void SetLocalNotification(std::string date, std::string text, int id) {}
  virtual ~PushNotificationManager() = default;

  // Each replaces the earlier receiver, then hands over what is waiting.
  void registerUpdatedDeviceTokenCallback(TokenReceiver receiver);
  void registerReceivedPushNotificationCallback(PayloadReceiver receiver);

  // The token goes to the receiver once, then is forgotten.
  void processUpdatedDeviceTokenCallback();
  // Every queued payload goes to the receiver, oldest first, and leaves the queue.
  void processReceivedPushNotificationCallback();

  static bool jsonDecode(const char* text, rapidjson::Document& document);
  static std::string jsonEncode(const rapidjson::Document& document);

  size_t pendingPayloadCount() const { return payloads_.size(); }
  const std::string& pendingDeviceToken() const { return deviceToken_; }

 protected:
  PushNotificationManager() = default;
  static PushNotificationManager* s_instance;

  std::string deviceToken_;
  std::deque<Payload> payloads_;
  TokenReceiver tokenReceiver_;
  PayloadReceiver payloadReceiver_;
};
