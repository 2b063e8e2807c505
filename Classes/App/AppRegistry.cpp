/*
 * Hands the lower layers what they call on later: widget readers by class name for GameCSLoader,
 * scene openers by SceneId for SceneRouter, and the maker of download windows for ResourceManager.
 * No scene or window is built during registration; an opener runs when the router is asked for its
 * id, makes the scene and passes it to BaseScene::replaceScene. Arguments travel in SceneArgs, as
 * a number in value or as a std::any in payload, and the openers that use them read them there.
 * AppDelegate calls registerReaders() and then registerScenes() before it runs the first scene, so
 * everything is in place by then.
 */
#include "App/AppRegistry.h"

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "Core/GameCSLoader.h"
#include "Core/SceneRouter.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/DeckData.h"
#include "Scene/Card/AllCardScene.h"
#include "Scene/BaseScene.h"
#include "Scene/Card/CardHolderScene.h"
#include "Scene/Card/CardMenuScene.h"
#include "Scene/Card/CollectionScene.h"
#include "Scene/Deck/DeckEditScene.h"
#include "Scene/Card/GrowCardScene.h"
#include "Scene/Card/ResolutionCardScene.h"
#include "Scene/Debug/CsdTestScene.h"
#include "Scene/Debug/DebugScene.h"
#include "Scene/Debug/DuelEffectTestScene.h"
#include "Scene/Debug/NetworkTestScene.h"
#include "Scene/Debug/PackOpenTestScene.h"
#include "Scene/Debug/ResourceDownloadTestScene.h"
#include "Scene/Duel/DuelScene.h"
#include "Scene/Duel/DeckSelectArgs.h"
#include "Scene/Duel/DeckSelectScene.h"
#include "Scene/Duel/DuelModeSelectScene.h"
#include "Scene/Duel/DuelScene.h"
#include "Scene/Home/FriendScene.h"
#include "Scene/Home/FriendSearchScene.h"
#include "Scene/Menu/EtcMenuScene.h"
#include "Scene/Menu/HelpScene.h"
#include "Scene/Home/InformationScene.h"
#include "Scene/Startup/InformationStartScene.h"
#include "Scene/Home/MainScene.h"
#include "Scene/Duel/PreDuelLoadingScene.h"
#include "Scene/Menu/RuleScene.h"
#include "Scene/Gacha/GachaMenuScene.h"
#include "Scene/Gacha/PackOpenArgs.h"
#include "Scene/Gacha/PackOpenScene.h"
#include "Scene/Menu/ShopMenuScene.h"
#include "Scene/Home/MissionScene.h"
#include "Scene/Home/PresentBoxScene.h"
#include "Scene/Home/RankingScene.h"
#include "Scene/Startup/TitleScene.h"
#include "Scene/Startup/UserPolicyCheckScene.h"
#include "Scene/Startup/UserRegisterScene.h"
#include "Widget/Window/ApprovalWindowLayer.h"
#include "Widget/List/ArticleListItemButtonNode.h"
#include "Widget/Window/ArticleWindowLayer.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/BaseProgressBarNode.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Kit/BaseSliderNode.h"
#include "Widget/Kit/BaseSwitchNode.h"
#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/List/BattleListItemButtonNode.h"
#include "Widget/List/BattleRankListItemButtonNode.h"
#include "Widget/Layer/BgGachaLayer.h"
#include "Widget/Layer/BgMainLayer.h"
#include "Widget/Layer/BgPackOpenLayer.h"
#include "Widget/Card/CardBaseInfoCharaNode.h"
#include "Widget/Card/CardBaseInfoVarkeNode.h"
#include "Widget/Card/CardCollectionWindowLayer.h"
#include "Widget/Window/CardFilterSettingWindowLayer.h"
#include "Widget/Card/CardGrowWindowLayer.h"
#include "Widget/Card/CardHolderWindowLayer.h"
#include "Widget/Card/CardImageViewNode.h"
#include "Widget/Card/CardRarityIconNode.h"
#include "Widget/Card/CardResolutionWindowLayer.h"
#include "Widget/Window/CardSetSettingWindowLayer.h"
#include "Widget/Card/CardWindowLayer.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/Window/CheckUserPolicyWindowLayer.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Window/ConfigWindowLayer.h"
#include "Widget/Window/ConnectWindowLayer.h"
#include "Widget/Window/DataSuccessionWindowLayer.h"
#include "Widget/List/DeckListItemButtonNode.h"
#include "Widget/Window/DownloadWindowView.h"
#include "Widget/Kit/DuelButtonNode.h"
#include "Widget/Window/DuelEventWindowLayer.h"
#include "Widget/Window/DuelQuestWindowLayer.h"
#include "Widget/List/EventListItemButtonNode.h"
#include "Widget/Layer/FooterLayer.h"
#include "Widget/List/FriendListItemButtonNode.h"
#include "Widget/Window/FriendSearchResultWindowLayer.h"
#include "Widget/Window/FriendWindowLayer.h"
#include "Widget/List/GachaTicketListItemButtonNode.h"
#include "Widget/Window/GachaUseTicketWindowLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/Window/HelpWindowLayer.h"
#include "Widget/List/InformationListItemButtonNode.h"
#include "Widget/Window/InformationWindowLayer.h"
#include "Widget/Window/InputTextWindowLayer.h"
#include "Widget/Card/ItemBaseInfoNode.h"
#include "Widget/Kit/ItemIconNode.h"
#include "Widget/Window/LicenseWindowLayer.h"
#include "Widget/Card/LinkIconNode.h"
#include "Widget/List/ListItemButtonNode.h"
#include "Widget/List/ListItemSwitchNode.h"
#include "Widget/Window/LoadingWindowLayer.h"
#include "Widget/Window/MailWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Kit/MissionButtonNode.h"
#include "Widget/List/MissionListItemButtonNode.h"
#include "Widget/Kit/NewNumberNode.h"
#include "Widget/Window/NoticeWindowLayer.h"
#include "Widget/Kit/NumberSettingNode.h"
#include "Widget/Card/OpenPackWindowLayer.h"
#include "Widget/Layer/PackAnimeNode.h"
#include "Widget/Kit/PageButtonNode.h"
#include "Widget/Window/PageSettingWindowLayer.h"
#include "Widget/List/PageViewNode.h"
#include "Widget/List/PresentListItemButtonNode.h"
#include "Widget/List/QuestListItemButtonNode.h"
#include "Widget/List/RankerListItemButtonNode.h"
#include "Widget/Layer/RollingFlashAnimeNode.h"
#include "Widget/Window/SalementionWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Window/SelectWindowLayer.h"
#include "Widget/Kit/SetSettingButtonNode.h"
#include "Widget/Window/SingleWordWindowLayer.h"
#include "Widget/Window/SoftwareLicenseWindowLayer.h"
#include "Widget/Kit/SwitchSetNode.h"
#include "Widget/Kit/TabButtonNode.h"
#include "Widget/Kit/TabButtonSetNode.h"
#include "Widget/Kit/TextBoxNode.h"
#include "Widget/List/TextLabelListItemButtonNode.h"
#include "Widget/List/TextLabelListItemSwitchNode.h"
#include "Widget/Text/TextScrollViewNode.h"
#include "Widget/Layer/TitleLayer.h"
#include "Widget/Layer/TwinkleRAnimeNode.h"
#include "Widget/Layer/TwinkleRRAnimeNode.h"
#include "Widget/Layer/TwinkleRRRAnimeNode.h"
#include "Widget/Kit/UseItemButtonNode.h"
#include "Widget/Kit/UsePointButtonNode.h"
#include "Widget/Card/UserBaseInfoNode.h"
#include "Widget/Window/UserPolicyWindowLayer.h"
#include "Widget/Window/UserSearchSettingWindowLayer.h"
#include "Widget/List/VarkeCardListItemButtonNode.h"
#include "Widget/Card/ZoomCardImageViewNode.h"

