#pragma once

#include "GameData/Database/ClientDatabaseManager.h"

// Holds a database connection for one operation and closes it on every way out. An operation that
// only reads may ask for a read transaction: its statements then share one lock of the file.
class ClientDatabaseScope {
 public:
  enum class Use { ANY, READ_ONLY };
  explicit ClientDatabaseScope(ClientDatabaseManager* manager, Use use = Use::ANY)
      : manager_(manager), open_(manager->openDB()) {
    reading_ = open_ && use == Use::READ_ONLY && manager_->beginReadTransaction();
  }
  ~ClientDatabaseScope() {
    if (reading_) manager_->endReadTransaction();
    if (open_) manager_->closeDB();
  }
  ClientDatabaseScope(const ClientDatabaseScope&) = delete;
  ClientDatabaseScope& operator=(const ClientDatabaseScope&) = delete;

  bool isOpen() const { return open_; }

 private:
  ClientDatabaseManager* manager_;
  bool open_;
  bool reading_ = false;
};
