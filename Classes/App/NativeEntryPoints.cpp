/*
 * Passes each string from the activity on unchanged, to the push-notification manager or the
 * URL-scheme object; when getInstance gives null, the call is dropped and not kept for later.
 */
#include "App/NativeEntryPoints.h"

#include "Core/PushNotificationManagerNative.h"
#include "Core/UrlScheme.h"

void onUpdatedDeviceTokenCallback(const std::string& token) {
  if (auto* manager = PushNotificationManagerNative::getInstanceNative()) manager->updatedDeviceToken(token);
}

void onReceivedPushNotificationCallback(const std::string& json) {
  if (auto* manager = PushNotificationManagerNative::getInstanceNative()) manager->receivedPushNotification(json);
}

void onUrlSchemeCallback(const std::string& url) {
  if (auto* scheme = UrlScheme::getInstance()) scheme->SetURL(url);
}
