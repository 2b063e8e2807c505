// Mark-up text of notices, mails and help pages, laid out with fixed glyph advances.
#include <cstdlib>
#include <chrono>
#include <memory>
#include <string>

#include "Engine/AutoreleasePool.h"
#include "Engine/Director.h"
#include "Engine/FontMetrics.h"
#include "Engine/Label.h"
#include "Net/HttpClient.h"
#include "Widget/Text/ScrollViewTextParser.h"
#include "fuzz/FuzzTarget.h"

namespace {

const bool g_ready = [] {
  // "<dimage=" starts a download: send it to a closed local port, never to the network.
  setenv("http_proxy", "http://127.0.0.1:9", 1);
  setenv("https_proxy", "http://127.0.0.1:9", 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  engine::Label::setSystemFontMetrics(std::make_shared<engine::FixedAdvanceFontMetrics>());
  return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    ScrollViewTextParser parser(20, engine::Color3B::WHITE, engine::TextHAlignment::LEFT);
    parser.setWidth(300);
    parser.parse(text);
    parser.parseSimple(text);
    parser.parseToImageFilePathList(text);
    parser.clearImageDataMap();
  }
  // Pictures being fetched hold themselves until their answer comes.
  auto* http = engine::HttpClient::getInstance();
  while (http->getPendingCount() > 0) {
    http->waitForResponse(std::chrono::milliseconds(100));
    http->pump();
  }
  engine::AutoreleasePool::getInstance()->clear();
  return 0;
}
