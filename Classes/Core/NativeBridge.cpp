/*
 * Wraps static Java methods of the Android activity as plain C++ calls. Methods are looked up by
 * name and JNI signature, and a returned variant is unpacked by type, so a missing method or an
 * answer of another type becomes a fallback value and not an error. Callers therefore cannot tell
 * such a failure from a genuine answer that equals the fallback.
 */
#include "Core/NativeBridge.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "Base/RapidJson.h"
#include "Native/JavaActivity.h"

namespace {

// JNI descriptors: the argument types stand in the brackets and the result type after them. They
// go into the lookup along with the name, so a change to a Java method's parameters has to be
// repeated here.
constexpr const char* kStringOfVoid = "()Ljava/lang/String;";
constexpr const char* kStringOfString = "(Ljava/lang/String;)Ljava/lang/String;";
constexpr const char* kStringOfTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

// Calls a static method returning a string; false when the method is missing or answers no string.
bool callString(const char* name, const char* signature, const engine::JavaArgs& args, std::string& out) {
  const auto* method = engine::JavaActivity::getInstance()->findStaticMethod(name, signature);
  if (!method) return false;
  engine::JavaValue v = (*method)(args);
  // get_if gives null when the variant holds another type. out is written only on success, so on
  // failure the caller's initial value stands.
  if (const std::string* s = std::get_if<std::string>(&v)) {
    out = *s;
    return true;
  }
  return false;
}

std::string callStringOr(const char* name, const char* signature, const engine::JavaArgs& args,
                         const std::string& fallback) {
  std::string out;
  return callString(name, signature, args, out) ? out : fallback;
}

void callVoid(const char* name, const char* signature, const engine::JavaArgs& args) {
  const auto* method = engine::JavaActivity::getInstance()->findStaticMethod(name, signature);
  if (method) (*method)(args);
}

std::string storagePath(const char* folder) {
  const std::string dir = callStringOr("getAppFilesDir", kStringOfVoid, {}, "");
  // Without a files directory the path would point at the file-system root.
  if (dir.empty() || dir == "/") return "";
  // The folder brings its own slashes at both ends: "/a/b" and "/Caches/" give "/a/b/Caches/", to
  // which a file name can be appended directly.
  std::string path = dir + folder;
  std::error_code ec;
  // The error_code overload reports a file-system failure through ec instead of throwing, so a
  // returned path does not prove that the directory exists.
  std::filesystem::create_directories(path, ec);
  return path;
}

}  // namespace

std::string NativeBridge::getKeepingStoragePath() { return storagePath("/KeepingData/"); }

std::string NativeBridge::getCacheStoragePath() { return storagePath("/Caches/"); }

std::string NativeBridge::md5(const std::string& text) {
  std::string digest;
  // An empty digest is turned away before the padding, which would otherwise make it 32 zeros that
  // look like a real result.
  if (!callString("md5", kStringOfString, {text}, digest) || digest.empty()) return "";
  // Some digests come without their leading zeros.
  if (digest.size() < 32) digest.insert(0, 32 - digest.size(), '0');
  return digest;
}

std::string NativeBridge::encrypt(const std::string& text, const std::string& password) {
  return callStringOr("encrypt", kStringOfTwoStrings, {text, password}, "");
}

std::string NativeBridge::decrypt(const std::string& text, const std::string& password) {
  return callStringOr("decrypt", kStringOfTwoStrings, {text, password}, "");
}

void NativeBridge::prepareCipher(const std::string& text, const std::string& password) {
  callVoid("prepareCipher", "(Ljava/lang/String;Ljava/lang/String;)V", {text, password});
}

void NativeBridge::utcStrToLocalTime(const std::string& date, int& year, int& month, int& day, int& hour, int& minute,
                                     int& second) {
  // Zeroed first and filled only after the checks below have passed, so the caller gets either all
  // six fields or six zeros. A month of 0 thus marks a failed conversion.
  year = month = day = hour = minute = second = 0;
  if (date.empty()) return;
  std::string local;
  if (!callString("utcStrToLocalTime", kStringOfString, {date}, local)) return;
  // A short or non-numeric answer would make the field reads run past the text.
  if (local.size() < 14) return;
  for (size_t i = 0; i < 14; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(local[i]))) return;
  }
  // The fields sit at fixed places: "20240131093005" gives 2024, 1, 31, 9, 30 and 5. Anything
  // after the 14th character is ignored, and the digits are not checked for being a real date.
  year = std::atoi(local.substr(0, 4).c_str());
  month = std::atoi(local.substr(4, 2).c_str());
  day = std::atoi(local.substr(6, 2).c_str());
  hour = std::atoi(local.substr(8, 2).c_str());
  minute = std::atoi(local.substr(10, 2).c_str());
  second = std::atoi(local.substr(12, 2).c_str());
}

std::string NativeBridge::getAppVersion() { return callStringOr("getAppVersion", kStringOfVoid, {}, ""); }

void NativeBridge::openAppStore() { callVoid("openAppStore", "()V", {}); }

double NativeBridge::getFreeStorageSize() {
  const auto* method = engine::JavaActivity::getInstance()->findStaticMethod("getFreeStorageSize", "()D");
  if (!method) return 0;
  engine::JavaValue v = (*method)({});
  // The D at the end of the signature promises a double; an answer of any other type counts as 0.
  const double* d = std::get_if<double>(&v);
  return d ? *d : 0;
}

std::string NativeBridge::clipStringWithLength(const std::string& text, unsigned int maxLength) {
  // The Java parameter is a signed int, so a larger limit is capped here and cannot arrive as a
  // negative number.
  const int length = maxLength > static_cast<unsigned int>(INT_MAX) ? INT_MAX : static_cast<int>(maxLength);
  // The fallback is the whole text, so after a failed call the result may be longer than
  // maxLength.
  return callStringOr("clipStringWithLength", "(Ljava/lang/String;I)Ljava/lang/String;", {text, length}, text);
}

void NativeBridge::getDeviceInfo(std::string& model, std::string& version) {
  // Set before the call, so each early return below, and each member that is absent or no string,
  // leaves "unknown" in place.
  model = "unknown";
  version = "unknown";
  std::string json;
  if (!callString("getDeviceInfo", kStringOfVoid, {}, json)) return;
  rapidjson::Document doc;
  doc.Parse(json.c_str(), json.size());
  if (doc.HasParseError() || !doc.IsObject()) return;
  auto m = doc.FindMember("model");
  // The two members are read independently, so one may be filled while the other stays "unknown".
  // Passing the length keeps text after an embedded zero character.
  if (m != doc.MemberEnd() && m->value.IsString()) model.assign(m->value.GetString(), m->value.GetStringLength());
  auto v = doc.FindMember("version");
  if (v != doc.MemberEnd() && v->value.IsString()) version.assign(v->value.GetString(), v->value.GetStringLength());
}

std::string NativeBridge::getStoredRegistrationId() {
  return callStringOr("callGetStoredRegistrationId", kStringOfVoid, {}, "");
}

void NativeBridge::setLocalNotification(const std::string& text, int seconds, int id) {
  // The two I's are seconds and id, in that order. Both are ints, so the signature would not
  // reveal a swap.
  callVoid("Native_LocalNotificationSet", "(Ljava/lang/String;II)V", {text, seconds, id});
}
