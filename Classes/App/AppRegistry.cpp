#include "App/AppRegistry.h"

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "Core/GameCSLoader.h"
#include "Core/SceneRouter.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/DeckData.h"
#include "Scene/AllCardScene.h"
#include "Scene/BaseScene.h"
#include "Scene/CardHolderScene.h"
#include "Scene/CardMenuScene.h"
#include "Scene/CollectionScene.h"
#include "Scene/DeckEditScene.h"
#include "Scene/GrowCardScene.h"
#include "Scene/ResolutionCardScene.h"
#include "Scene/Debug/CsdTestScene.h"
#include "Scene/Debug/DebugScene.h"
#include "Scene/Debug/DuelEffectTestScene.h"
#include "Scene/Debug/NetworkTestScene.h"
#include "Scene/Debug/PackOpenTestScene.h"
#include "Scene/Debug/ResourceDownloadTestScene.h"
#include "Scene/DuelScene.h"
#include "Scene/DeckSelectArgs.h"
#include "Scene/DeckSelectScene.h"
#include "Scene/DuelModeSelectScene.h"
#include "Scene/DuelScene.h"
#include "Scene/FriendScene.h"
#include "Scene/FriendSearchScene.h"
#include "Scene/EtcMenuScene.h"
#include "Scene/HelpScene.h"
#include "Scene/InformationScene.h"
#include "Scene/InformationStartScene.h"
#include "Scene/MainScene.h"
#include "Scene/PreDuelLoadingScene.h"
#include "Scene/RuleScene.h"
#include "Scene/GachaMenuScene.h"
#include "Scene/PackOpenArgs.h"
#include "Scene/PackOpenScene.h"
#include "Scene/ShopMenuScene.h"
#include "Scene/MissionScene.h"
#include "Scene/PresentBoxScene.h"
#include "Scene/RankingScene.h"
#include "Scene/TitleScene.h"
#include "Scene/UserPolicyCheckScene.h"
#include "Scene/UserRegisterScene.h"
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
#include "Widget/DownloadWindowView.h"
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

namespace {

// A scene made with create() and faded in over the running one.
template <class T>
void registerPlainScene(SceneId id) {
  SceneRouter::registerScene(id, [](const SceneArgs&) { BaseScene::replaceScene(T::create()); });
}

}  // namespace

