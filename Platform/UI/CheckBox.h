#pragma once

#include <functional>
#include <string>

#include "UI/Widget.h"

namespace engine::ui {

// An on/off box. A touch released on the box runs, in this fixed order: the touch listener with
// ENDED, the click listener, then the box toggles itself and the event listener gets SELECTED or
// UNSELECTED. A click listener that flips the selection therefore cancels the toggle, and the event
// then reports the unchanged state. setSelected() never reports.
class CheckBox : public Widget {
 public:
  enum class EventType { SELECTED, UNSELECTED };
  using ccCheckBoxCallback = std::function<void(Ref*, EventType)>;

  static CheckBox* create();
  static CheckBox* create(const std::string& background, const std::string& cross,
                          TextureResType type = TextureResType::LOCAL);
  bool init() override;

  void loadTextures(const std::string& background, const std::string& cross,
                    TextureResType type = TextureResType::LOCAL);
  const std::string& getBackgroundFile() const { return backgroundFile_; }
  const std::string& getCrossFile() const { return crossFile_; }

  void setSelected(bool selected) { selected_ = selected; }
  bool isSelected() const { return selected_; }
  void addEventListener(const ccCheckBoxCallback& callback) { eventCallback_ = callback; }

 protected:
  CheckBox() = default;
  void releaseUpEvent() override;

 private:
  bool selected_ = false;
  std::string backgroundFile_;
  std::string crossFile_;
  ccCheckBoxCallback eventCallback_;
};

}  // namespace engine::ui
