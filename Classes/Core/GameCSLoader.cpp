#include "Core/GameCSLoader.h"

#include <vector>

#include "Core/SystemText.h"
#include "Files/FileUtils.h"
#include "UI/Text.h"
#include "Widget/ApprovalWindowLayer.h"
#include "Widget/ArticleListItemButtonNode.h"
#include "Widget/ArticleWindowLayer.h"
#include "Widget/BaseButtonNode.h"
#include "Widget/BaseProgressBarNode.h"
#include "Widget/BaseSerialNode.h"
#include "Widget/BaseSliderNode.h"
#include "Widget/BaseSwitchNode.h"
#include "Widget/BaseWidgetNode.h"
#include "Widget/BattleListItemButtonNode.h"
#include "Widget/BattleRankListItemButtonNode.h"
#include "Widget/BgGachaLayer.h"
#include "Widget/BgMainLayer.h"
#include "Widget/BgPackOpenLayer.h"
#include "Widget/CardBaseInfoCharaNode.h"
#include "Widget/CardBaseInfoVarkeNode.h"
#include "Widget/CardCollectionWindowLayer.h"
#include "Widget/CardFilterSettingWindowLayer.h"
#include "Widget/CardGrowWindowLayer.h"
#include "Widget/CardHolderWindowLayer.h"
#include "Widget/CardImageViewNode.h"
#include "Widget/CardRarityIconNode.h"
#include "Widget/CardResolutionWindowLayer.h"
#include "Widget/CardSetSettingWindowLayer.h"
#include "Widget/CardWindowLayer.h"
#include "Widget/CharaCardListItemButtonNode.h"
#include "Widget/CheckUserPolicyWindowLayer.h"
#include "Widget/CheckWindowLayer.h"
#include "Widget/ConfigWindowLayer.h"
#include "Widget/ConnectWindowLayer.h"
#include "Widget/DataSuccessionWindowLayer.h"
#include "Widget/DeckListItemButtonNode.h"
#include "Widget/DuelButtonNode.h"
#include "Widget/DuelEventWindowLayer.h"
#include "Widget/DuelQuestWindowLayer.h"
#include "Widget/EventListItemButtonNode.h"
#include "Widget/FooterLayer.h"
#include "Widget/FriendListItemButtonNode.h"
#include "Widget/FriendSearchResultWindowLayer.h"
#include "Widget/FriendWindowLayer.h"
#include "Widget/GachaTicketListItemButtonNode.h"
#include "Widget/GachaUseTicketWindowLayer.h"
#include "Widget/HeaderLayer.h"
#include "Widget/HelpWindowLayer.h"
#include "Widget/InformationListItemButtonNode.h"
#include "Widget/InformationWindowLayer.h"
#include "Widget/InputTextWindowLayer.h"
#include "Widget/ItemBaseInfoNode.h"
#include "Widget/ItemIconNode.h"
#include "Widget/LicenseWindowLayer.h"
#include "Widget/LinkIconNode.h"
#include "Widget/ListItemButtonNode.h"
#include "Widget/ListItemSwitchNode.h"
#include "Widget/LoadingWindowLayer.h"
#include "Widget/MailWindowLayer.h"
#include "Widget/MessageWindowLayer.h"
#include "Widget/MissionButtonNode.h"
#include "Widget/MissionListItemButtonNode.h"
#include "Widget/NewNumberNode.h"
#include "Widget/NoticeWindowLayer.h"
#include "Widget/NumberSettingNode.h"
#include "Widget/OpenPackWindowLayer.h"
#include "Widget/PackAnimeNode.h"
#include "Widget/PageButtonNode.h"
#include "Widget/PageSettingWindowLayer.h"
#include "Widget/PageViewNode.h"
#include "Widget/PresentListItemButtonNode.h"
#include "Widget/QuestListItemButtonNode.h"
#include "Widget/RankerListItemButtonNode.h"
#include "Widget/RollingFlashAnimeNode.h"
#include "Widget/SalementionWindowLayer.h"
#include "Widget/ScrollViewNode.h"
#include "Widget/SelectWindowLayer.h"
#include "Widget/SetSettingButtonNode.h"
#include "Widget/SingleWordWindowLayer.h"
#include "Widget/SoftwareLicenseWindowLayer.h"
#include "Widget/SwitchSetNode.h"
#include "Widget/TabButtonNode.h"
#include "Widget/TabButtonSetNode.h"
#include "Widget/TextBoxNode.h"
#include "Widget/TextLabelListItemButtonNode.h"
#include "Widget/TextLabelListItemSwitchNode.h"
#include "Widget/TextScrollViewNode.h"
#include "Widget/TitleLayer.h"
#include "Widget/TwinkleRAnimeNode.h"
#include "Widget/TwinkleRRAnimeNode.h"
#include "Widget/TwinkleRRRAnimeNode.h"
#include "Widget/UseItemButtonNode.h"
#include "Widget/UsePointButtonNode.h"
#include "Widget/UserBaseInfoNode.h"
#include "Widget/UserPolicyWindowLayer.h"
#include "Widget/UserSearchSettingWindowLayer.h"
#include "Widget/VarkeCardListItemButtonNode.h"
#include "Widget/ZoomCardImageViewNode.h"

