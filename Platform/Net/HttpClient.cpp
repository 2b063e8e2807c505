/*
 * Runs HTTP transfers on one worker thread and hands the answers back to the main thread. send()
 * puts a request in inbox_; run() takes it out, startTransfer() gives it a curl handle,
 * finishTransfer() turns curl's result into a response, and deliver() moves that to outbox_ and
 * schedules pump(). mutex_ guards both queues, the pending count and the stop flag, while active_
 * belongs to the worker and needs no lock.
 */
#include "Net/HttpClient.h"

#include <curl/curl.h>

#include <map>
#include <mutex>

#include "Engine/Director.h"
#include "Engine/Scheduler.h"

namespace engine {

namespace {

HttpClient* s_instance = nullptr;

struct BodySink {
  std::vector<char>* body = nullptr;
  size_t limit = 0;  // 0: none
};

// The body may come in several pieces, so the limit is tested against the running total. With a
// limit of 10 and 8 bytes held, a piece of 2 fits and a piece of 3 is refused whole.
size_t appendBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const size_t bytes = size * count;
  // Returning short makes curl abort the transfer with a write error.
  if (sink->limit > 0 && sink->body->size() + bytes > sink->limit) return 0;
  sink->body->insert(sink->body->end(), data, data + bytes);
  return bytes;
}

}  // namespace

struct HttpClient::Transfer {
  // Owns the buffer that sink.body points into, so it must stay here until curl has stopped
  // writing.
  std::unique_ptr<HttpResponse> response;
  BodySink sink;
  curl_slist* headers = nullptr;
  char error[CURL_ERROR_SIZE] = {};

  // curl uses the header list without copying it; the list may be freed only after the easy handle
  // is cleaned up, the order that finishTransfer() and run() keep.
  ~Transfer() { curl_slist_free_all(headers); }
};

HttpClient* HttpClient::getInstance() {
  if (!s_instance) s_instance = new HttpClient();
  return s_instance;
}

void HttpClient::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

HttpClient::HttpClient() {
  // Static, so a client created after destroyInstance() does not initialise curl again.
  static std::once_flag curlInit;
  std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  scheduler_ = Director::getInstance()->getScheduler();
  multi_ = curl_multi_init();
  // Started last, because run() reads multi_ and scheduler_ without waiting for the constructor.
  worker_ = std::thread([this] { run(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  // Wakes a worker asleep in curl_multi_poll() so that it sees stopping_ now. The join must come
  // before the cleanup, as run() uses multi_ until it returns.
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  worker_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::send(std::shared_ptr<HttpRequest> request) {
  if (!request) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    inbox_.push_back(std::move(request));
    ++pending_;
  }
  scheduler_->beginBackgroundWork();
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

int HttpClient::pump() {
  std::deque<std::unique_ptr<HttpResponse>> ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Taking the whole queue lets the callbacks run without the lock, so they may call send() or
    // getPendingCount(). The count drops for the batch at once: with 5 pending and 3 ready, the
    // first callback already sees 2.
    ready.swap(outbox_);
    pending_ -= static_cast<int>(ready.size());
  }
  int delivered = 0;
  for (auto& response : ready) {
    if (observer_) observer_(*response);
    const HttpRequest::Callback& callback = response->getHttpRequest()->getResponseCallback();
    // The response belongs to this batch and is freed when pump() returns; a callback has to copy
    // what it wants to keep.
    if (callback) callback(this, response.get());
    ++delivered;
  }
  return delivered;
}

int HttpClient::getPendingCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return pending_;
}

bool HttpClient::waitForResponse(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The predicate returns at once if an answer is already queued and ignores spurious wake-ups.
  // The answer stays queued until pump() takes it.
  return arrived_.wait_for(lock, timeout, [this] { return !outbox_.empty(); });
}

void HttpClient::deliver(std::unique_ptr<HttpResponse> response) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    outbox_.push_back(std::move(response));
  }
  arrived_.notify_all();
  // Runs on the main thread in the next frame; it reaches whichever client exists by then.
  scheduler_->performFunctionInMainThread([] {
    if (s_instance) s_instance->pump();
  });
  // Comes after the pump is scheduled, so the background work does not end before its answer has a
  // way to the main thread.
  scheduler_->endBackgroundWork();
}

