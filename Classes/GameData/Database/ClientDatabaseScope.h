#pragma once

#include "GameData/Database/ClientDatabaseManager.h"

// Holds a database connection for one operation and closes it on every way out.
class ClientDatabaseScope {
 public:
  explicit ClientDatabaseScope(ClientDatabaseManager* manager) : manager_(manager), open_(manager->openDB()) {}
  ~ClientDatabaseScope() {
    if (open_) manager_->closeDB();
  }
  ClientDatabaseScope(const ClientDatabaseScope&) = delete;
  ClientDatabaseScope& operator=(const ClientDatabaseScope&) = delete;

  bool isOpen() const { return open_; }

 private:
  ClientDatabaseManager* manager_;
  bool open_;
};
