/*
 * Declares the scene that stands between the data check and home when there is news to show.
 */
#pragma once

#include "Engine/CreateFunc.h"
#include "Scene/BaseScene.h"
#include "Scene/Home/InformationList.h"
#include "Widget/Kit/RetainedRef.h"

class FooterLayer;
class HeaderLayer;
class InformationWindowLayer;
class ScrollViewNode;
namespace engine {
class Node;
}

// The news once after start-up, with a Next button to home and no navigation.
class InformationStartScene : public BaseScene {
 public:
  static const char* const FOOTER_CSB_FILE_PATH;
  static const char* const CONTENTS_CSB_FILE_PATH;

  CREATE_FUNC(InformationStartScene);

  bool init() override;
  void onExit() override;

  // Null when the window layout could not be loaded; the same holds for the list view below.
  InformationWindowLayer* getInformationWindow() const { return m_informationWindow.get(); }
  ScrollViewNode* getListView() const { return m_listView.get(); }
  const InformationList& getInformationList() const { return m_list; }

 protected:
  InformationStartScene() = default;
  ~InformationStartScene() override = default;

 private:
  void onClickNext();

  // Filled in init, each one staying empty if its layout fails to load.
  RetainedRef<HeaderLayer> m_header;
  RetainedRef<FooterLayer> m_footer;
  RetainedRef<ScrollViewNode> m_listView;
  RetainedRef<engine::Node> m_contentsLayer;
  RetainedRef<InformationWindowLayer> m_informationWindow;
  // Works on m_listView and m_informationWindow, which init passes to it once the nodes have been
  // added.
  InformationList m_list;
};
