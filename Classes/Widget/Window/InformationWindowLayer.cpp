/*
 * Shows one news entry and acts on taps on its pictures. Loading keeps the text view and routes
 * its image taps to onClickImage(), which splits the tap data at the bars and opens the pack
 * scene, the shop or a web page. Data that matches none of these forms is ignored without a
 * message.
 */
#include "Widget/Window/InformationWindowLayer.h"

#include <vector>

#include "Base/Log.h"
#include "Core/CustomStringUtil.h"
#include "Core/SceneRouter.h"
#include "Engine/Application.h"
#include "UI/Text.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Text/TextScrollViewNode.h"
#include "Widget/Text/TextViewUtil.h"

const char* const InformationWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowInformation.csb";

namespace {

// News text comes from the server: only web pages go to the browser, never another scheme.
bool isWebUrl(const std::string& url) {
  return url.compare(0, 7, "http://") == 0 || url.compare(0, 8, "https://") == 0;
}

}  // namespace

void InformationWindowLayer::onLoaded() {
  bindWindowButton("CloseButton", nullptr, true, true);
  m_textScrollView.reset(dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView")));
  if (m_textScrollView) {
    m_textScrollView->activateEngineScrollEvent();
    m_textScrollView->setClickImageCallback([this](std::string data) { onClickImage(std::move(data)); });
  }
  BaseWindowNode::onLoaded();
}

void InformationWindowLayer::setSubject(const std::string& text) {
  if (auto* subject = dynamic_cast<engine::ui::Text*>(getWindowPart("SubjectText"))) subject->setString(text);
}

void InformationWindowLayer::setText(const std::string& text) { fillTextViewAnew(m_textScrollView.get(), text, false); }

void InformationWindowLayer::onClickImage(std::string data) {
  // Pictures without tap data end here.
  if (data.empty()) return;
  const std::vector<std::string> fields = CustomStringUtil::split(data, "|");
  if (fields.size() >= 2 && fields[0] == "scene" && fields[1] == "pack") {
    SceneArgs args;
    // "scene|pack|12" gives 12, while "scene|pack" has only two fields and gives -1, meaning no
    // particular pack.
    args.value = fields.size() >= 3 ? CustomStringUtil::toInt(fields[2]) : -1;  // the pack shown first
    SceneRouter::open(SceneId::Gacha, args);
  } else if (fields.size() >= 2 && fields[0] == "scene" && fields[1] == "shop") {
    SceneRouter::open(SceneId::Shop);
  } else if (fields.size() >= 2 && fields[0] == "web") {
    if (isWebUrl(fields[1])) {
      engine::Application::openURL(fields[1]);
    } else {
      engine::log("InformationWindowLayer: not a web address, not opened");
    }
  }
}
