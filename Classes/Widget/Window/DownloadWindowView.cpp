/*
 * Carries out the download's window requests on engine scenes. The loading window is created on
 * first attach and reused while it stays in the same scene; its progress, opening and closing
 * calls do nothing until an attach succeeds. The failure message is a separate window that leads
 * to the title scene once closed.
 */
#include "Widget/Window/DownloadWindowView.h"

#include "Base/Log.h"
#include "Core/GameCSLoader.h"
#include "Core/SceneRouter.h"
#include "Engine/Scene.h"
#include "Widget/Window/LoadingWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/Text/ScrollViewTextParser.h"

DownloadWindowView::~DownloadWindowView() { releaseLoadingWindow(); }

void DownloadWindowView::releaseLoadingWindow() {
  if (!loadingWindow_) return;
  // The scene may keep the window alive after this release, so the callback is cleared first;
  // otherwise a late opening could still call into its captured objects. The window isn't removed
  // from its scene here.
  loadingWindow_->setOpenedCallback(nullptr);
  loadingWindow_->release();
  loadingWindow_ = nullptr;
}

void DownloadWindowView::setIndicatorVisible(bool visible, engine::Scene* scene) {
  NetworkIndicator::getInstance()->setVisible(visible, scene);
}

bool DownloadWindowView::attachLoadingWindow(engine::Scene* scene, int zOrder) {
  if (loadingWindow_ && loadingWindow_->getScene() == scene) return true;
  releaseLoadingWindow();
  loadingWindow_ = GameCSLoader::createNode<LoadingWindowLayer*>(LoadingWindowLayer::CSB_FILE_PATH);
  if (!loadingWindow_) {
    engine::log("ResourceManager : no loading window %s", LoadingWindowLayer::CSB_FILE_PATH);
    return false;
  }
  // This reference is separate from the scene's, so the pointer stays valid if the scene drops the
  // window.
  loadingWindow_->retain();
  scene->addChild(loadingWindow_, zOrder);
  return true;
}

void DownloadWindowView::updateLoadingWindow(int loaded, int total, float percent) {
  if (!loadingWindow_) return;
  loadingWindow_->setLoadNumber(loaded);
  loadingWindow_->setMaxNumber(total);
  loadingWindow_->setPercent(percent);
}

void DownloadWindowView::openLoadingWindow(std::function<void()> opened) {
  // With no window attached, `opened` is never called, so a caller waiting for it must attach
  // first.
  if (!loadingWindow_) return;
  loadingWindow_->setOpenedCallback([opened = std::move(opened)](BaseWindowNode*) {
    if (opened) opened();
  });
  // A window still closing from the last run would never report opened.
  if (loadingWindow_->getState() != BaseWindowNode::STATE_CLOSED) loadingWindow_->close(true);
  loadingWindow_->open();
}

void DownloadWindowView::closeLoadingWindow() {
  if (!loadingWindow_) return;
  // Drops a pending opened report, so an opening still in progress can't notify the caller after
  // the close request.
  loadingWindow_->setOpenedCallback(nullptr);
  loadingWindow_->close(false);
}

bool DownloadWindowView::openFailureMessage(engine::Scene* scene, int zOrder, const std::string& text) {
  auto* window = GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH);
  if (!window) return false;
  window->setText(text);
  // Set before open(). The window isn't retained here: the scene alone keeps it, and the lambda
  // captures nothing that could go away first.
  window->setClosedCallback([](BaseWindowNode*) { SceneRouter::open(SceneId::Title); });
  scene->addChild(window, zOrder);
  window->open();
  return true;
}

std::vector<std::string> DownloadWindowView::getImageFilePaths(const std::string& markupText) {
  ScrollViewTextParser parser(0, engine::Color3B::WHITE, engine::TextHAlignment::LEFT);
  return parser.parseToImageFilePathList(markupText);
}
