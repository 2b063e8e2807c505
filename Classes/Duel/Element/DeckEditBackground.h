#pragma once

#include <string>

#include "Core/IScreenElement.h"
#include "Duel/Element/DeckEditState.h"
#include "Engine/Geometry.h"
#include "Widget/Kit/RetainedRef.h"

class BaseButtonNode;
class BaseSerialNode;
class DeckData;
class FooterLayer;
class HeaderLayer;

// The deck board's frame: background with the state and trash box marks, the deck header, the
// footer and the buttons of the current state. It changes nothing itself; every decision goes out
// as a board event.
class DeckEditBackground : public IScreenElement {
 public:
  static const char* const BG_CSB_FILE_PATH;
  static const char* const HEADER_CSB_FILE_PATH;
  static const char* const FOOTER_CSB_FILE_PATH;
  static const char* const EDIT_CONTENTS_CSB_FILE_PATH;
  static const char* const ORDER_CONTENTS_CSB_FILE_PATH;
  static constexpr int DEFAULT_Z_ORDER = 10;
  static constexpr float TRASH_BOX_WIDTH = 130;
  static constexpr float TRASH_BOX_HEIGHT = 320;

  enum TrashBoxState : int {
    TRASH_BOX_STATE_NORMAL = 0,
    TRASH_BOX_STATE_HIGHLIGHT = 1,
  };

  DeckEditBackground();
  ~DeckEditBackground() override;
  DeckEditBackground(const DeckEditBackground&) = delete;
  DeckEditBackground& operator=(const DeckEditBackground&) = delete;

  engine::Node* getDisplayObject() override { return node_.get(); }
  // The trash box's touch; true while a touch that began in it is held (and in the frame it opens
  // the clear-deck question).
  bool processInput(InputInfo* input) override;
  void update(float) override {}
  void setZOrder(int zOrder) override;
  int getZOrder() const override { return zOrder_; }

  void setDeckEditState(DeckEditState state);
  DeckEditState getDeckEditState() const { return state_; }
  void updateHeaderInfo(const DeckData* deck);
  void setDeckName(const std::string& name);
  std::string getDeckName() const;
  void openDeckNameEditWindow(const std::string& name);
  void openClearDeckConfirm();
  bool isInTrashBox(const engine::Vec2& point) const;
  void setTrashState(TrashBoxState state);
  TrashBoxState getTrashState() const { return trashState_; }
  bool isTrashVisible() const;
  void clearProgress() { progress_ = false; }
  bool isProgress() const { return progress_; }
  void enableClear(bool enable);
  void enableSave(bool enable);

  HeaderLayer* getHeader() const { return header_; }
  FooterLayer* getFooter() const { return footer_; }
  engine::Node* getContents() const { return contents_; }
  BaseSerialNode* getBgSerial() const { return bgSerial_; }
  BaseSerialNode* getTrashSerial() const { return trashSerial_; }
  // A button of the current contents, or null.
  BaseButtonNode* getContentsButton(const char* name) const;

 private:
  void bindButton(const char* name, void (DeckEditBackground::*onClick)());
  void onDeckName();
  void onSelect();
  void onReorder();
  void onClear();
  void onSave();
  void onBack();

  RetainedRef<engine::Node> node_;
  BaseSerialNode* bgSerial_ = nullptr;     // in the background layout
  BaseSerialNode* trashSerial_ = nullptr;  // in the background layout
  HeaderLayer* header_ = nullptr;          // child of the node
  FooterLayer* footer_ = nullptr;          // child of the node
  engine::Node* contents_ = nullptr;       // child of the node
  DeckEditState state_ = DECK_EDIT_STATE_EDIT;
  TrashBoxState trashState_ = TRASH_BOX_STATE_NORMAL;
  bool trashTouch_ = false;
  bool progress_ = false;
  int zOrder_ = DEFAULT_Z_ORDER;
};
