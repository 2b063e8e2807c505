/*
 * Declares the news scene, whose public steps form one chain from the table check to the download.
 * m_list owns the entries, while the scene owns the list view and the window that show them.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/CreateFunc.h"
#include "Scene/BaseCsdScene.h"
#include "Scene/Home/InformationList.h"
#include "Scene/SceneLifeToken.h"
#include "Widget/Kit/RetainedRef.h"

class InformationWindowLayer;
class MessageWindowLayer;
class ScrollViewNode;
namespace engine {
class Node;
}

// The news from home: the news table brought up to date, its pictures downloaded, then the list.
class InformationScene : public BaseCsdScene {
 public:
  static const char* const CONTENTS_CSB_FILE_PATH;
  static const char* const NEWS_TABLE;

  CREATE_FUNC(InformationScene);

  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void doReplaceScene() override;

  // Receives the names of the tables that need a sync; an empty vector goes straight to syncedDB.
  void checkedDB(std::vector<std::string> tables);
  // Reads the entries again from the local database and goes on to downloadResource.
  void syncedDB();
  void onNewsSynced(bool success);
  void downloadResource();

  InformationWindowLayer* getInformationWindow() const { return m_informationWindow.get(); }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }
  ScrollViewNode* getListView() const { return m_listView.get(); }
  const InformationList& getInformationList() const { return m_list; }

 protected:
  InformationScene() = default;
  ~InformationScene() override = default;

 private:
  // Last step of the chain: hides the indicator and builds the rows.
  void onDownloaded();

  RetainedRef<ScrollViewNode> m_listView;
  RetainedRef<engine::Node> m_contentsLayer;
  RetainedRef<InformationWindowLayer> m_informationWindow;
  RetainedRef<MessageWindowLayer> m_messageWindow;
  // The rows call back into this object when tapped, so it must stay in place while they exist.
  InformationList m_list;
  // Wraps the download callback, which captures the scene.
  SceneLifeToken m_life;
};
