#pragma once

#include <string>

// An amount written with thousands separators: 1234567 reads "1,234,567".
class MoneyString {
 public:
  explicit MoneyString(int amount);

  void setMoney(int amount);
  const std::string& getString() const { return text_; }
  const char* c_str() const { return text_.c_str(); }

 private:
  std::string text_;
};
