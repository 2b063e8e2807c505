/*
 * Remembers the most recently constructed application for getInstance, and opens URLs through a
 * static Java method; a missing method, an answer that is not an int, or a zero all come back as
 * false.
 */
#include "Engine/Application.h"

#include <variant>

#include "Native/JavaActivity.h"

namespace engine {

namespace {
Application* current = nullptr;
}

Application::Application() { current = this; }

Application::~Application() {
  if (current == this) current = nullptr;
}

Application* Application::getInstance() { return current; }

bool Application::openURL(const std::string& url) {
  const auto* method = JavaActivity::getInstance()->findStaticMethod("openURL", "(Ljava/lang/String;)Z");
  if (!method) return false;
  const JavaValue answer = (*method)({url});
  const int* taken = std::get_if<int>(&answer);
  return taken && *taken != 0;
}

}  // namespace engine