namespace {

// A scene made with create() and faded in over the running one.
template <class T>
void registerPlainScene(SceneId id) {
  // The lambda captures nothing: T is fixed when the template is instantiated, so
  // registerPlainScene<MainScene>(SceneId::Main) registers an opener that can make only a
  // MainScene. Both value and payload of the arguments are dropped here, so passing them to a
  // plain scene gives no error and has no effect. A scene that has to receive something needs its
  // own registerScene call, as Gacha and DeckEdit have below. create() runs at each opening, not
  // at registration.
  SceneRouter::registerScene(id, [](const SceneArgs&) { BaseScene::replaceScene(T::create()); });
}

}  // namespace

// Pairs each widget class with the name it is registered under. Class and name are written
// separately and the compiler does not compare them: renaming a class without its string, or
// copying a line and changing only one half, still compiles and registers the reader under the
// wrong name. A new widget also needs its header among the includes above, because the template
// has to know the class.
void AppRegistry::registerReaders() {
  // Stays ahead of the registrations, since it sets up the loader that the calls below add to.
  GameCSLoader::initialize();
  // Each class registers here as it is written.
  GameCSLoader::registerReader<ScrollViewNode>("ScrollViewNode");
  GameCSLoader::registerReader<PageViewNode>("PageViewNode");
  GameCSLoader::registerReader<TextBoxNode>("TextBoxNode");
  // The Base classes are registered in their own right, under their own names, just like the more
  // specific widgets.
  GameCSLoader::registerReader<BaseButtonNode>("BaseButtonNode");
  GameCSLoader::registerReader<BaseSerialNode>("BaseSerialNode");
  GameCSLoader::registerReader<BaseSwitchNode>("BaseSwitchNode");
  // The switch form of the text-label item is registered here and the button form,
  // TextLabelListItemButtonNode, much further down. They are separate entries, and neither name
  // covers the other.
  GameCSLoader::registerReader<TextLabelListItemSwitchNode>("TextLabelListItemSwitchNode");
  GameCSLoader::registerReader<UserBaseInfoNode>("UserBaseInfoNode");
  // Card information comes in two classes, Chara and Varke, and so do the card list items further
  // down. Each side has its own entry, so a change to one leaves the other as it was.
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
  // The general list items. The specific ones that follow, such as QuestListItemButtonNode, are
  // registered under their own full names and not through these two.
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
  // These card windows have names that begin and end alike and differ in the middle, so compare
  // class and string in full when editing a line.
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
  // The two policy windows are different classes with an entry each; CheckWindowLayer, registered
  // further down, is a third class and not a short form of the first.
  GameCSLoader::registerReader<CheckUserPolicyWindowLayer>("CheckUserPolicyWindowLayer");
  GameCSLoader::registerReader<UserPolicyWindowLayer>("UserPolicyWindowLayer");
  GameCSLoader::registerReader<TitleLayer>("TitleLayer");
  GameCSLoader::registerReader<MessageWindowLayer>("MessageWindowLayer");
  GameCSLoader::registerReader<BgPackOpenLayer>("BgPackOpenLayer");
  GameCSLoader::registerReader<PackAnimeNode>("PackAnimeNode");
  GameCSLoader::registerReader<OpenPackWindowLayer>("OpenPackWindowLayer");
  GameCSLoader::registerReader<RollingFlashAnimeNode>("RollingFlashAnimeNode");
  // These three names differ only in the number of Rs. A swapped pair would still compile, and one
  // name would then lead to the class of another.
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
  // SoftwareLicenseWindowLayer and LicenseWindowLayer are two classes, not one class under two
  // names, so both lines are needed.
  GameCSLoader::registerReader<SoftwareLicenseWindowLayer>("SoftwareLicenseWindowLayer");
  GameCSLoader::registerReader<LicenseWindowLayer>("LicenseWindowLayer");
  // The class, its header and this string share one spelling. Changing the string alone would
  // register the reader under a different name.
  GameCSLoader::registerReader<SalementionWindowLayer>("SalementionWindowLayer");
}

