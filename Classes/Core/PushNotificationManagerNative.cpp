#include "Core/PushNotificationManagerNative.h"

#include <algorithm>
#include <climits>
#include <new>

#include "Core/NativeBridge.h"
#include "Core/TimeUtil.h"

PushNotificationManagerNative* PushNotificationManagerNative::getInstanceNative() {
  if (!s_instance) s_instance = new (std::nothrow) PushNotificationManagerNative();
  return static_cast<PushNotificationManagerNative*>(s_instance);
}

std::string PushNotificationManagerNative::getStoredDeviceToken() const {
  return NativeBridge::getStoredRegistrationId();
}

void PushNotificationManagerNative::SetLocalNotification(std::string date, std::string text, int id) {
  // The Java side takes an int: a date too far away waits as long as an int allows, never a wrapped value.
  const long long left = TimeUtil::getTimeLeftSec(date);
  NativeBridge::setLocalNotification(text, static_cast<int>(std::clamp<long long>(left, INT_MIN, INT_MAX)), id);
}

void PushNotificationManagerNative::updatedDeviceToken(const std::string& token) {
  deviceToken_ = token;
  processUpdatedDeviceTokenCallback();
}

void PushNotificationManagerNative::receivedPushNotification(const std::string& json) {
  rapidjson::Document document;
  if (!jsonDecode(json.c_str(), document) || !document.IsObject()) return;
  Payload payload;
  for (auto it = document.MemberBegin(); it != document.MemberEnd(); ++it) {
    // Payload values are strings; anything else (a number, an object) is skipped.
    if (!it->name.IsString() || !it->value.IsString()) continue;
    payload[std::string(it->name.GetString(), it->name.GetStringLength())] =
        std::string(it->value.GetString(), it->value.GetStringLength());
  }
  payloads_.push_back(std::move(payload));
  processReceivedPushNotificationCallback();
}
