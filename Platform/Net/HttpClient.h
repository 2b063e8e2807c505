#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "Net/HttpRequest.h"
#include "Net/HttpResponse.h"

namespace engine {

class Scheduler;

// The HTTP client over libcurl. Transfers run on one worker thread (curl multi); every answer is
// queued and delivered once, on the main thread, by pump(): the worker asks the Director's
// scheduler to run it in the next frame, and tests may call it directly.
class HttpClient {
 public:
  static HttpClient* getInstance();
  // Stops the worker; answers not yet delivered are dropped without their callbacks.
  static void destroyInstance();

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts the transfer at once; the client keeps the request until its answer is delivered.
  void send(std::shared_ptr<HttpRequest> request);

  // Seconds; they apply to transfers started after the call.
  void setTimeoutForConnect(int seconds) { connectTimeout_ = seconds; }
  int getTimeoutForConnect() const { return connectTimeout_; }
  void setTimeoutForRead(int seconds) { readTimeout_ = seconds; }
  int getTimeoutForRead() const { return readTimeout_; }

  // Main thread: calls the callbacks of every answer that has arrived; returns how many ran.
  int pump();
  // Requests sent whose answers have not been delivered yet.
  int getPendingCount();
  // Blocks until an answer waits for delivery or the time is up; true when one waits.
  bool waitForResponse(std::chrono::milliseconds timeout);
  // Sees every answer on the main thread just before its callback (the desktop host prints them).
  void setResponseObserver(std::function<void(const HttpResponse&)> observer) { observer_ = std::move(observer); }

 private:
  struct Transfer;

  HttpClient();
  ~HttpClient();

  void run();
  void startTransfer(std::shared_ptr<HttpRequest> request);
  void finishTransfer(void* easy, int result);
  void deliver(std::unique_ptr<HttpResponse> response);

  std::atomic<int> connectTimeout_{20};
  std::atomic<int> readTimeout_{40};

  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::shared_ptr<HttpRequest>> inbox_;
  std::deque<std::unique_ptr<HttpResponse>> outbox_;
  bool stopping_ = false;
  int pending_ = 0;  // sent and not yet delivered

  std::function<void(const HttpResponse&)> observer_;
  Scheduler* scheduler_ = nullptr;  // the Director's; lives for the process
  void* multi_ = nullptr;
  std::map<void*, std::unique_ptr<Transfer>> active_;  // worker thread only
  std::thread worker_;
};

}  // namespace engine
