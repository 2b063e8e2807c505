#pragma once

#include <string>

// What the app's activity calls in this library (main thread).
void onUpdatedDeviceTokenCallback(const std::string& token);
void onReceivedPushNotificationCallback(const std::string& json);
void onUrlSchemeCallback(const std::string& url);
