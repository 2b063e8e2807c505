#pragma once

#include <string>

#include "Core/IScreenElement.h"
#include "Widget/Kit/RetainedRef.h"

// A line of skill text shown over the field for a while; it removes itself when its time is up.
class SkillText : public IScreenElement {
 public:
  static const char* const CSB_FILE_PATH;
  static constexpr int DEFAULT_Z_ORDER = 550;

  SkillText(std::string text, float duration);
  ~SkillText() override;

  // Built on first call.
  engine::Node* getDisplayObject() override;
  bool processInput(InputInfo*) override { return false; }
  void update(float dt) override;
  void setZOrder(int zOrder) override;
  int getZOrder() const override { return zOrder_; }

  const std::string& getText() const { return text_; }
  float getDuration() const { return duration_; }
  bool isDone() const { return done_; }

 private:
  RetainedRef<engine::Node> node_;
  std::string text_;
  float duration_;
  float elapsed_ = 0;
  bool done_ = false;
  int zOrder_ = DEFAULT_Z_ORDER;
};
