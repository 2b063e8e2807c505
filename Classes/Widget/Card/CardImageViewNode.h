#pragma once

#include <string>

#include "GameData/CardData.h"
#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine::ui {
class ImageView;
}

// A card picture by card number in the image view "Image". A picture not on the device shows the
// blank card and is queued for download, so it is there the next time the card is shown.
class CardImageViewNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(CardImageViewNode);

  void onLoaded() override;
  virtual void setCardData(const CardData& card, bool async);
  virtual void setCardImage(const std::string& cardNo, bool async);
  virtual void clearCardImage();

  const std::string& getCardNo() const { return m_cardNo; }
  const std::string& getResourcePath() const { return m_resourcePath; }
  engine::ui::ImageView* getImage() const { return m_image.get(); }

 protected:
  CardImageViewNode() = default;

  // The picture this view shows of a card: the card face, or the enlarged one.
  virtual CardData::ResourceType getResourceType() const { return CardData::RESOURCE_TYPE_CARD; }
  // Async: the node stays alive until the file is read; only the latest request is shown.
  void loadImage(bool async);
  // A load still running shows nothing when it completes.
  void cancelPendingLoad() { ++m_loadGeneration; }

 private:
  std::string m_resourcePath;
  std::string m_cardNo;
  RetainedRef<engine::ui::ImageView> m_image;
  unsigned m_loadGeneration = 0;
};