void AppRegistry::registerReaders() {
  GameCSLoader::initialize();
  // Each class registers here as it is written.
  GameCSLoader::registerReader<ScrollViewNode>("ScrollViewNode");
  GameCSLoader::registerReader<PageViewNode>("PageViewNode");
  GameCSLoader::registerReader<TextBoxNode>("TextBoxNode");
  GameCSLoader::registerReader<BaseButtonNode>("BaseButtonNode");
  GameCSLoader::registerReader<BaseSerialNode>("BaseSerialNode");
  GameCSLoader::registerReader<BaseSwitchNode>("BaseSwitchNode");
  GameCSLoader::registerReader<TextLabelListItemSwitchNode>("TextLabelListItemSwitchNode");
  GameCSLoader::registerReader<UserBaseInfoNode>("UserBaseInfoNode");
  GameCSLoader::registerReader<CardBaseInfoCharaNode>("CardBaseInfoCharaNode");
  GameCSLoader::registerReader<CardBaseInfoVarkeNode>("CardBaseInfoVarkeNode");
  GameCSLoader::registerReader<TabButtonNode>("TabButtonNode");
  GameCSLoader::registerReader<TabButtonSetNode>("TabButtonSetNode");
  GameCSLoader::registerReader<TextScrollViewNode>("TextScrollViewNode");
  GameCSLoader::registerReader<BaseSliderNode>("BaseSliderNode");
  GameCSLoader::registerReader<BaseProgressBarNode>("BaseProgressBarNode");
  GameCSLoader::registerReader<SwitchSetNode>("SwitchSetNode");
  GameCSLoader::registerReader<NumberSettingNode>("NumberSettingNode");
  GameCSLoader::registerReader<InformationWindowLayer>("InformationWindowLayer");
  GameCSLoader::registerReader<PageSettingWindowLayer>("PageSettingWindowLayer");
  GameCSLoader::registerReader<UserSearchSettingWindowLayer>("UserSearchSettingWindowLayer");
  GameCSLoader::registerReader<CardSetSettingWindowLayer>("CardSetSettingWindowLayer");
  GameCSLoader::registerReader<ConfigWindowLayer>("ConfigWindowLayer");
  GameCSLoader::registerReader<BgMainLayer>("BgMainLayer");
  GameCSLoader::registerReader<HeaderLayer>("HeaderLayer");
  GameCSLoader::registerReader<FooterLayer>("FooterLayer");
  GameCSLoader::registerReader<MissionButtonNode>("MissionButtonNode");
  GameCSLoader::registerReader<DuelButtonNode>("DuelButtonNode");
  GameCSLoader::registerReader<CardImageViewNode>("CardImageViewNode");
  GameCSLoader::registerReader<ZoomCardImageViewNode>("ZoomCardImageViewNode");
  GameCSLoader::registerReader<InputTextWindowLayer>("InputTextWindowLayer");
  GameCSLoader::registerReader<NewNumberNode>("NewNumberNode");
  GameCSLoader::registerReader<ListItemButtonNode>("ListItemButtonNode");
  GameCSLoader::registerReader<ListItemSwitchNode>("ListItemSwitchNode");
  GameCSLoader::registerReader<BgGachaLayer>("BgGachaLayer");
  GameCSLoader::registerReader<GachaTicketListItemButtonNode>("GachaTicketListItemButtonNode");
  GameCSLoader::registerReader<InformationListItemButtonNode>("InformationListItemButtonNode");
  GameCSLoader::registerReader<ArticleListItemButtonNode>("ArticleListItemButtonNode");
  GameCSLoader::registerReader<PresentListItemButtonNode>("PresentListItemButtonNode");
  GameCSLoader::registerReader<MissionListItemButtonNode>("MissionListItemButtonNode");
  GameCSLoader::registerReader<BattleListItemButtonNode>("BattleListItemButtonNode");
  GameCSLoader::registerReader<BattleRankListItemButtonNode>("BattleRankListItemButtonNode");
  GameCSLoader::registerReader<QuestListItemButtonNode>("QuestListItemButtonNode");
  GameCSLoader::registerReader<EventListItemButtonNode>("EventListItemButtonNode");
  GameCSLoader::registerReader<DeckListItemButtonNode>("DeckListItemButtonNode");
  GameCSLoader::registerReader<FriendListItemButtonNode>("FriendListItemButtonNode");
  GameCSLoader::registerReader<FriendWindowLayer>("FriendWindowLayer");
  GameCSLoader::registerReader<FriendSearchResultWindowLayer>("FriendSearchResultWindowLayer");
  GameCSLoader::registerReader<ApprovalWindowLayer>("ApprovalWindowLayer");
  GameCSLoader::registerReader<CardWindowLayer>("CardWindowLayer");
  GameCSLoader::registerReader<CardCollectionWindowLayer>("CardCollectionWindowLayer");
  GameCSLoader::registerReader<CardHolderWindowLayer>("CardHolderWindowLayer");
  GameCSLoader::registerReader<CardResolutionWindowLayer>("CardResolutionWindowLayer");
  GameCSLoader::registerReader<CardGrowWindowLayer>("CardGrowWindowLayer");
  GameCSLoader::registerReader<PageButtonNode>("PageButtonNode");
  GameCSLoader::registerReader<ItemIconNode>("ItemIconNode");
  GameCSLoader::registerReader<ItemBaseInfoNode>("ItemBaseInfoNode");
  GameCSLoader::registerReader<GachaUseTicketWindowLayer>("GachaUseTicketWindowLayer");
  GameCSLoader::registerReader<UseItemButtonNode>("UseItemButtonNode");
  GameCSLoader::registerReader<UsePointButtonNode>("UsePointButtonNode");
  GameCSLoader::registerReader<ArticleWindowLayer>("ArticleWindowLayer");
  GameCSLoader::registerReader<ConnectWindowLayer>("ConnectWindowLayer");
  GameCSLoader::registerReader<SingleWordWindowLayer>("SingleWordWindowLayer");
  GameCSLoader::registerReader<LoadingWindowLayer>("LoadingWindowLayer");
  GameCSLoader::registerReader<MailWindowLayer>("MailWindowLayer");
  GameCSLoader::registerReader<DuelEventWindowLayer>("DuelEventWindowLayer");
  GameCSLoader::registerReader<DuelQuestWindowLayer>("DuelQuestWindowLayer");
  GameCSLoader::registerReader<CardFilterSettingWindowLayer>("CardFilterSettingWindowLayer");
  GameCSLoader::registerReader<CharaCardListItemButtonNode>("CharaCardListItemButtonNode");
  GameCSLoader::registerReader<VarkeCardListItemButtonNode>("VarkeCardListItemButtonNode");
  GameCSLoader::registerReader<SetSettingButtonNode>("SetSettingButtonNode");
  GameCSLoader::registerReader<CardRarityIconNode>("CardRarityIconNode");
  GameCSLoader::registerReader<LinkIconNode>("LinkIconNode");
  GameCSLoader::registerReader<CheckUserPolicyWindowLayer>("CheckUserPolicyWindowLayer");
  GameCSLoader::registerReader<UserPolicyWindowLayer>("UserPolicyWindowLayer");
  GameCSLoader::registerReader<TitleLayer>("TitleLayer");
  GameCSLoader::registerReader<MessageWindowLayer>("MessageWindowLayer");
  GameCSLoader::registerReader<BgPackOpenLayer>("BgPackOpenLayer");
  GameCSLoader::registerReader<PackAnimeNode>("PackAnimeNode");
  GameCSLoader::registerReader<OpenPackWindowLayer>("OpenPackWindowLayer");
  GameCSLoader::registerReader<RollingFlashAnimeNode>("RollingFlashAnimeNode");
  GameCSLoader::registerReader<TwinkleRAnimeNode>("TwinkleRAnimeNode");
  GameCSLoader::registerReader<TwinkleRRAnimeNode>("TwinkleRRAnimeNode");
  GameCSLoader::registerReader<TwinkleRRRAnimeNode>("TwinkleRRRAnimeNode");
  GameCSLoader::registerReader<CheckWindowLayer>("CheckWindowLayer");
  GameCSLoader::registerReader<SelectWindowLayer>("SelectWindowLayer");
  GameCSLoader::registerReader<TextLabelListItemButtonNode>("TextLabelListItemButtonNode");
  GameCSLoader::registerReader<HelpWindowLayer>("HelpWindowLayer");
  GameCSLoader::registerReader<RankerListItemButtonNode>("RankerListItemButtonNode");
  GameCSLoader::registerReader<NoticeWindowLayer>("NoticeWindowLayer");
  GameCSLoader::registerReader<DataSuccessionWindowLayer>("DataSuccessionWindowLayer");
  GameCSLoader::registerReader<SoftwareLicenseWindowLayer>("SoftwareLicenseWindowLayer");
  GameCSLoader::registerReader<LicenseWindowLayer>("LicenseWindowLayer");
  GameCSLoader::registerReader<SalementionWindowLayer>("SalementionWindowLayer");
}

