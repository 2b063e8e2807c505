#pragma once

#include <memory>
#include <vector>

#include "GameData/GameDataType.h"
#include "GameData/HelpData.h"
#include "Scene/BaseCsdScene.h"
#include "Widget/Kit/RetainedRef.h"

class HelpWindowLayer;
class MessageWindowLayer;
class ScrollViewNode;
namespace engine {
class Node;
}

// The help and rule topics of one kind from the local database; a topic opens its pictures as pages.
class BaseHelpListScene : public BaseCsdScene {
 public:
  static const char* const LIST_CSB_FILE_PATH;
  static const char* const ROW_CSB_FILE_PATH;

  bool init() override;
  void doReplaceScene() override;

  void setupList();
  // False, with the pages left empty, when a picture of the topic is not there.
  bool setupPageView(const HelpData* entry);
  // The topic's pages in the help window, or a message when its pictures are missing.
  void openTopic(const HelpData* entry);

  ScrollViewNode* getListView() const { return m_listView.get(); }
  HelpWindowLayer* getHelpWindow() const { return m_helpWindow.get(); }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }
  const std::vector<std::unique_ptr<HelpData>>& getHelpList() const { return m_helpList; }

 protected:
  BaseHelpListScene(const char* contentsCsbFilePath, HelpType kind)
      : m_contentsCsbFilePath(contentsCsbFilePath), m_kind(kind) {}
  ~BaseHelpListScene() override = default;

 private:
  const char* m_contentsCsbFilePath;
  HelpType m_kind;
  RetainedRef<ScrollViewNode> m_listView;
  RetainedRef<engine::Node> m_contentsLayer;
  RetainedRef<HelpWindowLayer> m_helpWindow;
  RetainedRef<MessageWindowLayer> m_messageWindow;
  std::vector<std::unique_ptr<HelpData>> m_helpList;
};