// Gives the router one opener for each id. The opener is chosen by id, and ids and class names do
// not always match (Other opens EtcMenuScene, CardExchange opens ResolutionCardScene), so look a
// screen up here by its id. A new screen whose create() takes no arguments needs just a
// registerPlainScene line; one that takes arguments needs a lambda that reads them from SceneArgs.
void AppRegistry::registerScenes() {
  // The first title is made directly by AppDelegate with TitleScene::create(); this entry serves
  // requests for the title that go through the router.
  registerPlainScene<TitleScene>(SceneId::Title);
  registerPlainScene<UserPolicyCheckScene>(SceneId::UserPolicyCheck);
  registerPlainScene<UserRegisterScene>(SceneId::UserRegister);
  // InformationStart and Information are separate ids with separate classes, the first from the
  // start-up scenes and the second from the home scenes, so one cannot stand in for the other.
  registerPlainScene<InformationStartScene>(SceneId::InformationStart);
  registerPlainScene<InformationScene>(SceneId::Information);
  registerPlainScene<MainScene>(SceneId::Main);
  // Neither the loading screen nor the duel is given the route's arguments, so whatever the duel
  // needs has to reach them by another way than SceneArgs.
  registerPlainScene<PreDuelLoadingScene>(SceneId::PreDuelLoading);
  registerPlainScene<DuelScene>(SceneId::Duel);
  // The gacha menu opens on a pack (-1: the first); the pack opening takes the drawn cards.
  SceneRouter::registerScene(SceneId::Gacha,
                             [](const SceneArgs& args) { BaseScene::replaceScene(GachaMenuScene::create(args.value)); });
  // The payload has to hold exactly a PackOpenArgs. The pointer form of any_cast gives null for an
  // empty payload or another type instead of throwing, and the opener then returns with the
  // running scene still in place, as it does when the cards pointer is null.
  SceneRouter::registerScene(SceneId::PackOpen, [](const SceneArgs& args) {
    const auto* open = std::any_cast<PackOpenArgs>(&args.payload);
    if (!open || !open->cards) return;
    std::vector<CardData*> cards;
    // release() takes each card out of its owning wrapper, because PackOpenScene::create receives
    // plain pointers. The wrappers left behind are null, so the clear() below drops them without
    // deleting a card. With three drawn cards, the local vector ends up with three pointers and
    // the payload's container with none. The payload is thereby used up: opening again with the
    // same one would pass an empty list.
    for (auto& card : *open->cards) cards.push_back(card.release());
    open->cards->clear();
    // The list is moved into create(), so the local vector must not be read afterwards. When
    // create() gives null, replaceScene is skipped and the running scene stays.
    if (PackOpenScene* scene = PackOpenScene::create(open->packId, std::move(cards), open->present, open->test)) {
      BaseScene::replaceScene(scene);
    }
  });
  registerPlainScene<ShopMenuScene>(SceneId::Shop);
  registerPlainScene<PresentBoxScene>(SceneId::PresentBox);
  registerPlainScene<FriendScene>(SceneId::Friend);
  // The friend search is a route of its own and starts without a search term from the caller,
  // because a plain scene ignores its arguments.
  registerPlainScene<FriendSearchScene>(SceneId::FriendSearch);
  registerPlainScene<RankingScene>(SceneId::Ranking);
  registerPlainScene<MissionScene>(SceneId::Mission);
  // The tab by its number (battle, quest, event); any other value opens the battle tab.
  SceneRouter::registerScene(SceneId::DuelModeSelect, [](const SceneArgs& args) {
    // The range test relies on the categories being consecutive numbers from CATEGORY_BATTLE to
    // CATEGORY_EVENT. A new category after CATEGORY_EVENT would fail the second comparison and
    // open the battle tab until this upper bound is moved.
    const bool known = args.value >= DuelModeSelectScene::CATEGORY_BATTLE && args.value <= DuelModeSelectScene::CATEGORY_EVENT;
    // The cast is made only for a number that passed the test, so create() is not handed a
    // Category outside that range.
    BaseScene::replaceScene(DuelModeSelectScene::create(
        known ? static_cast<DuelModeSelectScene::Category>(args.value) : DuelModeSelectScene::CATEGORY_BATTLE));
  });
  // A DeckSelectArgs payload picks a deck for a duel; without one the decks are edited.
  SceneRouter::registerScene(SceneId::DeckSelect, [](const SceneArgs& args) {
    // The any_cast gives null when the payload is empty or of another type, and that null is what
    // tells createFromArgs to open for editing. A payload of the wrong type therefore opens the
    // editing form without any error. When it is not null, the pointer leads into args itself, so
    // it is good only as long as args is, and anything needed later has to be copied out of it.
    BaseScene::replaceScene(DeckSelectScene::createFromArgs(std::any_cast<DeckSelectArgs>(&args.payload)));
  });
  // The id is Other, the class EtcMenuScene; this is the other menu that the comments below speak
  // of.
  registerPlainScene<EtcMenuScene>(SceneId::Other);
  registerPlainScene<HelpScene>(SceneId::Help);
  registerPlainScene<RuleScene>(SceneId::Rule);
  // The card screens; the all-cards list opens on a pack (-1: from the other menu).
  registerPlainScene<CardMenuScene>(SceneId::CardMenu);
  registerPlainScene<CardHolderScene>(SceneId::CardHolder);
  // From here the ids and class names part: CardCollection opens CollectionScene, CardGrowth opens
  // GrowCardScene and CardExchange opens ResolutionCardScene.
  registerPlainScene<CollectionScene>(SceneId::CardCollection);
  registerPlainScene<GrowCardScene>(SceneId::CardGrowth);
  registerPlainScene<ResolutionCardScene>(SceneId::CardExchange);
  SceneRouter::registerScene(SceneId::AllCard,
                             [](const SceneArgs& args) { BaseScene::replaceScene(AllCardScene::create(args.value)); });
  // The debug menu and its test scenes, reached only through the other menu's hidden entry.
  registerPlainScene<DebugScene>(SceneId::Debug);
  // The test scenes are registered unconditionally, with no compile-time or run-time switch around
  // them, so their ids have openers wherever registerScenes() runs.
  registerPlainScene<CsdTestScene>(SceneId::CsdTest);
  registerPlainScene<DuelEffectTestScene>(SceneId::DuelEffectTest);
  registerPlainScene<NetworkTestScene>(SceneId::NetworkTest);
  // Unlike PackOpen, this route needs no PackOpenArgs payload; the test scene is created without
  // arguments.
  registerPlainScene<PackOpenTestScene>(SceneId::PackOpenTest);
  registerPlainScene<ResourceDownloadTestScene>(SceneId::ResourceDownloadTest);
  // The editor works on its own copy of the deck that deck selection read.
  SceneRouter::registerScene(SceneId::DeckEdit, [](const SceneArgs& args) {
    // The type must match exactly: a payload stored as a plain DeckData pointer or as a shared_ptr
    // to const DeckData is not found, and the opener does nothing. A shared_ptr also suits
    // std::any, which accepts only copyable values.
    const auto* deck = std::any_cast<std::shared_ptr<DeckData>>(&args.payload);
    // Two different cases are caught here: a payload that is missing or of another type, and a
    // shared_ptr of the right type that holds no deck. The second has to be tested before the
    // clone() call below dereferences it.
    if (!deck || !*deck) return;
    // Since the scene gets a clone, edits do not show in the caller's shared deck by themselves. A
    // null scene leaves the running one in place.
    if (DeckEditScene* scene = DeckEditScene::create((*deck)->clone())) BaseScene::replaceScene(scene);
  });
  // Each call makes a new window and hands its ownership to the caller through the unique_ptr.
  // DownloadWindowView is named here, in the app layer, and ResourceManager receives it only
  // through this factory, so the factory has to be set before a download asks for its window.
  ResourceManager::setWindowViewFactory([] { return std::make_unique<DownloadWindowView>(); });
}
