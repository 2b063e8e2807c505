/*
 * Reads a player script line by line into steps. load() fetches the text, parse() handles
 * comments, blocks and time-outs, and parseStep() turns any other line into one step. Names are
 * not checked against the game here: a misspelt scene or node shows up when the script is played.
 * Parsing stops at the first bad line, with its number in the message.
 */
#include "Host/PlayerScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The carriage return is included because getline leaves it on lines that end in CR LF.
std::string trim(const std::string& s) {
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

// The first word and the rest, trimmed.
std::pair<std::string, std::string> split(const std::string& s) {
  // Expects trimmed input; a leading space would make the first word empty.
  const auto space = s.find_first_of(" \t");
  if (space == std::string::npos) return {s, ""};
  return {s.substr(0, space), trim(s.substr(space))};
}

bool isSingleWord(const std::string& s) { return !s.empty() && s.find_first_of(" \t") == std::string::npos; }

// Accepts 0 to 3600 with an optional "s": "1.5s" gives 1.5, while "s", "5x" and "5ss" are refused.
// `out` is left alone on failure.
bool parseSeconds(const std::string& text, float& out) {
  std::string number = text;
  if (!number.empty() && number.back() == 's') number.pop_back();
  if (number.empty()) return false;
  // strtod sets errno on a range error but does not clear it on success, so an old value would
  // look like a failure.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(number.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(v) || v < 0 || v > 3600) return false;
  out = static_cast<float>(v);
  return true;
}

// The longer forms "tap every" and "tap if" are tested before plain "tap", which would otherwise
// take their second word as part of its path. A new form that shares a first word has to go ahead
// of the general one too.
bool parseStep(const std::string& line, PlayerScript::Step& step, std::string& error) {
  using Kind = PlayerScript::Step::Kind;
  const auto [word, rest] = split(line);
  if (word == "wait") {
    const auto [what, name] = split(rest);
    if (what == "scene" || what == "window") {
      if (!isSingleWord(name)) {
        error = "wait " + what + " needs one name";
        return false;
      }
      step.kind = what == "scene" ? Kind::WAIT_SCENE : Kind::WAIT_WINDOW;
      step.name = name;
      return true;
    }
    // A number must stand alone: "wait 2" passes, "wait 2 3" has a rest and ends in the error
    // below.
    if (name.empty() && parseSeconds(what, step.seconds)) {
      step.kind = Kind::WAIT_SECONDS;
      return true;
    }
    error = "wait needs \"scene NAME\", \"window NAME\" or seconds up to 3600";
    return false;
  }
  if (word == "tap" && split(rest).first == "every") {
    const std::string name = split(rest).second;
    // A slash is refused since this name is compared with single node names, not followed as a
    // path.
    if (!isSingleWord(name) || name.find('/') != std::string::npos) {
      error = "tap every needs one node name";
      return false;
    }
    step.kind = Kind::TAP_EVERY;
    step.name = name;
    return true;
  }
  if (word == "tap" && split(rest).first == "if") {
    const auto [shown, path] = split(split(rest).second);
    if (shown != "shown" || !isSingleWord(path)) {
      error = "tap if shown needs one node path";
      return false;
    }
    step.kind = Kind::TAP_IF_SHOWN;
    step.name = path;
    return true;
  }
  if (word == "checkpoint") {
    if (!rest.empty()) {
      error = "checkpoint takes nothing";
      return false;
    }
    step.kind = Kind::CHECKPOINT;
    return true;
  }
  if (word == "tap") {
    if (!rest.empty() && !isSingleWord(rest)) {
      error = "tap takes one node path";
      return false;
    }
    step.kind = Kind::TAP;
    // May be empty: the player then taps the middle of the visible area.
    step.name = rest;
    return true;
  }
  if (word == "keep") {
    const auto [tapping, path] = split(rest);
    if (tapping != "tapping" || !isSingleWord(path)) {
      error = "keep tapping needs one node path";
      return false;
    }
    step.kind = Kind::KEEP_TAPPING;
    step.name = path;
    return true;
  }
  if (word == "type") {
    // The path ends at the first blank; the text is the rest of the line, inner spaces kept.
    const auto [path, text] = split(rest);
    if (path.empty() || text.empty()) {
      error = "type needs a node path and a text";
      return false;
    }
    step.kind = Kind::TYPE;
    step.name = path;
    step.text = text;
    return true;
  }
  if (word == "drag") {
    std::istringstream args(rest);
    std::string path, extra;
    float dx = 0, dy = 0;
    {
      std::istringstream words(rest);
      std::string from, to, target;
      // The form with "to" is tried first, on its own stream. For "drag List 0 -300" the second
      // word is "0", so the test fails and args reads the same words again as a path and two
      // distances.
      if (words >> from >> to >> target && to == "to" && !(words >> extra)) {
        step.kind = Kind::DRAG_TO;
        step.name = from;
        step.text = target;
        return true;
      }
    }
    if (!(args >> path >> dx >> dy) || (args >> extra) || std::abs(dx) > 2000 || std::abs(dy) > 2000) {
      error = "drag needs a node path and two distances up to 2000, or a node path, \"to\" and another";
      return false;
    }
    step.kind = Kind::DRAG;
    step.name = path;
    step.dx = dx;
    step.dy = dy;
    return true;
  }
  if (word == "picture") {
    if (!isSingleWord(rest)) {
      error = "picture needs one name";
      return false;
    }
    step.kind = Kind::PICTURE;
    step.name = rest;
    return true;
  }
  error = "unknown step \"" + word + "\"";
  return false;
}

}  // namespace

