#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/LoopbackServer.h"
#include "server/Value.h"

namespace testserver {

// master_data/check_update and master_data/get_latest_data of a loopback server, over tables of rows
// that the test gives, with the paging and faults the sync must cope with.
class MasterDataServer {
 public:
  // Installs the two handlers on the server; the server must outlive this object's use.
  explicit MasterDataServer(LoopbackServer& server);

  // One table's rows, each a map of the table record's keys to texts.
  void setRows(const std::string& table, std::vector<Value> rows);
  // check_update answers these names as stale (in this order) and nothing else.
  void setStale(std::vector<std::string> tables);
  void setRecordPerPage(int perPage);
  // The given page of the table answers this reply instead (an error code, a broken body, ...).
  void failPage(const std::string& table, int page, Reply reply);
  // Every page answers this current_page, as a server that never advances.
  void setStuckPage(std::optional<int> page);
  // The total_count answered, in place of the number of rows.
  void setTotalCount(std::optional<int> total);

  // What the client sent.
  Value lastTableState() const;
  std::vector<int> pagesAsked(const std::string& table) const;

  // A row of a table record with the given values in key order; missing values are "", dates fixed.
  static Value row(const std::string& record, const std::vector<std::string>& values);

 private:
  Reply checkUpdate(const RecordedRequest& request);
  Reply getLatestData(const RecordedRequest& request);

  LoopbackServer& server_;
  mutable std::mutex mutex_;
  std::map<std::string, std::vector<Value>> rows_;
  std::vector<std::string> stale_;
  int perPage_ = 100;
  std::map<std::pair<std::string, int>, Reply> failures_;
  std::optional<int> stuckPage_;
  std::optional<int> totalCount_;
  Value lastTableState_;
  std::map<std::string, std::vector<int>> pages_;
  using PageKey = std::tuple<std::string, int, std::string>;  // table, page, session id
  std::map<PageKey, std::string> pageBodies_;
};

}  // namespace testserver
