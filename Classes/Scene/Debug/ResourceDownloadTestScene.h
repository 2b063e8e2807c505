#pragma once

#include <string>
#include <vector>

#include "Engine/CreateFunc.h"
#include "Scene/BaseScene.h"

// Downloads the pictures of a fixed list of cards, and removes their folders again.
class ResourceDownloadTestScene : public BaseScene {
 public:
  CREATE_FUNC(ResourceDownloadTestScene);

  bool init() override;

  void gotoDebugMenu();
  void startDownload();
  void deleteResource();

  const std::vector<std::string>& getCardNumbers() const { return m_cardNumbers; }
  const std::vector<std::string>& getImageFolders() const { return m_imageFolders; }
  // The folder's directory below the root, or "" when the root is not an absolute directory or the
  // folder would leave it.
  static std::string getRemovablePath(const std::string& root, const std::string& folder);

 protected:
  ResourceDownloadTestScene();

 private:
  std::vector<std::string> m_cardNumbers;
  std::vector<std::string> m_imageFolders;
};