bool PlayerScript::parse(const std::string& text, PlayerScript& out, std::string& error) {
  // Drops what `out` held. After a failure it keeps the steps read before the bad line.
  out = PlayerScript();
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  Block* block = nullptr;
  float timeout = DEFAULT_TIMEOUT_SECONDS;
  auto fail = [&](const std::string& message) {
    error = "line " + std::to_string(number) + ": " + message;
    return false;
  };
  while (std::getline(in, raw)) {
    ++number;
    // A "#" cuts the line wherever it stands, so the text of a "type" step cannot contain one.
    const auto hash = raw.find('#');
    const std::string line = trim(hash == std::string::npos ? raw : raw.substr(0, hash));
    if (line.empty()) continue;
    const auto [word, rest] = split(line);
    if (word == "on") {
      if (block) return fail("\"on\" inside an \"on\" block (close it with \"end\")");
      const auto [what, name] = split(rest);
      if ((what != "scene" && what != "window" && what != "shown") || !isSingleWord(name))
        return fail("on needs \"scene NAME\", \"window NAME\" or \"shown PATH\"");
      out.blocks_.push_back(Block{what == "window", what == "shown", name, {}, number});
      // The pointer stays valid because no block is added while one is open: a nested "on" is
      // refused above.
      block = &out.blocks_.back();
      continue;
    }
    // "end" followed by more words is not taken as the end of a block; it falls through to
    // parseStep and is refused there.
    if (word == "end" && rest.empty()) {
      if (!block) return fail("\"end\" without \"on\"");
      block = nullptr;
      continue;
    }
    if (word == "timeout") {
      // Holds for the steps below it in the file, inside blocks or out. One set within a block
      // stays in force after its "end".
      if (!parseSeconds(rest, timeout) || timeout <= 0) return fail("timeout needs seconds from 0 to 3600");
      continue;
    }
    Step step;
    step.line = number;
    step.timeout = timeout;
    step.source = line;
    std::string message;
    if (!parseStep(line, step, message)) return fail(message);
    (block ? block->steps : out.steps_).push_back(step);
  }
  if (block) {
    // Names the line of the open "on", as the counter now stands at the last line of the text.
    error = "line " + std::to_string(block->line) + ": \"on\" block without \"end\"";
    return false;
  }
  return true;
}

bool PlayerScript::load(const std::string& path, PlayerScript& out, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the script " + path;
    return false;
  }
  std::ostringstream text;
  // An empty file leaves text empty, which parses as a script without steps.
  text << file.rdbuf();
  if (!parse(text.str(), out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace engine
