#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/Value.h"

namespace testserver {

// The wire records as the server knows them, written down on their own (not shared with the
// client), so that a wrong key or type in the client fails a check instead of agreeing with itself.
// Types: "i" int32, "u" uint32, "s" string, "b" bool, "f" float, "m" map of strings,
// "[T]" list of T, or the name of a record.
class Schema {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;
  struct Endpoint {
    std::string path;  // "domain/method"
    Fields request;    // own keys, after the five common ones
    Fields response;   // own keys, after the envelope
  };

  static const Schema& get();

  const Fields* record(const std::string& name) const;
  const Endpoint* endpoint(const std::string& path) const;
  const std::vector<Endpoint>& endpoints() const { return endpoints_; }
  const std::map<std::string, Fields>& records() const { return records_; }

  // "" when the value has the type (records: exactly their keys, in order), else the first problem.
  std::string check(const Value& value, const std::string& type, const std::string& where) const;
  std::string checkFields(const Value& map, const Fields& fields, std::size_t firstEntry,
                          const std::string& where) const;

  // A value of the type with every key present; the seed varies the values.
  Value sample(const std::string& type, int seed) const;
  Value sampleFields(const Fields& fields, int seed) const;

 private:
  Schema();
  std::map<std::string, Fields> records_;
  std::vector<Endpoint> endpoints_;
};

}  // namespace testserver