namespace gamewidgetloader_detail {

namespace {
std::vector<void (*)()>& destroyers() {
  static std::vector<void (*)()> list;
  return list;
}
}  // namespace

void registerDestroyer(void (*destroy)()) { destroyers().push_back(destroy); }

}  // namespace gamewidgetloader_detail

namespace {

void onNodeLoaded(engine::Ref* ref) {
  if (auto* widget = dynamic_cast<BaseWidgetNode*>(ref)) widget->onLoaded();
}

}  // namespace

void GameCSLoader::initialize() {
  engine::FileUtils::getInstance()->addSearchPath("csbs");
  // One reader per custom widget class, in the game's registration order; each class registers
  // here as it is written.
  registerReader<ScrollViewNode>("ScrollViewNode");
  registerReader<PageViewNode>("PageViewNode");
  registerReader<TextBoxNode>("TextBoxNode");
  registerReader<BaseButtonNode>("BaseButtonNode");
  registerReader<BaseSerialNode>("BaseSerialNode");
  registerReader<BaseSwitchNode>("BaseSwitchNode");
  registerReader<TextLabelListItemSwitchNode>("TextLabelListItemSwitchNode");
  registerReader<UserBaseInfoNode>("UserBaseInfoNode");
  registerReader<CardBaseInfoCharaNode>("CardBaseInfoCharaNode");
  registerReader<CardBaseInfoVarkeNode>("CardBaseInfoVarkeNode");
  registerReader<TabButtonNode>("TabButtonNode");
  registerReader<TabButtonSetNode>("TabButtonSetNode");
  registerReader<TextScrollViewNode>("TextScrollViewNode");
  registerReader<BaseSliderNode>("BaseSliderNode");
  registerReader<BaseProgressBarNode>("BaseProgressBarNode");
  registerReader<SwitchSetNode>("SwitchSetNode");
  registerReader<NumberSettingNode>("NumberSettingNode");
  registerReader<InformationWindowLayer>("InformationWindowLayer");
  registerReader<PageSettingWindowLayer>("PageSettingWindowLayer");
  registerReader<UserSearchSettingWindowLayer>("UserSearchSettingWindowLayer");
  registerReader<CardSetSettingWindowLayer>("CardSetSettingWindowLayer");
  registerReader<ConfigWindowLayer>("ConfigWindowLayer");
  registerReader<BgMainLayer>("BgMainLayer");
  registerReader<HeaderLayer>("HeaderLayer");
  registerReader<FooterLayer>("FooterLayer");
  registerReader<MissionButtonNode>("MissionButtonNode");
  registerReader<DuelButtonNode>("DuelButtonNode");
  registerReader<CardImageViewNode>("CardImageViewNode");
  registerReader<ZoomCardImageViewNode>("ZoomCardImageViewNode");
  registerReader<InputTextWindowLayer>("InputTextWindowLayer");
  registerReader<NewNumberNode>("NewNumberNode");
  registerReader<ListItemButtonNode>("ListItemButtonNode");
  registerReader<ListItemSwitchNode>("ListItemSwitchNode");
  registerReader<BgGachaLayer>("BgGachaLayer");
  registerReader<GachaTicketListItemButtonNode>("GachaTicketListItemButtonNode");
  registerReader<InformationListItemButtonNode>("InformationListItemButtonNode");
  registerReader<ArticleListItemButtonNode>("ArticleListItemButtonNode");
  registerReader<PresentListItemButtonNode>("PresentListItemButtonNode");
  registerReader<MissionListItemButtonNode>("MissionListItemButtonNode");
  registerReader<BattleListItemButtonNode>("BattleListItemButtonNode");
  registerReader<BattleRankListItemButtonNode>("BattleRankListItemButtonNode");
  registerReader<QuestListItemButtonNode>("QuestListItemButtonNode");
  registerReader<EventListItemButtonNode>("EventListItemButtonNode");
  registerReader<DeckListItemButtonNode>("DeckListItemButtonNode");
  registerReader<FriendListItemButtonNode>("FriendListItemButtonNode");
  registerReader<FriendWindowLayer>("FriendWindowLayer");
  registerReader<FriendSearchResultWindowLayer>("FriendSearchResultWindowLayer");
  registerReader<ApprovalWindowLayer>("ApprovalWindowLayer");
  registerReader<CardWindowLayer>("CardWindowLayer");
  registerReader<CardCollectionWindowLayer>("CardCollectionWindowLayer");
  registerReader<CardHolderWindowLayer>("CardHolderWindowLayer");
  registerReader<CardResolutionWindowLayer>("CardResolutionWindowLayer");
  registerReader<CardGrowWindowLayer>("CardGrowWindowLayer");
  registerReader<PageButtonNode>("PageButtonNode");
  registerReader<ItemIconNode>("ItemIconNode");
  registerReader<ItemBaseInfoNode>("ItemBaseInfoNode");
  registerReader<GachaUseTicketWindowLayer>("GachaUseTicketWindowLayer");
  registerReader<UseItemButtonNode>("UseItemButtonNode");
  registerReader<UsePointButtonNode>("UsePointButtonNode");
  registerReader<ArticleWindowLayer>("ArticleWindowLayer");
  registerReader<ConnectWindowLayer>("ConnectWindowLayer");
  registerReader<SingleWordWindowLayer>("SingleWordWindowLayer");
  registerReader<LoadingWindowLayer>("LoadingWindowLayer");
  registerReader<MailWindowLayer>("MailWindowLayer");
  registerReader<DuelEventWindowLayer>("DuelEventWindowLayer");
  registerReader<DuelQuestWindowLayer>("DuelQuestWindowLayer");
  registerReader<CardFilterSettingWindowLayer>("CardFilterSettingWindowLayer");
  registerReader<CharaCardListItemButtonNode>("CharaCardListItemButtonNode");
  registerReader<VarkeCardListItemButtonNode>("VarkeCardListItemButtonNode");
  registerReader<SetSettingButtonNode>("SetSettingButtonNode");
  registerReader<CardRarityIconNode>("CardRarityIconNode");
  registerReader<LinkIconNode>("LinkIconNode");
  registerReader<CheckUserPolicyWindowLayer>("CheckUserPolicyWindowLayer");
  registerReader<UserPolicyWindowLayer>("UserPolicyWindowLayer");
  registerReader<TitleLayer>("TitleLayer");
  registerReader<MessageWindowLayer>("MessageWindowLayer");
  registerReader<BgPackOpenLayer>("BgPackOpenLayer");
  registerReader<PackAnimeNode>("PackAnimeNode");
  registerReader<OpenPackWindowLayer>("OpenPackWindowLayer");
  registerReader<RollingFlashAnimeNode>("RollingFlashAnimeNode");
  registerReader<TwinkleRAnimeNode>("TwinkleRAnimeNode");
  registerReader<TwinkleRRAnimeNode>("TwinkleRRAnimeNode");
  registerReader<TwinkleRRRAnimeNode>("TwinkleRRRAnimeNode");
  registerReader<CheckWindowLayer>("CheckWindowLayer");
  registerReader<SelectWindowLayer>("SelectWindowLayer");
  registerReader<TextLabelListItemButtonNode>("TextLabelListItemButtonNode");
  registerReader<HelpWindowLayer>("HelpWindowLayer");
  registerReader<RankerListItemButtonNode>("RankerListItemButtonNode");
  registerReader<NoticeWindowLayer>("NoticeWindowLayer");
  registerReader<DataSuccessionWindowLayer>("DataSuccessionWindowLayer");
  registerReader<SoftwareLicenseWindowLayer>("SoftwareLicenseWindowLayer");
  registerReader<LicenseWindowLayer>("LicenseWindowLayer");
  registerReader<SalementionWindowLayer>("SalementionWindowLayer");
}

void GameCSLoader::finalize() {
  auto& list = gamewidgetloader_detail::destroyers();
  for (auto destroy : list) destroy();
  list.clear();
}

engine::Node* GameCSLoader::createNode(const std::string& path) {
  engine::Node* root = engine::CSLoader::createNode(path, onNodeLoaded);
  if (!root) return nullptr;
  onNodeLoaded(root);
  replaceSystemTexts(root);
  return root;
}

void GameCSLoader::replaceSystemTexts(engine::Node* root) {
  if (!root) return;
  if (auto* text = dynamic_cast<engine::ui::Text*>(root)) {
    const std::string current = text->getString();
    if (current.compare(0, 6, "ST_UI_") == 0) text->setString(SystemText::get(current.c_str()));
  }
  for (engine::Node* child : root->getChildren()) replaceSystemTexts(child);
}
