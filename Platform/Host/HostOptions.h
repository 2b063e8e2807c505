#pragma once

#include <string>
#include <vector>

namespace engine {

// The desktop host's command line, parsed in one place.
class HostOptions {
 public:
  static const char* const DEFAULT_UNTIL;  // "": the run ends with the script's main steps
  static const char* const DEFAULT_SCRIPT;  // below the resource root
  static constexpr int DEFAULT_FRAMES = 36000;  // ten minutes of virtual time

  std::string server;  // API base URL; empty: the setting's
  std::string data;    // data server URL; empty: the setting's
  bool fresh = false;
  std::string until = DEFAULT_UNTIL;
  int frames = DEFAULT_FRAMES;
  std::string script;  // empty: the default player
  std::string pictures;  // directory for screen pictures; empty: none drawn
  float width = 640;
  float height = 1136;
  bool help = false;

  // Arguments after the program name. False with a one-line message on an unknown option, a missing
  // value or a value out of range; `out` is then unspecified.
  static bool parse(const std::vector<std::string>& args, HostOptions& out, std::string& error);
  static std::string usage();

  // What parsing alone cannot tell: the --until scene is one of `knownScenes` (when any are given) and
  // the --pictures directory exists or can be made (it is made). False with a one-line message.
  bool validate(const std::vector<std::string>& knownScenes, std::string& error) const;

  // Points the settings at the servers and, for --fresh, empties the app's kept and cached data.
  // False with a message when that cannot be done.
  bool apply(std::string& error) const;
};

}  // namespace engine