void HttpClient::startTransfer(std::shared_ptr<HttpRequest> request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->response = std::make_unique<HttpResponse>(request);
  CURL* easy = curl_easy_init();
  if (!easy) {
    transfer->response->setErrorBuffer("curl_easy_init failed");
    deliver(std::move(transfer->response));
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, request->getUrl().c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  // URLs can come from server text; never let them reach local files or other schemes.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout_.load()));
  // A request value of 0 or less falls back to the client's: 0 with a client value of 40 gives 40,
  // while 5 gives 5.
  const int timeout = request->getTimeout() > 0 ? request->getTimeout() : readTimeout_.load();
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeout));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
  transfer->sink.body = &transfer->response->responseData();
  transfer->sink.limit = request->getMaxResponseSize();
  // Lets curl stop early when the server announces too large a body; appendBody() covers lengths
  // that are not announced.
  if (transfer->sink.limit > 0)
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->sink.limit));
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->sink);
  for (const auto& header : request->getHeaders())
    transfer->headers = curl_slist_append(transfer->headers, header.c_str());
  // curl would add "Expect: 100-continue" to larger bodies; the answer must not wait for that.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  if (request->getRequestType() == HttpRequest::Type::POST) {
    const std::vector<char>& body = request->getRequestData();
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // curl does not copy this body. It stays valid because the response holds the request, which
    // must not change meanwhile. An empty body passes "" because a null pointer would make curl
    // ask a read callback for data.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.empty() ? "" : body.data());
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  // Moving the unique_ptr leaves the Transfer at its address, so the sink and error pointers given
  // to curl stay valid.
  active_[easy] = std::move(transfer);
}

void HttpClient::finishTransfer(void* handle, int result) {
  CURL* easy = static_cast<CURL*>(handle);
  auto found = active_.find(easy);
  if (found == active_.end()) return;
  std::unique_ptr<Transfer> transfer = std::move(found->second);
  active_.erase(found);
  // Stays -1 unless a real status arrived. A 404 is kept as 404 and still counts as an answer in
  // isSucceed().
  long status = -1;
  if (result == CURLE_OK) {
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (status <= 0) status = -1;
  } else {
    transfer->response->setErrorBuffer(transfer->error[0] ? transfer->error
                                                          : curl_easy_strerror(static_cast<CURLcode>(result)));
  }
  transfer->response->setResponseCode(status);
  // Removal invalidates the CURLMsg that reported the end, which is why run() passes the handle
  // and result as plain values.
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
  curl_easy_cleanup(easy);
  deliver(std::move(transfer->response));
}

void HttpClient::run() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  for (;;) {
    std::deque<std::shared_ptr<HttpRequest>> incoming;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_) break;
      incoming.swap(inbox_);
    }
    for (auto& request : incoming) startTransfer(std::move(request));
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg == CURLMSG_DONE) finishTransfer(msg->easy_handle, msg->data.result);
    }
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Transfers still running are abandoned; their callbacks never run.
  for (auto& entry : active_) {
    curl_multi_remove_handle(multi, static_cast<CURL*>(entry.first));
    curl_easy_cleanup(static_cast<CURL*>(entry.first));
    // Balances the beginBackgroundWork() of send(), since deliver() will not run for this
    // transfer.
    scheduler_->endBackgroundWork();
  }
  active_.clear();
  std::lock_guard<std::mutex> lock(mutex_);
  // Requests queued but never started need the same balancing.
  for (std::size_t i = 0; i < inbox_.size(); ++i) scheduler_->endBackgroundWork();
  inbox_.clear();
}

}  // namespace engine
