#include "Host/HostOptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "Base/Settings.h"
#include "Native/JavaActivity.h"

namespace engine {

const char* const HostOptions::DEFAULT_UNTIL = "";
const char* const HostOptions::DEFAULT_SCRIPT = "scripts/default_player.txt";
const char* const HostOptions::DEBUG_MENU_SCRIPT = "scripts/debug_menu_player.txt";

namespace {

bool isHttpUrl(const std::string& url) {
  for (const char* scheme : {"http://", "https://"}) {
    const std::string s(scheme);
    if (url.compare(0, s.size(), s) == 0 && url.size() > s.size() && url[s.size()] != '/') return true;
  }
  return false;
}

bool parsePositive(const std::string& text, long max, long& out) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v <= 0 || v > max) return false;
  out = v;
  return true;
}

std::string withSlash(const std::string& url) { return url.back() == '/' ? url : url + "/"; }

// Removes one of the app's own directories below the files directory, never anything else.
bool removeOwnDir(const std::string& filesDir, const char* name, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path base(filesDir);
  if (filesDir.empty() || !base.is_absolute() || base.lexically_normal() == base.root_path()) {
    error = "no usable files directory to empty";
    return false;
  }
  std::error_code ec;
  const fs::path dir = base / name;
  if (fs::is_symlink(dir, ec)) {
    error = dir.string() + " is a symbolic link; not removed";
    return false;
  }
  fs::remove_all(dir, ec);
  if (ec) {
    error = "cannot remove " + dir.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace

bool HostOptions::parse(const std::vector<std::string>& args, HostOptions& out, std::string& error) {
  out = HostOptions();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = arg + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--fresh") {
      out.fresh = true;
    } else if (arg == "--debug-menu") {
      out.debugMenu = true;
    } else if (arg == "--server" || arg == "--data") {
      if (!value(v)) return false;
      if (!isHttpUrl(v)) {
        error = arg + " needs an http:// or https:// URL, got \"" + v + "\"";
        return false;
      }
      (arg == "--server" ? out.server : out.data) = withSlash(v);
    } else if (arg == "--until") {
      if (!value(out.until)) return false;
    } else if (arg == "--script") {
      if (!value(out.script)) return false;
    } else if (arg == "--pictures") {
      if (!value(out.pictures)) return false;
    } else if (arg == "--frames" || arg == "--width" || arg == "--height") {
      if (!value(v)) return false;
      long n = 0;
      if (!parsePositive(v, arg == "--frames" ? 100000000L : 8192L, n)) {
        error = arg + " needs a positive whole number, got \"" + v + "\"";
        return false;
      }
      if (arg == "--frames") out.frames = static_cast<int>(n);
      if (arg == "--width") out.width = static_cast<float>(n);
      if (arg == "--height") out.height = static_cast<float>(n);
    } else {
      error = "unknown option \"" + arg + "\"";
      return false;
    }
  }
  return true;
}

std::string HostOptions::usage() {
  return "usage: tarvo [--server URL] [--data URL] [--fresh] [--until SCENE] [--frames N] [--script FILE]\n"
         "             [--pictures DIR] [--width W --height H] [--debug-menu]\n"
         "  --server URL   API server (default: the setting api_end_point)\n"
         "  --data URL     data server, unless the server's url/get answer names one\n"
         "  --fresh        start from empty kept and cached data\n"
         "  --until SCENE  stop on the first visit to this scene: as it is entered, or, when the script\n"
         "                 waits for it, once its steps there are done (default: the script's end)\n"
         "  --frames N     give up after N frames (default 36000)\n"
         "  --script FILE  the player's steps (default Resources/scripts/default_player.txt)\n"
         "  --pictures DIR save a PNG of each scene, each window opening, each picture step and the end\n"
         "  --width W      the screen's width in pixels (default 640)\n"
         "  --height H     the screen's height in pixels (default 1136)\n"
         "  --debug-menu   open the developer debug menu over the first home (default script\n"
         "                 Resources/scripts/debug_menu_player.txt, which walks its test scenes)\n";
}

bool HostOptions::validate(const std::vector<std::string>& knownScenes, std::string& error) const {
  if (!until.empty() && !knownScenes.empty() && std::find(knownScenes.begin(), knownScenes.end(), until) == knownScenes.end()) {
    std::string names;
    for (const auto& name : knownScenes) names += (names.empty() ? "" : ", ") + name;
    error = "--until: no scene \"" + until + "\" (known scenes: " + names + ")";
    return false;
  }
  if (!pictures.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(pictures, ec);
    if (ec || !std::filesystem::is_directory(pictures, ec)) {
      error = "--pictures: cannot make the directory " + pictures + (ec ? ": " + ec.message() : "");
      return false;
    }
  }
  return true;
}

bool HostOptions::apply(std::string& error) const {
  Settings* settings = Settings::getInstance();
  if (!server.empty()) settings->setString("api_end_point", server);
  if (!data.empty()) settings->setString("data_server_url", data);
  if (fresh) {
    const std::string dir = JavaActivity::getInstance()->getFilesDir();
    if (!removeOwnDir(dir, "KeepingData", error) || !removeOwnDir(dir, "Caches", error)) return false;
  }
  return true;
}

}  // namespace engine
