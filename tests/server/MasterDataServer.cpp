/*
 * Answers the two master-data calls of a loopback server from state that a test sets. The
 * constructor registers both handlers, the setters supply rows, stale names, paging and faults,
 * and the handlers note what the client asked for so that the test can read it back. One mutex
 * guards this state, as setters and handlers may run on different threads. Page bodies are cached,
 * so a setter that changes what a page contains must also empty the cache.
 */
#include "server/MasterDataServer.h"

#include "server/Schema.h"

namespace testserver {

// The handlers capture this object's address, so it must stay in place for as long as the server
// can still receive these requests.
MasterDataServer::MasterDataServer(LoopbackServer& server) : server_(server) {
  server.setHandler("master_data/check_update", [this](const RecordedRequest& r) { return checkUpdate(r); });
  server.setHandler("master_data/get_latest_data", [this](const RecordedRequest& r) { return getLatestData(r); });
}

void MasterDataServer::setRows(const std::string& table, std::vector<Value> rows) {
  std::lock_guard<std::mutex> lock(mutex_);
  rows_[table] = std::move(rows);
  pageBodies_.clear();
}

void MasterDataServer::setStale(std::vector<std::string> tables) {
  std::lock_guard<std::mutex> lock(mutex_);
  stale_ = std::move(tables);
}

void MasterDataServer::setRecordPerPage(int perPage) {
  std::lock_guard<std::mutex> lock(mutex_);
  perPage_ = perPage;
  pageBodies_.clear();
}

void MasterDataServer::failPage(const std::string& table, int page, Reply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A failure stays in force for later requests of the same page. The cache needs no clearing,
  // because getLatestData looks for failures first.
  failures_[{table, page}] = std::move(reply);
}

void MasterDataServer::setStuckPage(std::optional<int> page) {
  std::lock_guard<std::mutex> lock(mutex_);
  stuckPage_ = page;
  pageBodies_.clear();
}

void MasterDataServer::setTotalCount(std::optional<int> total) {
  std::lock_guard<std::mutex> lock(mutex_);
  totalCount_ = total;
  pageBodies_.clear();
}

Value MasterDataServer::lastTableState() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lastTableState_;
}

std::vector<int> MasterDataServer::pagesAsked(const std::string& table) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = pages_.find(table);
  return it == pages_.end() ? std::vector<int>{} : it->second;
}

Value MasterDataServer::row(const std::string& record, const std::vector<std::string>& values) {
  Value map = Value::map();
  const Schema::Fields* fields = Schema::get().record(record);
  if (!fields) return map;
  for (std::size_t i = 0; i < fields->size(); ++i) {
    const std::string& key = (*fields)[i].first;
    std::string v = i < values.size() ? values[i] : "";
    if (v.empty() && (key == "regist_date" || key == "update_date")) v = "2016-03-05 09:07:03";
    map.add(Value(key), Value(v));
  }
  return map;
}

Reply MasterDataServer::checkUpdate(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  lastTableState_ = request.decoded["table_state"];
  Value result = Value::array();
  for (const auto& table : stale_) result.items().push_back(Value::map({{"table", table}, {"update", true}}));
  return Reply::ok(Value::map({{"result", result}}));
}

Reply MasterDataServer::getLatestData(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::string table = request.decoded["table"].asString();
  const int page = static_cast<int>(request.decoded["page"].asInt());
  // Noted before the failure check, so a page that answers a fault counts as asked too, and a
  // retry shows up as a repeat.
  pages_[table].push_back(page);
  auto failure = failures_.find({table, page});
  if (failure != failures_.end()) return failure->second;

  const std::string session = server_.currentSessionId();
  // The body carries the session id, so the session is part of the key; otherwise a new session
  // would be sent the previous one's id.
  const PageKey key{table, page, session};
  auto ready = pageBodies_.find(key);
  if (ready != pageBodies_.end()) return Reply::raw(ready->second);

  const std::vector<Value>& rows = rows_[table];
  Value list = Value::array();
  // With 250 rows and 100 per page, page 2 holds rows 200 to 249 and page 3 is an empty list, as
  // is a negative page. A page size of 0 or less puts all rows on page 0.
  if (perPage_ > 0) {
    for (long i = static_cast<long>(page) * perPage_;
         i >= 0 && i < static_cast<long>(rows.size()) && i < (static_cast<long>(page) + 1) * perPage_; ++i) {
      list.items().push_back(rows[i]);
    }
  } else if (page == 0) {
    list.items() = rows;
  }
  const Value fields = Value::map({{"table", table},
                                   {"total_count", totalCount_ ? *totalCount_ : static_cast<int>(rows.size())},
                                   {"record_per_page", perPage_},
                                   {"current_page", stuckPage_ ? *stuckPage_ : page},
                                   {table, list}});
  // The page's bytes are kept, as a real server's cache keeps them, until the rows or the paging change.
  Value body = Value::map({{"code", 200}, {"message", ""}, {"session_id", session}});
  for (const auto& e : fields.entries()) body.set(e.first.asString(), e.second);
  return Reply::raw(pageBodies_.emplace(key, body.bytes()).first->second);
}

}  // namespace testserver
