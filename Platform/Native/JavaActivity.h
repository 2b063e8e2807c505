#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One value crossing the activity boundary: nothing (void), a Java string, an int or a double.
using JavaValue = std::variant<std::monostate, std::string, int, double>;
using JavaArgs = std::vector<JavaValue>;

// The app's activity as the game library sees it: static methods found by name and JNI signature.
// On Linux the methods are our own; tests replace or remove one to see what callers do without it.
// Main thread only, like the frame loop that calls it.
class JavaActivity {
 public:
  using StaticMethod = std::function<JavaValue(const JavaArgs&)>;

  struct LocalNotification {
    std::string text;
    int seconds = 0;
    int id = 0;
  };

  static JavaActivity* getInstance();

  // Null when the activity has no such method (name and signature must both match).
  const StaticMethod* findStaticMethod(const std::string& name, const std::string& signature) const;
  void setStaticMethod(const std::string& name, const std::string& signature, StaticMethod method);
  void removeStaticMethod(const std::string& name, const std::string& signature);
  // Reinstalls every Linux method and forgets what was recorded; the files directory setting stays.
  void restoreDefaults();

  // The files directory: set by the host (command-line option), else $TARVO_FILES_DIR, else
  // $XDG_DATA_HOME/tarvo or ~/.local/share/tarvo. Never "/" or empty; no trailing slash.
  // An unusable value ("", "/") is refused and the default is kept.
  bool setFilesDir(const std::string& path);
  std::string getFilesDir() const;

  void setAppVersion(const std::string& version) { appVersion_ = version; }
  void setStoredRegistrationId(const std::string& id) { storedRegistrationId_ = id; }

  // What the device would have shown or opened; tests read these.
  const std::vector<LocalNotification>& localNotifications() const { return localNotifications_; }
  int appStoreOpenCount() const { return appStoreOpenCount_; }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  // Conversion reports handed to the ad-measurement SDK, with their parameter.
  const std::vector<std::string>& conversionReports() const { return conversionReports_; }
  // Lifetime-value events handed to the ad-measurement SDK: (event id, user id).
  const std::vector<std::pair<int, std::string>>& ltvReports() const { return ltvReports_; }

  static constexpr const char* kDefaultAppVersion = "1.0.0";

 private:
  JavaActivity();
  void installLinuxMethods();

  std::map<std::pair<std::string, std::string>, StaticMethod> methods_;
  std::string filesDir_;  // empty: not yet resolved
  std::string appVersion_ = kDefaultAppVersion;
  std::string storedRegistrationId_;
  std::vector<LocalNotification> localNotifications_;
  int appStoreOpenCount_ = 0;
  std::vector<std::string> openedUrls_;
  std::vector<std::string> conversionReports_;
  std::vector<std::pair<int, std::string>> ltvReports_;
};

}  // namespace engine
