/*
 * Answers the game's Java static calls on Linux with functions kept in a map under name and JNI
 * signature. The constructor fills the map; a caller looks a method up, then calls it with a list
 * of variant arguments. Methods that would show, open or report something on a device only record
 * the call in the singleton, where accessors read it back. Text helpers for paths, dates and
 * clipping come first, since the installed methods rely on them. A missing or wrongly typed
 * argument reads as null or 0 and does not throw.
 */
#include "Native/JavaActivity.h"

#include <pwd.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "Base/RapidJson.h"
#include "Native/TextCipher.h"

namespace engine {

namespace {

// The pointer leads into args, so it is good only as long as they are.
const std::string* stringArg(const JavaArgs& args, size_t i) {
  return i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
}

int intArg(const JavaArgs& args, size_t i) {
  const int* v = i < args.size() ? std::get_if<int>(&args[i]) : nullptr;
  return v ? *v : 0;
}

// "" and "/" are refused; trailing slashes go.
std::string usableDir(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path.empty() || path == "/") return "";
  std::error_code ec;
  std::filesystem::path abs = std::filesystem::absolute(path, ec);
  if (ec) return "";
  // Works on the text alone, so the directory need not exist. Dot segments can collapse to the
  // root here, as "/data/.." becomes "/", which is why the root is tested again below.
  std::string s = abs.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s == "/" ? "" : s;
}

// Tries the sources in order; a candidate that usableDir refuses falls through to the next.
std::string defaultFilesDir() {
  if (const char* env = std::getenv("TARVO_FILES_DIR")) {
    std::string d = usableDir(env);
    if (!d.empty()) return d;
  }
  // A relative value is ignored, as the XDG convention asks.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    std::string d = usableDir(std::string(xdg) + "/tarvo");
    if (!d.empty()) return d;
  }
  std::string home;
  if (const char* h = std::getenv("HOME"); h && *h) {
    home = h;
  } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
    home = pw->pw_dir;
  }
  if (!home.empty()) {
    std::string d = usableDir(home + "/.local/share/tarvo");
    if (!d.empty()) return d;
  }
  // Last resort when no home is known; the user id keeps users of one machine apart.
  return usableDir("/tmp/tarvo-" + std::to_string(getuid()));
}

// Server date-time "YYYY-MM-DD HH:MM:SS" (UTC; '/' or 'T' accepted as separators) to the local
// time as 14 digits; "" when the text is not a date.
std::string utcToLocalDigits(const std::string& utc) {
  int f[6] = {0, 0, 0, 0, 0, 0};
  int count = 0;
  size_t i = 0;
  while (i < utc.size() && count < 6) {
    if (utc[i] >= '0' && utc[i] <= '9') {
      long v = 0;
      size_t digits = 0;
      // Five digits at most keep the value well inside int; a longer run is refused just below.
      while (i < utc.size() && utc[i] >= '0' && utc[i] <= '9' && digits < 5) {
        v = v * 10 + (utc[i] - '0');
        ++i;
        ++digits;
      }
      if (i < utc.size() && utc[i] >= '0' && utc[i] <= '9') return "";
      f[count++] = static_cast<int>(v);
    } else {
      ++i;
    }
  }
  // A date alone is enough: the time fields stay 0, which means midnight UTC.
  if (count < 3) return "";
  // Second 60 lets a leap second through; timegm carries it into the next minute.
  if (f[0] < 1900 || f[0] > 9999 || f[1] < 1 || f[1] > 12 || f[2] < 1 || f[2] > 31 || f[3] > 23 || f[4] > 59 ||
      f[5] > 60) {
    return "";
  }
  std::tm tm{};
  tm.tm_year = f[0] - 1900;
  tm.tm_mon = f[1] - 1;
  tm.tm_mday = f[2];
  tm.tm_hour = f[3];
  tm.tm_min = f[4];
  tm.tm_sec = f[5];
  // timegm reads the fields as UTC, where mktime would take them as local. On a host two hours
  // ahead, "2024-01-01 23:30:00" comes out as "20240102013000".
  const time_t t = timegm(&tm);
  std::tm local{};
  if (!localtime_r(&t, &local)) return "";
  char buf[32];
  // The length test also catches a year pushed to 10000 by the time zone, which would give 15
  // digits.
  if (std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &local) != 14) return "";
  return buf;
}

