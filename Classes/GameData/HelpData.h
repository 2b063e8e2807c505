#pragma once

#include <string>
#include <vector>

#include "GameData/GameDataType.h"

// A help page and its pictures in page order.
class HelpData {
 public:
  HelpData(int id, HelpType type, const std::string& title) : id_(id), type_(type), title_(title) {}

  int getId() const { return id_; }
  HelpType getType() const { return type_; }
  const std::string& getTitle() const { return title_; }
  const std::vector<std::string>& getImagePathList() const { return imagePaths_; }
  void addImagePath(const std::string& path) { imagePaths_.push_back(path); }

 private:
  int id_;
  HelpType type_;
  std::string title_;
  std::vector<std::string> imagePaths_;
};
