/*
 * Turns one layout object into a node: a class-specific maker creates it from "props", then the
 * common keys are applied on top. The base reader does this for plain nodes, and its
 * setPropsWithFlatBuffers() also serves the loader for laying an embedding node's keys over an
 * embedded root. Creation comes first, since the common step needs a finished node and checks its
 * real type for widget and fill settings. Scroll views get a last step that depends on the size
 * the common keys set.
 */
#include "Layout/NodeReader.h"

#include <string_view>
#include <utility>

#include "Engine/Node.h"
#include "Engine/Sprite.h"
#include "Layout/ObjectExtensionData.h"
#include "UI/Button.h"
#include "UI/CheckBox.h"
#include "UI/ImageView.h"
#include "UI/Layout.h"
#include "UI/LoadingBar.h"
#include "UI/PageView.h"
#include "UI/ScrollView.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UI/TextBMFont.h"
#include "UI/TextField.h"

namespace engine {

// One shared reader, constructed on first use. The loader falls back to it for classes without a
// reader of their own and uses it to apply an embedding node's overrides.
NodeReader* NodeReader::getInstance() {
  static NodeReader reader;
  return &reader;
}

Node* NodeReader::createNodeWithFlatBuffers(const LayoutNodeData& data) {
  Node* node = Node::create();
  setPropsWithFlatBuffers(node, data);
  return node;
}

namespace {

// The common keys a node object may have; a node has a few of them, so one pass over its members tells
// which to read instead of a search for each key.
enum CommonKey : unsigned {
  // One bit per key, so the found keys fit in one unsigned: "name" and "size" together give 1 | 8
  // = 9. A new common key needs a bit here, an entry in kKeys and a read in
  // setPropsWithFlatBuffers().
  KEY_NAME = 1u << 0,
  KEY_TAG = 1u << 1,
  KEY_ANCHOR = 1u << 2,
  KEY_SIZE = 1u << 3,
  KEY_POSITION = 1u << 4,
  KEY_SCALE = 1u << 5,
  KEY_ROTATION = 1u << 6,
  KEY_VISIBLE = 1u << 7,
  KEY_Z_ORDER = 1u << 8,
  KEY_COLOR = 1u << 9,
  KEY_OPACITY = 1u << 10,
  KEY_ACTION_TAG = 1u << 11,
  KEY_CUSTOM_PROPERTY = 1u << 12,
};

// Requires a valid view, because raw() is dereferenced without a check; the caller tests isValid()
// first. Only presence is recorded, so a key with a mistyped value still sets its bit.
unsigned commonKeysOf(const LayoutNodeData& data) {
  static const std::pair<std::string_view, unsigned> kKeys[] = {{"name", KEY_NAME},
                                                                {"tag", KEY_TAG},
                                                                {"anchor", KEY_ANCHOR},
                                                                {"size", KEY_SIZE},
                                                                {"position", KEY_POSITION},
                                                                {"scale", KEY_SCALE},
                                                                {"rotation", KEY_ROTATION},
                                                                {"visible", KEY_VISIBLE},
                                                                {"zOrder", KEY_Z_ORDER},
                                                                {"color", KEY_COLOR},
                                                                {"opacity", KEY_OPACITY},
                                                                {"actionTag", KEY_ACTION_TAG},
                                                                {"customProperty", KEY_CUSTOM_PROPERTY}};
  unsigned found = 0;
  for (const auto& member : data.raw()->GetObject()) {
    if (!member.name.IsString()) continue;
    const std::string_view name(member.name.GetString(), member.name.GetStringLength());
    for (const auto& key : kKeys) {
      // The comparison covers the whole length, so "size2" doesn't count as "size". Other keys,
      // such as "class", "props" and "children", match nothing and are passed over.
      if (name == key.first) {
        found |= key.second;
        break;
      }
    }
  }
  return found;
}

}  // namespace

// Touches only what the object names, which is what lets an embedding node override a few settings
// of the embedded root and leave the rest. A key that is present but mistyped isn't skipped: it
// sets the getter's default, so a "position" holding a string moves the node to zero. On an
// embedding node, just the props read in this method have effect; those read by the make functions
// do not.
void NodeReader::setPropsWithFlatBuffers(Node* node, const LayoutNodeData& data) {
  if (!node || !data.isValid()) return;
  const unsigned keys = commonKeysOf(data);
  if (keys & KEY_NAME) node->setName(data.getString("name"));
  if (keys & KEY_TAG) node->setTag(data.getInt("tag", Node::INVALID_TAG));
  if (keys & KEY_ANCHOR) node->setAnchorPoint(data.getVec2("anchor"));
  if (keys & KEY_SIZE) node->setContentSize(data.getSize("size"));
  if (keys & KEY_POSITION) node->setPosition(data.getVec2("position"));
  if (keys & KEY_SCALE) {
    const float uniform = data.getFloat("scale", 1.0f);
    // Accepts one number or a pair. With 2, the array read fails and falls back to (2, 2); with
    // [2, 3], the number read gives an unused 1 and the pair wins; anything else ends as (1, 1).
    const Vec2 scale = data.getVec2("scale", Vec2(uniform, uniform));
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
  }
  if (keys & KEY_ROTATION) node->setRotation(data.getFloat("rotation"));
  if (keys & KEY_VISIBLE) node->setVisible(data.getBool("visible", true));
  // This runs before the node joins its parent, and the loader passes the stored order to
  // addChild(), so the value has to be set here.
  if (keys & KEY_Z_ORDER) node->setLocalZOrder(data.getInt("zOrder"));
  if (keys & KEY_COLOR) node->setColor(data.getColor3B("color"));
  if (keys & KEY_OPACITY) node->setOpacity(static_cast<GLubyte>(data.getInt("opacity", 255)));
  if (keys & (KEY_ACTION_TAG | KEY_CUSTOM_PROPERTY)) {
    // An embedded root may already carry an extension from its own file. Reusing it keeps, for
    // example, that file's custom property when the embedding node gives only an action tag.
    ObjectExtensionData* extension = ObjectExtensionData::get(node);
    if (!extension) {
      extension = ObjectExtensionData::create();
      ObjectExtensionData::set(node, extension);
    }
    if (keys & KEY_ACTION_TAG) extension->setActionTag(data.getInt("actionTag"));
    if (keys & KEY_CUSTOM_PROPERTY) extension->setCustomProperty(data.getString("customProperty"));
  }
  // These switches live in "props" but apply to every widget class, so they are handled here once
  // instead of in each maker. Each is tested for presence first, so an absent one leaves the
  // widget as its maker set it up.
  if (auto* widget = dynamic_cast<ui::Widget*>(node)) {
    const LayoutNodeData props = data.props();
    if (props.has("touchEnabled")) widget->setTouchEnabled(props.getBool("touchEnabled"));
    if (props.has("enabled")) widget->setEnabled(props.getBool("enabled", true));
    if (props.has("bright")) widget->setBright(props.getBool("bright", true));
    if (props.has("swallowTouches")) widget->setSwallowTouches(props.getBool("swallowTouches", true));
    if (props.has("highlighted")) widget->setHighlighted(props.getBool("highlighted"));
  }
  const LayoutNodeData props = data.props();
  // Read for any node, but it has an effect only on the three types tested below. A three-number
  // colour fills with alpha 255.
  if (props.has("fill")) {
    const Color4B fill = props.getColor4B("fill");
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setFillColor(fill);
    if (auto* image = dynamic_cast<ui::ImageView*>(node)) image->setFillColor(fill);
    if (auto* button = dynamic_cast<ui::Button*>(node)) button->setFillColor(fill);
  }
}

// The null at the end is what stops the loader's loop that registers a reader for each name. A
// name added here also needs a branch in createNodeWithFlatBuffers(), or it is built as a plain
// node.
const char* const BuiltinNodeReader::CLASS_NAMES[] = {
    "Node",       "ProjectNode", "Sprite",   "Widget",    "Layout", "Button",     "CheckBox",  "Slider",
    "LoadingBar", "ScrollView",  "PageView", "ImageView", "Text",   "TextBMFont", "TextField", nullptr};

namespace {

// Anything but exactly "plist", a missing key included, means a local file.
ui::Widget::TextureResType resType(const LayoutNodeData& props) {
  return props.getString("resType") == "plist" ? ui::Widget::TextureResType::PLIST : ui::Widget::TextureResType::LOCAL;
}

// Unknown or missing text falls back to left here and to top in vAlign(), so a misspelt alignment
// passes silently.
TextHAlignment hAlign(const std::string& text) {
  if (text == "center") return TextHAlignment::CENTER;
  if (text == "right") return TextHAlignment::RIGHT;
  return TextHAlignment::LEFT;
}

TextVAlignment vAlign(const std::string& text) {
  if (text == "center") return TextVAlignment::CENTER;
  if (text == "bottom") return TextVAlignment::BOTTOM;
  return TextVAlignment::TOP;
}

// Tries the sprite frame, then the texture, then an empty sprite. A layout may give both keys,
// with the texture used when no sprite could be made from the frame.
Node* makeSprite(const LayoutNodeData& props) {
  Sprite* sprite = nullptr;
  if (props.has("frame")) sprite = Sprite::createWithSpriteFrameName(props.getString("frame"));
  if (!sprite && props.has("texture")) sprite = Sprite::create(props.getString("texture"));
  return sprite ? sprite : Sprite::create();
}

Node* makeButton(const LayoutNodeData& props) {
  ui::Button* button = ui::Button::create();
  button->setScale9Enabled(props.getBool("scale9"));
  if (props.has("capInsets")) button->setCapInsets(props.getRect("capInsets"));
  button->loadTextures(props.getString("normal"), props.getString("pressed"), props.getString("disabled"),
                       resType(props));
  // Title settings are passed on only when present, so the button keeps its own defaults for the
  // others.
  if (props.has("title")) button->setTitleText(props.getString("title"));
  if (props.has("titleFontName")) button->setTitleFontName(props.getString("titleFontName"));
  if (props.has("titleFontSize")) button->setTitleFontSize(props.getFloat("titleFontSize"));
  if (props.has("titleColor")) button->setTitleColor(props.getColor3B("titleColor"));
  return button;
}

Node* makeText(const LayoutNodeData& props) {
  ui::Text* text = ui::Text::create();
  text->setFontName(props.getString("fontName"));
  text->setFontSize(props.getFloat("fontSize", 20.0f));
  if (props.has("textColor")) text->setTextColor(props.getColor4B("textColor"));
  text->setTextHorizontalAlignment(hAlign(props.getString("hAlign")));
  text->setTextVerticalAlignment(vAlign(props.getString("vAlign")));
  // A text without an area keeps the widget's own sizing; the switch and the area size are changed
  // together or not at all.
  if (props.has("areaSize")) {
    text->ignoreContentAdaptWithSize(false);
    text->setTextAreaSize(props.getSize("areaSize"));
  }
  text->setString(props.getString("text"));
  return text;
}

Node* makeTextField(const LayoutNodeData& props) {
  ui::TextField* field = ui::TextField::create();
  field->setPlaceHolder(props.getString("placeholder"));
  field->setFontName(props.getString("fontName"));
  field->setFontSize(props.getFloat("fontSize", 20.0f));
  const int maxLength = props.getInt("maxLength");
  // The limit is on only for a positive maxLength; a missing key reads as 0 and leaves it off.
  field->setMaxLengthEnabled(maxLength > 0);
  field->setMaxLength(maxLength);
  field->setPasswordEnabled(props.getBool("password"));
  field->setString(props.getString("text"));
  return field;
}

Node* makeScrollView(const LayoutNodeData& props) {
  ui::ScrollView* view = ui::ScrollView::create();
  const std::string direction = props.getString("direction", "vertical");
  // An unknown direction scrolls vertically, the same as a missing one.
  view->setDirection(direction == "horizontal" ? ui::ScrollView::Direction::HORIZONTAL
                     : direction == "both"     ? ui::ScrollView::Direction::BOTH
                                               : ui::ScrollView::Direction::VERTICAL);
  view->setBounceEnabled(props.getBool("bounce"));
  view->setClippingEnabled(props.getBool("clipping", true));
  return view;
}

Node* makeImageView(const LayoutNodeData& props) {
  ui::ImageView* image = ui::ImageView::create();
  image->setScale9Enabled(props.getBool("scale9"));
  if (props.has("capInsets")) image->setCapInsets(props.getRect("capInsets"));
  // Without a texture key nothing is loaded and the image view is returned as created.
  if (props.has("texture")) image->loadTexture(props.getString("texture"), resType(props));
  return image;
}

Node* makeLayout(const LayoutNodeData& props) {
  ui::Layout* layout = ui::Layout::create();
  layout->setClippingEnabled(props.getBool("clipping"));
  if (props.has("backgroundColor")) {
    // One four-part colour is split over two setters, as the background colour takes no alpha:
    // [10, 20, 30, 128] gives colour (10, 20, 30) and opacity 128. With three numbers the opacity
    // is 255.
    const Color4B color = props.getColor4B("backgroundColor");
    layout->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    layout->setBackGroundColor(Color3B(color.r, color.g, color.b));
    layout->setBackGroundColorOpacity(color.a);
  }
  if (props.has("backgroundImage")) layout->setBackGroundImage(props.getString("backgroundImage"), resType(props));
  return layout;
}

}  // namespace

// Picks the maker by the class name this reader was constructed with, not by the "class" key in
// the data. One reader instance therefore builds a single class, however often the loader asks it.
Node* BuiltinNodeReader::createNodeWithFlatBuffers(const LayoutNodeData& data) {
  // Without a "props" object this is an invalid view, on which the getters give their defaults, so
  // the branches below need no check for it.
  const LayoutNodeData props = data.props();
  const std::string& c = className_;
  Node* node = nullptr;
  if (c == "Sprite") {
    node = makeSprite(props);
  } else if (c == "Widget") {
    node = ui::Widget::create();
  } else if (c == "Layout") {
    node = makeLayout(props);
  } else if (c == "Button") {
    node = makeButton(props);
  } else if (c == "CheckBox") {
    auto* box = ui::CheckBox::create(props.getString("background"), props.getString("cross"), resType(props));
    box->setSelected(props.getBool("selected"));
    node = box;
  } else if (c == "Slider") {
    auto* slider = ui::Slider::create();
    slider->loadBarTexture(props.getString("bar"), resType(props));
    slider->loadProgressBarTexture(props.getString("progressBar"), resType(props));
    // Only the first of the three ball images can come from the layout; the other two names are
    // passed empty.
    slider->loadSlidBallTextures(props.getString("ball"), "", "", resType(props));
    slider->setMaxPercent(props.getInt("maxPercent", 100));
    slider->setPercent(props.getInt("percent"));
    node = slider;
  } else if (c == "LoadingBar") {
    // Without "percent" the bar starts full, at 100. The "resType" key isn't read for this class.
    auto* bar = ui::LoadingBar::create(props.getString("texture"), props.getFloat("percent", 100.0f));
    bar->setDirection(props.getString("direction") == "right" ? ui::LoadingBar::Direction::RIGHT
                                                              : ui::LoadingBar::Direction::LEFT);
    node = bar;
  } else if (c == "ScrollView") {
    node = makeScrollView(props);
  } else if (c == "PageView") {
    auto* view = ui::PageView::create();
    view->setCustomScrollThreshold(props.getFloat("customThreshold"));
    view->setLoopable(props.getBool("loop"));
    node = view;
  } else if (c == "ImageView") {
    node = makeImageView(props);
  } else if (c == "Text") {
    node = makeText(props);
  } else if (c == "TextBMFont") {
    node = ui::TextBMFont::create(props.getString("text"), props.getString("fntFile"));
  } else if (c == "TextField") {
    node = makeTextField(props);
  } else {
    // "Node" and "ProjectNode" arrive here, as does any name without a branch above.
    node = Node::create();
  }
  // Has to run before the scroll view step below, which reads the content size that the "size" key
  // sets here.
  setPropsWithFlatBuffers(node, data);
  if (auto* view = dynamic_cast<ui::ScrollView*>(node)) {
    // Without "innerSize" the container is as large as the view: a "size" of [300, 200] gives a
    // 300 by 200 container. Jumping to the top comes after, so that it works with the final
    // container size.
    view->setInnerContainerSize(props.getSize("innerSize", view->getContentSize()));
    view->jumpToTop();
  }
  return node;
}

}  // namespace engine
