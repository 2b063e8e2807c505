/*
 * Queues a fixed set of card images for download and deletes the matching folders on request. The
 * constructor builds the card numbers used by startDownload and the folder names used by
 * deleteResource. Both actions ask the shared ResourceManager whether a download is running and do
 * nothing further if so. Deletion checks each folder twice, first as text and then as resolved on
 * disk.
 */
#include "Scene/Debug/ResourceDownloadTestScene.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Base/Log.h"
#include "Core/SceneRouter.h"
#include "GameData/Download/ResourceManager.h"
#include "Scene/Debug/SimpleTextButton.h"
#include "Widget/Window/NetworkIndicator.h"

ResourceDownloadTestScene::ResourceDownloadTestScene() {
  for (const char* set : {"TV01", "TV02"}) {
    for (int n = 1; n <= 12; ++n) {
      // Three digits and the terminator fill the buffer exactly. For TV01 and n = 7 the number is
      // "TV01-007" and the folder "card/image/TV01/007".
      char digits[4];
      std::snprintf(digits, sizeof(digits), "%03d", n);
      m_cardNumbers.push_back(std::string(set) + "-" + digits);
      m_imageFolders.push_back(std::string("card/image/") + set + "/" + digits);
    }
  }
}

bool ResourceDownloadTestScene::init() {
  if (!BaseScene::init()) return false;
  SimpleTextButton::addColumn(this,
                              {
                                  {"デバッグメニューへ", MakeDelegate(this, &ResourceDownloadTestScene::gotoDebugMenu)},
                                  {"DLスタート", MakeDelegate(this, &ResourceDownloadTestScene::startDownload)},
                                  {"リソース削除", MakeDelegate(this, &ResourceDownloadTestScene::deleteResource)},
                              },
                              100, 1050);
  return true;
}

void ResourceDownloadTestScene::gotoDebugMenu() { SceneRouter::open(SceneId::Debug); }

void ResourceDownloadTestScene::startDownload() {
  NetworkIndicator::getInstance()->setVisible(true, this);
  ResourceManager* resources = ResourceManager::getInstance();
  // The running download's end hides the indicator.
  if (resources->isDownloading()) return;
  for (const std::string& number : m_cardNumbers) {
    resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, number, false);
  }
  // The callback captures nothing, so it does not rely on this scene still existing when the
  // download ends.
  resources->setDownloadEndCallback([](ResourceManager*, const ResourceManager::DownloadResult&) {
    NetworkIndicator::getInstance()->setVisible(false, nullptr);
  });
  resources->startDownload(this, true);
}

namespace {

namespace fs = std::filesystem;

// A path ending in a slash has no filename, so "/a/b/" becomes "/a/b". The link check in
// deleteResource needs this, because on POSIX systems a trailing slash makes the lookup follow the
// link.
fs::path withoutTrailingSlash(const fs::path& path) { return path.has_filename() ? path : path.parent_path(); }

// True when dir lies strictly below base.
bool isBelow(const fs::path& base, const fs::path& dir) {
  // With base "/d", "/d/card" gives "card" and passes; "/d" itself gives "." and "/e" gives
  // "../e", which both fail. An empty result means the paths cannot be related, and fails too.
  const fs::path relative = dir.lexically_relative(base);
  return !relative.empty() && relative != "." && *relative.begin() != "..";
}

}  // namespace

// Works on the text alone and never touches the disk. With root "/data/dl/" the folder "../x"
// normalises to "/data/x" and is refused; a file system root is refused as well.
std::string ResourceDownloadTestScene::getRemovablePath(const std::string& root, const std::string& folder) {
  const fs::path base = withoutTrailingSlash(fs::path(root).lexically_normal());
  if (root.empty() || !base.is_absolute() || base == base.root_path()) return "";
  if (!isBelow(base, (base / folder).lexically_normal())) return "";
  return root + folder + "/";
}

void ResourceDownloadTestScene::deleteResource() {
  if (ResourceManager::getInstance()->isDownloading()) return;
  const std::string root = ResourceManager::getDownloadResourceStrageRootPath();
  for (const std::string& folder : m_imageFolders) {
    const std::string path = getRemovablePath(root, folder);
    if (path.empty()) continue;
    std::error_code ec;
    std::error_code rootEc;
    // Only real directories whose resolved path stays below the download root go: no link leads out.
    const fs::path resolved = withoutTrailingSlash(fs::weakly_canonical(path, ec));
    // The root is resolved too, since it may itself be reached through a link and would then not
    // compare with the resolved folder.
    const fs::path resolvedRoot = withoutTrailingSlash(fs::weakly_canonical(root, rootEc));
    if (ec || rootEc || !isBelow(resolvedRoot, resolved) || fs::is_symlink(withoutTrailingSlash(fs::path(path)), ec) ||
        !fs::is_directory(resolved, ec)) {
      continue;
    }
    // Errors come back in ec instead of being thrown, so one folder that fails is logged and the
    // loop goes on.
    fs::remove_all(resolved, ec);
    if (ec) engine::log("ResourceDownloadTestScene : cannot remove %s: %s", path.c_str(), ec.message().c_str());
  }
}
