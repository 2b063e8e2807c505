#pragma once

#include <functional>
#include <string>

#include "Engine/CreateFunc.h"
#include "Scene/BaseCsdScene.h"
#include "Scene/SceneLifeToken.h"
#include "Widget/Kit/RetainedRef.h"

class ConfigWindowLayer;
class DataSuccessionWindowLayer;
class InputTextWindowLayer;
class LicenseWindowLayer;
class MessageWindowLayer;
class SalementionWindowLayer;
class ScrollViewNode;
class SoftwareLicenseWindowLayer;
class UserPolicyWindowLayer;
namespace engine {
class Node;
}

// The footer's "other" menu: settings, nickname, web pages, rules, help, the data succession code, the
// legal documents and the way back to the title.
class EtcMenuScene : public BaseCsdScene {
 public:
  static const char* const LIST_CSB_FILE_PATH;
  static const char* const CONTENTS_CSB_FILE_PATH;
  static const char* const ROW_CSB_FILE_PATHS[];
  static const char* const DOCUMENT_DIRECTORY;
  // Setting holding the official web site's base URL; the contact page is below it.
  static const char* const OFFICIAL_SITE_URL_SETTING;
  static const char* const CONTACT_PAGE;
  static constexpr int HELP_ID = 10000015;
  static constexpr int NICKNAME_MAX_LENGTH = 12;

  // The rows, in list order.
  enum Row {
    ROW_ALL_CARD = 0,
    ROW_CONFIG,
    ROW_PLAYER_NAME_SETTING,
    ROW_OFFICIAL_PAGE,
    ROW_RULE,
    ROW_CONTACT,
    ROW_HELP,
    ROW_DATA_SUCCESSION,
    ROW_LICENSE,
    ROW_SOFTWARE_LICENSE,
    ROW_USER_POLICY,
    ROW_SALEMENTION,
    ROW_RETURN_TITLE,
    ROW_COUNT
  };

  CREATE_FUNC(EtcMenuScene);

  bool init() override;
  void doReplaceScene() override;

  void setupList();
  void onClickRow(int row);
  void changeNickname();
  void callApiSetPushState();
  void requestSuccessionInfo();
  void renewSuccessionInfo();
  void openSuccessionWindow(const std::string& successionId, const std::string& limitDate);
  void openLicenseWindow();
  void openSoftwareLicenseWindow();
  void openUserPolicyWindow();
  void openSalementionWindow();
  // Reached by no row: kept for development builds.
  void gotoDebugMenu();

  ScrollViewNode* getListView() const { return m_listView.get(); }
  ConfigWindowLayer* getConfigWindow() const { return m_configWindow.get(); }
  InputTextWindowLayer* getInputTextWindow() const { return m_inputTextWindow.get(); }
  DataSuccessionWindowLayer* getSuccessionWindow() const { return m_successionWindow.get(); }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }
  LicenseWindowLayer* getLicenseWindow() const { return m_licenseWindow.get(); }
  SoftwareLicenseWindowLayer* getSoftwareLicenseWindow() const { return m_softwareLicenseWindow.get(); }
  UserPolicyWindowLayer* getUserPolicyWindow() const { return m_userPolicyWindow.get(); }
  SalementionWindowLayer* getSalementionWindow() const { return m_salementionWindow.get(); }

 protected:
  EtcMenuScene() = default;
  ~EtcMenuScene() override = default;

 private:
  void leaveTo(SceneId id, const SceneArgs& args = SceneArgs());
  void onConfigClosed(bool ok);
  void openSiteUrl(const std::string& page);
  // Made and filled on the first call; a missing or empty file shows a message and makes no window.
  template <class T>
  void openDocumentWindow(RetainedRef<T>& window, const char* csbFilePath, const char* fileName);
  // onClosed runs once, when this message is closed.
  void showMessage(const std::string& text, std::function<void()> onClosed);

  RetainedRef<ScrollViewNode> m_listView;
  RetainedRef<engine::Node> m_contentsLayer;
  RetainedRef<MessageWindowLayer> m_messageWindow;
  RetainedRef<ConfigWindowLayer> m_configWindow;
  RetainedRef<InputTextWindowLayer> m_inputTextWindow;
  RetainedRef<DataSuccessionWindowLayer> m_successionWindow;
  RetainedRef<LicenseWindowLayer> m_licenseWindow;
  RetainedRef<SoftwareLicenseWindowLayer> m_softwareLicenseWindow;
  RetainedRef<UserPolicyWindowLayer> m_userPolicyWindow;
  RetainedRef<SalementionWindowLayer> m_salementionWindow;
  bool m_pushStateOnOpen = true;
  SceneLifeToken m_life;
};
