#pragma once

#include <string>

// A card title (the series a pack belongs to).
class TitleData {
 public:
  TitleData() = default;
  TitleData(int titleId, const std::string& identifier, const std::string& name)
      : titleId_(titleId), identifier_(identifier), name_(name) {}

  int getTitleId() const { return titleId_; }
  const std::string& getIdentifier() const { return identifier_; }
  const std::string& getName() const { return name_; }

  // A new copy; the caller owns it.
  TitleData* clone() const { return new TitleData(*this); }

 private:
  int titleId_ = -1;
  std::string identifier_;
  std::string name_;
};
