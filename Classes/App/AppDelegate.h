#pragma once

#include "Engine/Application.h"

class UrlGetResponseData;

// The application object: installs the single-touch view, prepares paths and settings, asks the
// API server for the server URLs and starts the first scene.
class AppDelegate : public engine::Application {
 public:
  static const char* const VIEW_NAME;
  // The server URL set the start-up request asks for.
  static const char* const URL_KEY;
  // The activity's method that carries the conversion report to the ad-measurement SDK.
  static const char* const CONVERSION_METHOD;
  static const char* const CONVERSION_SIGNATURE;
  // Name of the scene run until a title scene exists.

  AppDelegate() = default;
  ~AppDelegate() override = default;

  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // Answer of the start-up URL request: replaces the server URLs it names, reports the conversion.
  static void onUrlGetResponse(const UrlGetResponseData& response);
};
