/*
 * Plays scripted telops by calling Lua globals on a shared engine, with the animation node as
 * their stage. A telop with a completion parks it in pending_ until the script calls
 * "finishTelop", which comes back through a static function and s_current to the live object.
 * While one is pending, further requests from startCutin retry on a timer instead of overlapping.
 * Skill banners and SP changes bypass this and go straight to the script. If the script or node
 * could not be loaded, completions run at once so the duel never stalls.
 */
#include "Duel/Element/EffectScreen.h"

extern "C" {
#include <lua.h>
}

#include "Anim/AnimationNode.h"
#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Files/FileUtils.h"
#include "Script/LuaEngine.h"

const char* const EffectScreen::LUA_FILE_PATH = "lwf/Effect/UI_match_telop.lua";
const char* const EffectScreen::LWF_FILE_PATH = "lwf/Effect/UI_match_telop.lwf";
const char* const EffectScreen::FINISH_TELOP_FUNCTION = "finishTelop";

namespace {

// The script's "finishTelop" reaches the one telop layer there is.
EffectScreen* s_current = nullptr;

engine::LuaEngine* luaEngine() { return engine::ScriptEngineManager::getInstance()->getScriptEngine(); }

}  // namespace

EffectScreen::EffectScreen() {
  s_current = this;
  load();
}

EffectScreen::~EffectScreen() {
  // A newer instance may already have taken over s_current, so only the object still registered
  // clears it.
  if (s_current == this) s_current = nullptr;
  // Waiting retries capture this, and the node can outlive this object while a parent holds it.
  if (node_) node_->stopAllActions();
}

int EffectScreen::luaFinishTelop(lua_State*) {
  if (s_current) s_current->finishCutinTextAnimation();
  return 0;
}

void EffectScreen::load() {
  if (!engine::FileUtils::getInstance()->isFileExist(LUA_FILE_PATH)) return;
  engine::LuaEngine* lua = luaEngine();
  if (!lua || !lua->getLuaState()) return;
  lua->executeScriptFile(LUA_FILE_PATH);
  lua->registerFunction(FINISH_TELOP_FUNCTION, &EffectScreen::luaFinishTelop);
  engine::AnimationNode* node = engine::AnimationNode::create(LWF_FILE_PATH, lua);
  if (!node) return;
  // The finished root movie is sent back to frame 1 and goes on playing, so the stage stays ready
  // for the next telop.
  node->addEventHandler(engine::AnimationNode::DONE_EVENT,
                        [node] { node->gotoAndPlayMovie(engine::AnimationNode::ROOT_MOVIE, 1); });
  node->fitForHeight(STAGE_WIDTH, STAGE_HEIGHT);
  node->setPosition(0, 0);
  node_.reset(node);
}

engine::Node* EffectScreen::getDisplayObject() { return node_.get(); }

void EffectScreen::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (node_ && node_->getParent()) node_->getParent()->reorderChild(node_.get(), zOrder);
}

void EffectScreen::startTurnCutin(int turn, FastDelegate0<void> done) { startCutin(done, "TURN", turn); }

void EffectScreen::startFinishDuelCutin(FinishDuelEvent::DuelResult result, FastDelegate0<void> done) {
  // Only result 1 shows WIN; every other value shows LOSE.
  startCutin(done, result == 1 ? "WIN" : "LOSE", -1);
}

// A retry re-enters here with the same arguments and waits again if another telop is still
// pending, so it can take several rounds of RETRY_DELAY.
void EffectScreen::startCutin(FastDelegate0<void> done, const char* telop, int value) {
  if (pending_) {
    // The retry rides on the node, so it goes with this layer.
    if (!node_) return;
    node_->runAction(engine::Sequence::create(engine::DelayTime::create(RETRY_DELAY),
                                              engine::CallFunc::create([this, done, telop, value] {
                                                startCutin(done, telop, value);
                                              })));
    return;
  }
  engine::LuaEngine* lua = luaEngine();
  if (!node_ || !lua || !lua->getLuaState()) {
    // Without the telop animation no "finishTelop" ever comes: the duel goes on at once.
    if (done) done();
    return;
  }
  // Set before the script is called, so a "finishTelop" raised during setTelop already finds it.
  // An empty done leaves nothing pending, and the next telop does not wait.
  pending_ = done;
  lua_State* L = lua->getLuaState();
  lua_getglobal(L, "setTelop");
  lua_pushstring(L, telop);
  lua_pushinteger(L, value);
  lua->protectedCall(2, "setTelop");
}

void EffectScreen::startSkillCutin(DuelSide side, float duration) {
  engine::LuaEngine* lua = luaEngine();
  if (!lua || !lua->getLuaState()) return;
  lua_State* L = lua->getLuaState();
  lua_getglobal(L, "setTelop");
  lua_pushstring(L, side == DUEL_SIDE_HOME ? "CUT_IN_HOME" : "CUT_IN_AWAY");
  // The script gets the duration as a whole number at 30 per second, fraction dropped: 1.5 s gives
  // 45, 0.05 s gives 1.
  lua_pushinteger(L, static_cast<int>(duration * 30));
  lua->protectedCall(2, "setTelop");
}

void EffectScreen::startChangeSp(DuelSide side, int before, int after) {
  engine::LuaEngine* lua = luaEngine();
  if (!lua || !lua->getLuaState()) return;
  lua_State* L = lua->getLuaState();
  lua_getglobal(L, "setSpEffect");
  lua_pushstring(L, side == DUEL_SIDE_HOME ? "HOME" : "AWAY");
  lua_pushinteger(L, before);
  lua_pushinteger(L, after);
  lua->protectedCall(3, "setSpEffect");
}

void EffectScreen::finishCutinTextAnimation() {
  if (!pending_) return;
  // pending_ is emptied before the call because done may start the next telop: that one would
  // otherwise be put off as still waiting, or be wiped by a later reset.
  FastDelegate0<void> done = pending_;
  pending_ = FastDelegate0<void>();
  done();
}
