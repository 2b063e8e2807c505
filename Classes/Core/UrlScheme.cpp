#include "Core/UrlScheme.h"

#include <cstring>
#include <new>

UrlScheme* UrlScheme::getInstance() {
  static UrlScheme* instance = new (std::nothrow) UrlScheme();
  return instance;
}

bool UrlScheme::IsUrlSchemeStart() const {
  // A prefix test: the URL is later cut after the scheme, which only makes sense when it starts with it.
  return !url_.empty() && url_.compare(0, std::strlen(SCHEME), SCHEME) == 0;
}
