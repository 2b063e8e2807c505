/*
 * Plays looping music in two slots that swap roles at each track change, and keeps the ids of
 * running effects. playBgm only sets up the fades; the scheduled update moves the volumes and
 * frees a slot once it is silent. A slot's volume is its fade level from 0 to 1, and the engine
 * gets that level times the music volume. Engine callbacks reach the manager through s_instance,
 * so they do nothing once it is gone.
 */
#include "Core/SoundManager.h"

#include <algorithm>
#include <new>

#include "Audio/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/Scheduler.h"

using engine::AudioEngine;

namespace {
SoundManager* s_instance = nullptr;
}

SoundManager* SoundManager::getInstance() {
  if (!s_instance) {
    s_instance = new (std::nothrow) SoundManager();
    // Without a director nothing could drive the fades, so the instance is dropped and the next
    // call tries again.
    if (s_instance && !s_instance->init()) {
      delete s_instance;
      s_instance = nullptr;
    }
  }
  return s_instance;
}

void SoundManager::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

SoundManager::~SoundManager() {
  if (auto* director = engine::Director::getInstance()) {
    // The scheduled function holds this pointer, so it has to go before the object does.
    director->getScheduler()->unschedule(UPDATE_KEY, this);
  }
}

bool SoundManager::init() {
  auto* director = engine::Director::getInstance();
  if (!director) return false;
  director->getScheduler()->schedule([this](float dt) { update(dt); }, this, UPDATE_INTERVAL, engine::REPEAT_FOREVER,
                                     0.0f, false, UPDATE_KEY);
  return true;
}

std::string SoundManager::getBgmPath(const std::string& cue) { return "sounds/bgm/" + cue + ".mp3"; }

std::string SoundManager::getSePath(const std::string& cue) { return "sounds/se/" + cue + ".mp3"; }

void SoundManager::stopSlot(BgmSlot& slot) {
  AudioEngine::stop(slot.audioId);
  AudioEngine::uncache(getBgmPath(slot.cue));
  slot.audioId = -1;
  slot.cue.clear();
}

void SoundManager::playBgm(const std::string& cue, float fadeSeconds) {
  if (bgmVolume_ <= 0.0f) return;
  BgmSlot& outgoing = slots_[activeSlot_];
  if (outgoing.audioId >= 0) {
    if (outgoing.cue == cue) return;
    // Starts from the level reached so far: a track only half faded in, at 0.5, falls to 0 over
    // the whole fade time.
    outgoing.fadeStart = outgoing.volume;
    outgoing.fadeTarget = 0.0f;
    outgoing.fadeDuration = fadeSeconds;
  }
  activeSlot_ = 1 - activeSlot_;
  BgmSlot& incoming = slots_[activeSlot_];
  // Still fading out from an earlier change: it gives way at once.
  if (incoming.audioId >= 0) stopSlot(incoming);
  // Starts silent; update raises it from here.
  incoming.audioId = AudioEngine::play2d(getBgmPath(cue), true, 0.0f);
  incoming.cue = cue;
  incoming.volume = 0.0f;
  incoming.fadeStart = 0.0f;
  incoming.fadeTarget = 1.0f;
  incoming.fadeDuration = fadeSeconds;
  registerBgmFinish(activeSlot_);
}

void SoundManager::registerBgmFinish(int slotIndex) {
  const int id = slots_[slotIndex].audioId;
  if (id < 0) return;
  AudioEngine::setFinishCallback(id, [](int finishedId, const std::string&) {
    if (s_instance) s_instance->onBgmFinished(finishedId);
  });
}

void SoundManager::onBgmFinished(int id) {
  BgmSlot& active = slots_[activeSlot_];
  // Finishes of a track fading out or of an old id mean nothing.
  if (active.audioId < 0 || active.audioId != id) return;
  // The slot keeps its cue and fade level, so a fade under way carries on. The new play has a new
  // id and needs its own finish callback.
  active.audioId = AudioEngine::play2d(getBgmPath(active.cue), true, active.volume * bgmVolume_);
  registerBgmFinish(activeSlot_);
}

void SoundManager::stopBgm() {
  for (BgmSlot& slot : slots_) {
    if (slot.audioId >= 0) stopSlot(slot);
  }
}

bool SoundManager::isBgmPlaying() const { return slots_[activeSlot_].audioId >= 0; }

void SoundManager::setBgmVolume(float volume) {
  bgmVolume_ = volume;
  for (const BgmSlot& slot : slots_) {
    // A slot at fade level 0.5 under a music volume of 0.5 plays at 0.25. At volume 0 the tracks
    // keep running silently, while playBgm refuses new ones.
    if (slot.audioId >= 0) AudioEngine::setVolume(slot.audioId, slot.volume * bgmVolume_);
  }
}

void SoundManager::update(float dt) {
  for (BgmSlot& slot : slots_) {
    if (slot.audioId < 0 || slot.volume == slot.fadeTarget) continue;
    if (slot.fadeDuration > 0.0f) {
      if (slot.fadeStart == slot.fadeTarget) {
        slot.volume = slot.fadeTarget;
      } else {
        const float d = slot.fadeTarget - slot.fadeStart;
        // The step is the whole distance times the share of the duration that has passed: a fade
        // from 0 to 1 over 2 s gains 1/60 per 1/30 s tick.
        float next = slot.volume + dt * d / slot.fadeDuration;
        // Stops an overshoot in either direction. Landing exactly on the target is also what lets
        // the test at the top of the loop skip a finished slot.
        if ((d > 0 && next > slot.fadeTarget) || (d < 0 && next < slot.fadeTarget)) next = slot.fadeTarget;
        slot.volume = next;
      }
    } else {
      // With no duration the change is complete at the first update.
      slot.volume = slot.fadeTarget;
    }
    if (slot.volume <= 0.0f) {
      stopSlot(slot);
      slot.volume = slot.fadeStart = slot.fadeTarget = slot.fadeDuration = 0.0f;
    } else {
      AudioEngine::setVolume(slot.audioId, slot.volume * bgmVolume_);
    }
  }
}

int SoundManager::playSe(const std::string& cue) {
  if (seVolume_ <= 0.0f) return -1;
  const int id = AudioEngine::play2d(getSePath(cue), false, seVolume_);
  seIds_.push_back(id);
  AudioEngine::setFinishCallback(id, [](int finishedId, const std::string&) {
    if (!s_instance) return;
    auto& ids = s_instance->seIds_;
    auto it = std::find(ids.begin(), ids.end(), finishedId);
    if (it != ids.end()) ids.erase(it);
  });
  return id;
}

void SoundManager::stopSe(int id) {
  auto it = std::find(seIds_.begin(), seIds_.end(), id);
  // An effect that has already finished has left the list, so stopping it late does nothing.
  if (it == seIds_.end()) return;
  AudioEngine::stop(id);
  seIds_.erase(it);
}

void SoundManager::stopSeAll() {
  for (int id : seIds_) AudioEngine::stop(id);
  seIds_.clear();
}

void SoundManager::setSeVolume(float volume) {
  seVolume_ = volume;
  for (int id : seIds_) AudioEngine::setVolume(id, seVolume_);
}

void SoundManager::pauseAll() { AudioEngine::pauseAll(); }

void SoundManager::resumeAll() { AudioEngine::resumeAll(); }