// Cuts after maxLength UTF-16 units, as a Java string counts; a surrogate pair is never split.
std::string clipUtf16(const std::string& text, int maxLength) {
  if (maxLength <= 0) return "";
  size_t pos = 0;
  int units = 0;
  while (pos < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    size_t len = 1;
    if (c >= 0xF0 && c < 0xF8) {
      len = 4;
    } else if (c >= 0xE0) {
      len = 3;
    } else if (c >= 0xC0) {
      len = 2;
    }
    if (len > 1) {
      // A sequence cut off by the end of the text counts byte by byte.
      if (pos + len > text.size()) len = 1;
      for (size_t k = 1; k < len; ++k) {
        if ((static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80) {
          len = 1;  // a stray byte counts as one unit of its own
          break;
        }
      }
    }
    // Four UTF-8 bytes encode a character that takes a surrogate pair in UTF-16. With maxLength 2,
    // "a" followed by an emoji would need 1 + 2 units, so only "a" is kept.
    const int need = len == 4 ? 2 : 1;
    if (units + need > maxLength) break;
    units += need;
    pos += len;
  }
  return text.substr(0, pos);
}

std::string deviceInfoJson() {
  std::string model = "Linux";
  std::string version = "unknown";
  utsname u{};
  // If uname fails, the fallback values above are reported.
  if (uname(&u) == 0) {
    model = std::string("Linux ") + u.machine;
    version = u.release;
  }
  rapidjson::StringBuffer sb;
  rapidjson::Writer<rapidjson::StringBuffer> w(sb);
  w.StartObject();
  w.Key("model");
  w.String(model.c_str());
  w.Key("version");
  w.String(version.c_str());
  w.EndObject();
  return sb.GetString();
}

}  // namespace

JavaActivity* JavaActivity::getInstance() {
  // Never deleted, so the pointer and the captured this in the installed methods stay valid until
  // the process ends.
  static JavaActivity* instance = new JavaActivity();
  return instance;
}

JavaActivity::JavaActivity() { installLinuxMethods(); }

const JavaActivity::StaticMethod* JavaActivity::findStaticMethod(const std::string& name,
                                                                 const std::string& signature) const {
  auto it = methods_.find({name, signature});
  // An entry holding an empty function counts as missing too. The pointer leads into the map:
  // replacing the method changes what it calls, removing it or restoring the defaults leaves it
  // dangling.
  return it == methods_.end() || !it->second ? nullptr : &it->second;
}

void JavaActivity::setStaticMethod(const std::string& name, const std::string& signature, StaticMethod method) {
  methods_[{name, signature}] = std::move(method);
}

void JavaActivity::removeStaticMethod(const std::string& name, const std::string& signature) {
  methods_.erase({name, signature});
}

void JavaActivity::restoreDefaults() {
  methods_.clear();
  installLinuxMethods();
  appVersion_ = kDefaultAppVersion;
  storedRegistrationId_.clear();
  localNotifications_.clear();
  appStoreOpenCount_ = 0;
  openedUrls_.clear();
  conversionReports_.clear();
  ltvReports_.clear();
}

bool JavaActivity::setFilesDir(const std::string& path) {
  std::string d = usableDir(path);
  if (d.empty()) return false;
  // Stored in absolute form, so a later change of working directory does not move it.
  filesDir_ = d;
  return true;
}

// The default is worked out anew on each call until a directory is set.
std::string JavaActivity::getFilesDir() const { return filesDir_.empty() ? defaultFilesDir() : filesDir_; }

