#include "Anim/AnimationNode.h"

#include <algorithm>
#include <new>

extern "C" {
#include <lua.h>
}

#include "Anim/AnimationData.h"
#include "Base/Log.h"
#include "Script/LuaEngine.h"

namespace engine {

const char* const AnimationNode::ROOT_MOVIE = "_root";
const char* const AnimationNode::DONE_EVENT = "done";

namespace {

// Keeps the node alive while its own calls and handlers run: any of them may take it off its parent.
class SelfGuard {
 public:
  explicit SelfGuard(Ref* ref) : ref_(ref) { ref_->retain(); }
  ~SelfGuard() { ref_->release(); }
  SelfGuard(const SelfGuard&) = delete;
  SelfGuard& operator=(const SelfGuard&) = delete;

 private:
  Ref* ref_;
};

}  // namespace

AnimationNode::AnimationNode() = default;
AnimationNode::~AnimationNode() = default;

AnimationNode* AnimationNode::create(const std::string& filename, LuaEngine* lua) {
  auto* node = new (std::nothrow) AnimationNode();
  if (node && node->initWithFile(filename, lua)) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool AnimationNode::initWithFile(const std::string& filename, LuaEngine* lua) {
  if (!Node::init()) return false;
  std::string error;
  data_ = AnimationData::load(filename, error);
  if (!data_) {
    log("AnimationNode: cannot load animation %s: %s", filename.c_str(), error.c_str());
    return false;
  }
  filename_ = filename;
  lua_ = lua;
  setContentSize(Size(data_->getStageWidth(), data_->getStageHeight()));
  if (lua_ && lua_->getLuaState() && !data_->getInstanceNameGlobal().empty()) {
    lua_State* L = lua_->getLuaState();
    lua_getglobal(L, data_->getInstanceNameGlobal().c_str());
    if (lua_type(L, -1) == LUA_TSTRING) {
      instanceName_ = lua_tostring(L, -1);
      hasInstanceName_ = true;
    } else {
      log("AnimationNode: %s: the script set no instance name", filename.c_str());
    }
    lua_pop(L, 1);
  }
  if (data_->getMovie(ROOT_MOVIE)) gotoAndPlayMovie(ROOT_MOVIE, 1);
  scheduleUpdate();
  return true;
}

void AnimationNode::addEventHandler(const std::string& event, EventHandler handler) {
  if (handler) handlers_[event].push_back(std::move(handler));
}

bool AnimationNode::gotoAndPlayMovie(const std::string& movie, int frame) {
  const AnimationData::Movie* data = data_->getMovie(movie);
  if (!data) {
    log("AnimationNode: %s has no movie %s", filename_.c_str(), movie.c_str());
    return false;
  }
  movie_ = movie;
  nextFrame_ = std::clamp(frame, 1, data->frames);
  playing_ = true;
  return true;
}

void AnimationNode::fitForHeight(float stageWidth, float stageHeight) {
  if (stageHeight <= 0) return;
  setScale(stageHeight / data_->getStageHeight());
}

void AnimationNode::update(float dt) {
  if (!playing_ || dt <= 0) return;
  SelfGuard guard(this);
  // All the script calls of one update spend one budget, however many there are.
  LuaEngine::BudgetScope budget(lua_);
  const float frameTime = 1.0f / data_->getFrameRate();
  pending_ += dt;
  // A small tolerance so that frame times summing to a frame in float still show it.
  int shown = 0;
  for (; playing_ && pending_ + 1e-5f >= frameTime && shown < MAX_FRAMES_PER_UPDATE; ++shown) {
    pending_ -= frameTime;
    showFrame(nextFrame_);
  }
  // A stopped movie keeps no time, and time beyond the bound is dropped rather than caught up later.
  if (!playing_ || shown == MAX_FRAMES_PER_UPDATE || pending_ < 0) pending_ = 0;
}

void AnimationNode::showFrame(int frame) {
  const std::string movieName = movie_;
  const AnimationData::Movie* movie = data_->getMovie(movieName);
  if (!movie) return;
  currentFrame_ = frame;
  const bool last = frame >= movie->frames;
  if (last) {
    playing_ = false;
  } else {
    nextFrame_ = frame + 1;
  }
  for (const auto& call : movie->calls) {
    if (call.frame != frame || !lua_) continue;
    if (hasInstanceName_) {
      lua_->executeGlobalFunction(call.function, instanceName_);
    } else {
      lua_->executeGlobalFunction(call.function);
    }
  }
  for (const auto& event : movie->events) {
    if (event.frame == frame) raise(event.event);
  }
  // Handlers may have started another movie meanwhile; then that one goes on instead.
  if (last && movie_ == movieName && !playing_) raise(DONE_EVENT);
}

void AnimationNode::raise(const std::string& event) {
  auto it = handlers_.find(event);
  if (it == handlers_.end()) return;
  // A copy: a handler may add handlers.
  const std::vector<EventHandler> handlers = it->second;
  for (const auto& handler : handlers) handler();
}

}  // namespace engine
