#pragma once

#include <string>

// The game's way to the app's activity: each call finds the activity's static method by name and
// signature and, when the method is not there, answers the neutral value without an error.
class NativeBridge {
 public:
  // The app's files directory followed by "/KeepingData/" (kept data) or "/Caches/" (downloads);
  // the folder exists after the call. "" when the activity cannot tell the files directory.
  static std::string getKeepingStoragePath();
  static std::string getCacheStoragePath();

  // Hexadecimal MD5 of the text's UTF-8 bytes, always 32 digits (lower case).
  static std::string md5(const std::string& text);

  // decrypt(encrypt(t, p), p) == t; "" when the cipher is unavailable or the password is wrong.
  static std::string encrypt(const std::string& text, const std::string& password);
  static std::string decrypt(const std::string& text, const std::string& password);
  // Lets the cipher derive, off the main thread, the key that decrypt(text, password) (or, text "", the next
  // encrypt with the password) will need. Nothing where the cipher cannot.
  static void prepareCipher(const std::string& text, const std::string& password);

  // A server date-time text (UTC) in the device's local time; every field 0 for an empty text,
  // a missing conversion or an answer that is not 14 digits.
  static void utcStrToLocalTime(const std::string& date, int& year, int& month, int& day, int& hour, int& minute,
                                int& second);

  static std::string getAppVersion();
  static void openAppStore();
  static double getFreeStorageSize();

  // The text cut to at most maxLength characters as the activity counts them; unchanged when it cannot.
  static std::string clipStringWithLength(const std::string& text, unsigned int maxLength);

  // Device model and OS version; each "unknown" unless the activity's JSON answer gives it as a string.
  static void getDeviceInfo(std::string& model, std::string& version);

  // For the push manager: the registration id the activity stored ("" when none), and a local
  // notification shown after the given seconds under the id.
  static std::string getStoredRegistrationId();
  static void setLocalNotification(const std::string& text, int seconds, int id);
};