// A Java void becomes monostate and a boolean an int of 0 or 1, since JavaValue has no type for
// either. Installing again overwrites entries of the same name and signature.
void JavaActivity::installLinuxMethods() {
  const char* kStringOfVoid = "()Ljava/lang/String;";
  const char* kStringOfString = "(Ljava/lang/String;)Ljava/lang/String;";
  const char* kStringOfTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

  setStaticMethod("getAppFilesDir", kStringOfVoid, [this](const JavaArgs&) -> JavaValue {
    // Like the device, the directory exists once it has been asked for.
    const std::string dir = getFilesDir();
    // The error code keeps create_directories from throwing; the path is returned whether or not
    // it succeeded.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
  });
  setStaticMethod("md5", kStringOfString, [](const JavaArgs& a) -> JavaValue {
    const std::string* s = stringArg(a, 0);
    return TextCipher::md5Hex(s ? *s : "");
  });
  setStaticMethod("encrypt", kStringOfTwoStrings, [](const JavaArgs& a) -> JavaValue {
    const std::string* text = stringArg(a, 0);
    const std::string* password = stringArg(a, 1);
    if (!text || !password) return std::string();
    return TextCipher::encrypt(*text, *password);
  });
  setStaticMethod("decrypt", kStringOfTwoStrings, [](const JavaArgs& a) -> JavaValue {
    const std::string* text = stringArg(a, 0);
    const std::string* password = stringArg(a, 1);
    if (!text || !password) return std::string();
    // The success flag is not asked for, so a failed decryption and an encrypted empty text both
    // give "".
    return TextCipher::decrypt(*text, *password);
  });
  setStaticMethod("prepareCipher", "(Ljava/lang/String;Ljava/lang/String;)V", [](const JavaArgs& a) -> JavaValue {
    const std::string* text = stringArg(a, 0);
    const std::string* password = stringArg(a, 1);
    // Starts the slow key derivation on another thread for a later decrypt of this text; an empty
    // text prepares the password's next encrypt instead.
    if (text && password) TextCipher::prepare(*text, *password);
    return std::monostate();
  });
  setStaticMethod("utcStrToLocalTime", kStringOfString, [](const JavaArgs& a) -> JavaValue {
    const std::string* s = stringArg(a, 0);
    return s ? utcToLocalDigits(*s) : std::string();
  });
  setStaticMethod("getAppVersion", kStringOfVoid, [this](const JavaArgs&) -> JavaValue { return appVersion_; });
  setStaticMethod("openAppStore", "()V", [this](const JavaArgs&) -> JavaValue {
    ++appStoreOpenCount_;
    return std::monostate();
  });
  setStaticMethod("openURL", "(Ljava/lang/String;)Z", [this](const JavaArgs& a) -> JavaValue {
    const std::string* url = stringArg(a, 0);
    if (!url || url->empty()) return 0;
    openedUrls_.push_back(*url);
    return 1;
  });
  setStaticMethod("sendConversion", "(Ljava/lang/String;)V", [this](const JavaArgs& a) -> JavaValue {
    const std::string* parameter = stringArg(a, 0);
    // A call without its parameter is still recorded, as "".
    conversionReports_.push_back(parameter ? *parameter : std::string());
    return std::monostate();
  });
  setStaticMethod("sendLtv", "(ILjava/lang/String;)V", [this](const JavaArgs& a) -> JavaValue {
    const std::string* user = stringArg(a, 1);
    ltvReports_.emplace_back(intArg(a, 0), user ? *user : std::string());
    return std::monostate();
  });
  setStaticMethod("getFreeStorageSize", "()D", [this](const JavaArgs&) -> JavaValue {
    // The files directory may not exist yet; its nearest existing parent is on the same volume.
    std::filesystem::path dir = getFilesDir();
    std::error_code ec;
    // With "/home/u/.local/share/tarvo" missing, the search moves up to "/home/u/.local/share" and
    // so on. The root is its own parent, which ends the loop.
    while (!std::filesystem::exists(dir, ec) && dir.has_parent_path() && dir != dir.parent_path()) {
      dir = dir.parent_path();
    }
    struct statvfs st {};
    if (statvfs(dir.c_str(), &st) != 0) return 0.0;
    // Counts the blocks open to ordinary users, not those reserved for root: 1000 blocks of 4096
    // bytes give 4096000. Converting before multiplying avoids integer overflow.
    return static_cast<double>(st.f_bavail) * static_cast<double>(st.f_frsize);
  });
  setStaticMethod("clipStringWithLength", "(Ljava/lang/String;I)Ljava/lang/String;",
                  [](const JavaArgs& a) -> JavaValue {
                    const std::string* s = stringArg(a, 0);
                    // A missing length reads as 0 and so gives "".
                    return s ? clipUtf16(*s, intArg(a, 1)) : std::string();
                  });
  setStaticMethod("getDeviceInfo", kStringOfVoid, [](const JavaArgs&) -> JavaValue { return deviceInfoJson(); });
  setStaticMethod("callGetStoredRegistrationId", kStringOfVoid,
                  [this](const JavaArgs&) -> JavaValue { return storedRegistrationId_; });
  setStaticMethod("Native_LocalNotificationSet", "(Ljava/lang/String;II)V", [this](const JavaArgs& a) -> JavaValue {
    const std::string* text = stringArg(a, 0);
    // The two ints are the seconds and then the id, in the order of the struct's fields.
    localNotifications_.push_back({text ? *text : std::string(), intArg(a, 1), intArg(a, 2)});
    return std::monostate();
  });
}

}  // namespace engine