void AppRegistry::registerScenes() {
  registerPlainScene<TitleScene>(SceneId::Title);
  registerPlainScene<UserPolicyCheckScene>(SceneId::UserPolicyCheck);
  registerPlainScene<UserRegisterScene>(SceneId::UserRegister);
  registerPlainScene<InformationStartScene>(SceneId::InformationStart);
  registerPlainScene<InformationScene>(SceneId::Information);
  registerPlainScene<MainScene>(SceneId::Main);
  registerPlainScene<PreDuelLoadingScene>(SceneId::PreDuelLoading);
  registerPlainScene<DuelScene>(SceneId::Duel);
  // The gacha menu opens on a pack (-1: the first); the pack opening takes the drawn cards.
  SceneRouter::registerScene(SceneId::Gacha,
                             [](const SceneArgs& args) { BaseScene::replaceScene(GachaMenuScene::create(args.value)); });
  SceneRouter::registerScene(SceneId::PackOpen, [](const SceneArgs& args) {
    const auto* open = std::any_cast<PackOpenArgs>(&args.payload);
    if (!open || !open->cards) return;
    std::vector<CardData*> cards;
    for (auto& card : *open->cards) cards.push_back(card.release());
    open->cards->clear();
    if (PackOpenScene* scene = PackOpenScene::create(open->packId, std::move(cards), open->present, open->test)) {
      BaseScene::replaceScene(scene);
    }
  });
  registerPlainScene<ShopMenuScene>(SceneId::Shop);
  registerPlainScene<PresentBoxScene>(SceneId::PresentBox);
  registerPlainScene<FriendScene>(SceneId::Friend);
  registerPlainScene<FriendSearchScene>(SceneId::FriendSearch);
  registerPlainScene<RankingScene>(SceneId::Ranking);
  registerPlainScene<MissionScene>(SceneId::Mission);
  // The tab by its number (battle, quest, event); any other value opens the battle tab.
  SceneRouter::registerScene(SceneId::DuelModeSelect, [](const SceneArgs& args) {
    const bool known = args.value >= DuelModeSelectScene::CATEGORY_BATTLE && args.value <= DuelModeSelectScene::CATEGORY_EVENT;
    BaseScene::replaceScene(DuelModeSelectScene::create(
        known ? static_cast<DuelModeSelectScene::Category>(args.value) : DuelModeSelectScene::CATEGORY_BATTLE));
  });
  // A DeckSelectArgs payload picks a deck for a duel; without one the decks are edited.
  SceneRouter::registerScene(SceneId::DeckSelect, [](const SceneArgs& args) {
    BaseScene::replaceScene(DeckSelectScene::createFromArgs(std::any_cast<DeckSelectArgs>(&args.payload)));
  });
  registerPlainScene<EtcMenuScene>(SceneId::Other);
  registerPlainScene<HelpScene>(SceneId::Help);
  registerPlainScene<RuleScene>(SceneId::Rule);
  // The card screens; the all-cards list opens on a pack (-1: from the other menu).
  registerPlainScene<CardMenuScene>(SceneId::CardMenu);
  registerPlainScene<CardHolderScene>(SceneId::CardHolder);
  registerPlainScene<CollectionScene>(SceneId::CardCollection);
  registerPlainScene<GrowCardScene>(SceneId::CardGrowth);
  registerPlainScene<ResolutionCardScene>(SceneId::CardExchange);
  SceneRouter::registerScene(SceneId::AllCard,
                             [](const SceneArgs& args) { BaseScene::replaceScene(AllCardScene::create(args.value)); });
  // The debug menu and its test scenes, reached only through the other menu's hidden entry.
  registerPlainScene<DebugScene>(SceneId::Debug);
  registerPlainScene<CsdTestScene>(SceneId::CsdTest);
  registerPlainScene<DuelEffectTestScene>(SceneId::DuelEffectTest);
  registerPlainScene<NetworkTestScene>(SceneId::NetworkTest);
  registerPlainScene<PackOpenTestScene>(SceneId::PackOpenTest);
  registerPlainScene<ResourceDownloadTestScene>(SceneId::ResourceDownloadTest);
  // The editor works on its own copy of the deck that deck selection read.
  SceneRouter::registerScene(SceneId::DeckEdit, [](const SceneArgs& args) {
    const auto* deck = std::any_cast<std::shared_ptr<DeckData>>(&args.payload);
    if (!deck || !*deck) return;
    if (DeckEditScene* scene = DeckEditScene::create((*deck)->clone())) BaseScene::replaceScene(scene);
  });
  ResourceManager::setWindowViewFactory([] { return std::make_unique<DownloadWindowView>(); });
}
