/*
 * Reads an animation description from JSON: frame rate, stage size and named movies with their
 * frame calls and events. load() finds the file and hands its text to parse(), which checks each
 * part before storing it. The first error ends the reading with null and a message, so a caller
 * never gets half-read data. On success the error text is left as it was.
 */
#include "Anim/AnimationData.h"

#include "Base/RapidJson.h"
#include "Files/FileUtils.h"

namespace engine {

namespace {

bool readPositive(const rapidjson::Value& value, float max, float& out) {
  if (!value.IsNumber()) return false;
  const double v = value.GetDouble();
  // Written as !(v > 0) so that NaN fails too; max itself is allowed.
  if (!(v > 0) || v > max) return false;
  out = static_cast<float>(v);
  return true;
}

// Frames count from 1: in a movie of 30, frames 1 and 30 pass while 0 and 31 fail. A number
// written as 12.0 is refused, as RapidJSON does not hold it as an integer.
bool readFrame(const rapidjson::Value& entry, int frames, int& out) {
  if (!entry.HasMember("frame") || !entry["frame"].IsInt()) return false;
  out = entry["frame"].GetInt();
  return out >= 1 && out <= frames;
}

bool readMovie(const rapidjson::Value& value, AnimationData::Movie& movie, std::string& error) {
  if (!value.IsObject() || !value.HasMember("frames") || !value["frames"].IsInt()) {
    error = "a movie needs an integer \"frames\"";
    return false;
  }
  // Must come before the calls and events, whose frames are checked against this count.
  movie.frames = value["frames"].GetInt();
  if (movie.frames < 1 || movie.frames > AnimationData::MAX_FRAMES) {
    error = "frame count out of range";
    return false;
  }
  if (value.HasMember("calls")) {
    if (!value["calls"].IsArray()) {
      error = "\"calls\" is not an array";
      return false;
    }
    for (const auto& entry : value["calls"].GetArray()) {
      AnimationData::FrameCall call;
      // The order of the tests matters: RapidJSON allows member lookup only on an object and
      // reading only a member that exists.
      if (!entry.IsObject() || !readFrame(entry, movie.frames, call.frame) || !entry.HasMember("function") ||
          !entry["function"].IsString() || entry["function"].GetStringLength() == 0) {
        error = "a call needs a frame of the movie and a function name";
        return false;
      }
      call.function = entry["function"].GetString();
      // Entries keep the order of the file; they are not sorted by frame.
      movie.calls.push_back(std::move(call));
    }
  }
  if (value.HasMember("events")) {
    if (!value["events"].IsArray()) {
      error = "\"events\" is not an array";
      return false;
    }
    for (const auto& entry : value["events"].GetArray()) {
      AnimationData::FrameEvent event;
      // Unlike a function name, an event name may be empty.
      if (!entry.IsObject() || !readFrame(entry, movie.frames, event.frame) || !entry.HasMember("event") ||
          !entry["event"].IsString()) {
        error = "an event needs a frame of the movie and a name";
        return false;
      }
      event.event = entry["event"].GetString();
      movie.events.push_back(std::move(event));
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<AnimationData> AnimationData::load(const std::string& filename, std::string& error) {
  FileUtils* files = FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(filename);
  if (path.empty()) {
    error = "file not found";
    return nullptr;
  }
  return parse(files->getStringFromFile(path), error);
}

std::unique_ptr<AnimationData> AnimationData::parse(const std::string& text, std::string& error) {
  rapidjson::Document doc;
  doc.Parse(text.c_str(), text.size());
  // A blank text also ends here, as RapidJSON counts an empty document as a parse error.
  if (doc.HasParseError()) {
    error = std::string(rapidjson::GetParseError_En(doc.GetParseError())) + " at offset " +
            std::to_string(doc.GetErrorOffset());
    return nullptr;
  }
  if (!doc.IsObject()) {
    error = "not an animation object";
    return nullptr;
  }
  auto data = std::make_unique<AnimationData>();
  // The rate is optional: when absent, the member keeps its initial value.
  if (doc.HasMember("frameRate") && !readPositive(doc["frameRate"], MAX_FRAME_RATE, data->frameRate_)) {
    error = "frame rate out of range";
    return nullptr;
  }
  if (!doc.HasMember("stage") || !doc["stage"].IsArray() || doc["stage"].Size() != 2 ||
      !readPositive(doc["stage"][0], 100000, data->stageWidth_) ||
      !readPositive(doc["stage"][1], 100000, data->stageHeight_)) {
    error = "\"stage\" must be [width, height], both above 0";
    return nullptr;
  }
  if (doc.HasMember("instanceNameGlobal")) {
    if (!doc["instanceNameGlobal"].IsString()) {
      error = "\"instanceNameGlobal\" is not a text";
      return nullptr;
    }
    data->instanceNameGlobal_ = doc["instanceNameGlobal"].GetString();
  }
  if (!doc.HasMember("movies") || !doc["movies"].IsObject() || doc["movies"].MemberCount() == 0) {
    error = "no movies";
    return nullptr;
  }
  for (const auto& member : doc["movies"].GetObject()) {
    Movie movie;
    if (!readMovie(member.value, movie, error)) {
      // Puts the movie's name in front, as in "movie walk: frame count out of range".
      error = std::string("movie ") + member.name.GetString() + ": " + error;
      return nullptr;
    }
    // If a name occurs twice, the later movie replaces the earlier one.
    data->movies_[member.name.GetString()] = std::move(movie);
  }
  return data;
}

// The pointer leads into this object's own map, so it must not be used after the AnimationData is
// gone.
const AnimationData::Movie* AnimationData::getMovie(const std::string& name) const {
  auto it = movies_.find(name);
  return it == movies_.end() ? nullptr : &it->second;
}

}  // namespace engine
