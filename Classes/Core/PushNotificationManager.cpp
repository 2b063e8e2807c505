/*
 * Holds a device token and a queue of payloads until a receiver is registered for each. Arrival
 * and registration both end in the same process functions, so delivery happens whichever comes
 * first. The single instance is created by the native subclass but kept in s_instance here.
 */
#include "Core/PushNotificationManager.h"

#include <new>

#include "Base/RapidJson.h"
#include "Core/PushNotificationManagerNative.h"

PushNotificationManager* PushNotificationManager::s_instance = nullptr;

PushNotificationManager* PushNotificationManager::getInstance() {
  return PushNotificationManagerNative::getInstanceNative();
}

void PushNotificationManager::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void PushNotificationManager::registerUpdatedDeviceTokenCallback(TokenReceiver receiver) {
  tokenReceiver_ = std::move(receiver);
  processUpdatedDeviceTokenCallback();
}

void PushNotificationManager::registerReceivedPushNotificationCallback(PayloadReceiver receiver) {
  payloadReceiver_ = std::move(receiver);
  processReceivedPushNotificationCallback();
}

void PushNotificationManager::processUpdatedDeviceTokenCallback() {
  if (!tokenReceiver_ || deviceToken_.empty()) return;
  // Cleared first so that a receiver that reports a new token does not lose it.
  const std::string token = std::move(deviceToken_);
  deviceToken_.clear();
  tokenReceiver_(token);
}

void PushNotificationManager::processReceivedPushNotificationCallback() {
  while (payloadReceiver_ && !payloads_.empty()) {
    // Taken off the queue before the call, so a delivery started from inside the receiver goes on
    // with the next payload instead of repeating this one.
    const Payload payload = std::move(payloads_.front());
    payloads_.pop_front();
    payloadReceiver_(payload);
  }
}

bool PushNotificationManager::jsonDecode(const char* text, rapidjson::Document& document) {
  if (!text) return false;
  document.Parse(text);
  // Any well-formed JSON passes, an array or a number too, so callers check the type they need.
  return !document.HasParseError();
}

std::string PushNotificationManager::jsonEncode(const rapidjson::Document& document) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  document.Accept(writer);
  return std::string(buffer.GetString(), buffer.GetSize());
}
