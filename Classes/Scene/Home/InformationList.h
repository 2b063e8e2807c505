#pragma once

#include <memory>
#include <vector>

#include "GameData/NewsData.h"

class InformationWindowLayer;
class ScrollViewNode;

// The news entries of a news scene, listed by subject; a tapped row opens its entry in the window.
// Rows keep only the id of their entry and look it up when tapped, so a list read anew never
// leaves a row pointing at a deleted entry.
class InformationList {
 public:
  static const char* const LIST_CSB_FILE_PATH;
  static const char* const ROW_CSB_FILE_PATH;
  static constexpr float CELL_WIDTH = 550;
  static constexpr float CELL_HEIGHT = 100;

  // Takes the entries (new objects from the local database).
  void setNewsList(std::vector<NewsData*> list);
  const std::vector<std::unique_ptr<NewsData>>& getNewsList() const { return m_newsList; }
  const NewsData* findNews(int newsId) const;

  void setupListInformation(ScrollViewNode* listView, InformationWindowLayer* window) const;
  // Shows the entry in the window; false when there is no such entry.
  bool openNews(int newsId, InformationWindowLayer* window) const;

 private:
  std::vector<std::unique_ptr<NewsData>> m_newsList;
};
