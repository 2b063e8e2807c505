#pragma once

#include <string>

#include "Core/PushNotificationManager.h"

// The manager on the device: its token and local notifications go through the app's activity.
class PushNotificationManagerNative : public PushNotificationManager {
 public:
  // The same singleton as PushNotificationManager::getInstance().
  static PushNotificationManagerNative* getInstanceNative();

  std::string getStoredDeviceToken() const override;
  // Shows the text when the date (a server date-time text) comes, under the id.
  void SetLocalNotification(std::string date, std::string text, int id) override;

  // From the activity: a new registration id, and a push payload as JSON text.
  void updatedDeviceToken(const std::string& token);
  // A payload that is not a JSON object is dropped; members whose value is not a string are skipped.
  void receivedPushNotification(const std::string& json);

 private:
  friend class PushNotificationManager;
  PushNotificationManagerNative() = default;
};
