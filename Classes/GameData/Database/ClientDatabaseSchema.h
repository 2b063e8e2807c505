#pragma once

#include <string>
#include <vector>

// The local database's tables, as the code's own constants: the only source of table and column
// names that end up in SQL text.
struct ClientDatabaseColumn {
  const char* name;
  const char* type;  // declared type with its constraints
};

struct ClientDatabaseIndex {
  const char* name;
  std::vector<const char*> columns;
};

struct ClientDatabaseTable {
  const char* name;
  std::vector<ClientDatabaseColumn> columns;
  // A single Integer key column is the row id; several make a composite primary key.
  std::vector<const char*> key;
  std::vector<ClientDatabaseIndex> indexes;

  bool hasColumn(const std::string& column) const;
};

class ClientDatabaseSchema {
 public:
  // The 23 tables in creation order.
  static const std::vector<ClientDatabaseTable>& getTables();
  // Null unless the name is exactly one of the tables.
  static const ClientDatabaseTable* findTable(const std::string& name);
  // Each table's CREATE TABLE followed by its CREATE INDEX statements.
  static std::vector<std::string> getCreateStatements();
  // INSERT of every column in table order, one parameter per column.
  static std::string getInsertStatement(const ClientDatabaseTable& table);

  // Identifiers are always quoted: several columns are SQL keywords ("order", "range", "type", ...).
  static std::string quote(const char* identifier);
};
