#pragma once

#include <chrono>
#include <functional>

#include "Net/HttpClient.h"

// Delivers HTTP answers on this (the main) thread until done() holds; false after 5 s.
inline bool pumpHttpUntil(const std::function<bool()>& done) {
  engine::HttpClient* http = engine::HttpClient::getInstance();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    http->waitForResponse(std::chrono::milliseconds(20));
    http->pump();
  }
  return true;
}
