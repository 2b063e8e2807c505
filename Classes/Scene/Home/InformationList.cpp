/*
 * Owns the news entries and shows them as rows. setNewsList replaces the entries,
 * setupListInformation makes a row for each, and a tap reaches openNews, which finds the entry by
 * id and fills the window.
 */
#include "Scene/Home/InformationList.h"

#include "Base/Log.h"
#include "Core/GameCSLoader.h"
#include "Widget/List/InformationListItemButtonNode.h"
#include "Widget/Window/InformationWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"

const char* const InformationList::LIST_CSB_FILE_PATH = "layer/bg/LayerBgCommonList.csb";
const char* const InformationList::ROW_CSB_FILE_PATH = "node/button/NodeButtonListItemInformation.csb";

void InformationList::setNewsList(std::vector<NewsData*> list) {
  // Deletes the old entries, so a pointer got from findNews must not be kept across this call.
  m_newsList.clear();
  for (NewsData* news : list) {
    // Null entries are dropped here, which lets the other methods use each entry without a test.
    if (news) m_newsList.emplace_back(news);
  }
}

const NewsData* InformationList::findNews(int newsId) const {
  for (const auto& news : m_newsList) {
    if (news->getNewsId() == newsId) return news.get();
  }
  return nullptr;
}

void InformationList::setupListInformation(ScrollViewNode* listView, InformationWindowLayer* window) const {
  if (!listView) return;
  listView->removeAllContent();
  listView->setCellSize(CELL_WIDTH, CELL_HEIGHT);
  for (size_t i = 0; i < m_newsList.size(); ++i) {
    auto* row = GameCSLoader::createNode<InformationListItemButtonNode*>(ROW_CSB_FILE_PATH);
    if (!row) {
      engine::log("InformationList: no row %s", ROW_CSB_FILE_PATH);
      // All rows share this layout, so the next one is not tried; rows already added stay.
      return;
    }
    row->setSubject(m_newsList[i]->getTitle());
    const int newsId = m_newsList[i]->getNewsId();
    // The row holds the list object and the window as plain pointers, so both must live as long as
    // the row can be tapped.
    row->setClickCallback([this, newsId, window](BaseButtonNode*) { openNews(newsId, window); });
    listView->setContent(static_cast<int>(i), 0, row);
  }
}

bool InformationList::openNews(int newsId, InformationWindowLayer* window) const {
  const NewsData* news = findNews(newsId);
  if (!news || !window) return false;
  window->setSubject(news->getTitle());
  window->setText(news->getBody());
  window->open();
  return true;
}
