#include "Render/Renderer.h"

#include <cairo.h>
#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeinfo>

#include "Base/Log.h"
#include "Engine/BMFontMetrics.h"
#include "Engine/ClippingNode.h"
#include "Engine/DrawNode.h"
#include "Engine/Label.h"
#include "Engine/Scene.h"
#include "Engine/SpanLabel.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture2D.h"
#include "Engine/TransitionFade.h"
#include "Engine/TransitionScene.h"
#include "Files/FileUtils.h"
#include "Render/GlyphFonts.h"
#include "UI/Button.h"
#include "UI/CheckBox.h"
#include "UI/EditBox.h"
#include "UI/ImageView.h"
#include "UI/Layout.h"
#include "UI/LoadingBar.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UI/TextBMFont.h"
#include "UI/TextField.h"
#include "UI/Widget.h"

namespace engine {

namespace {

constexpr float kEpsilon = 1e-6f;

// A transform that squashes its node flat shows nothing, and one with a NaN would break the context.
bool drawable(const AffineTransform& t) {
  const float values[] = {t.a, t.b, t.c, t.d, t.tx, t.ty};
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return std::fabs(t.a * t.d - t.b * t.c) > kEpsilon;
}

void applyTransform(cairo_t* cr, const AffineTransform& t) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
  cairo_transform(cr, &m);
}

void setSource(cairo_t* cr, const Color4B& c) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

Color4B scaled(const Color4B& c, float shade) {
  auto channel = [shade](GLubyte v) { return static_cast<GLubyte>(std::clamp(v * shade, 0.0f, 255.0f)); };
  return Color4B(channel(c.r), channel(c.g), channel(c.b), c.a);
}

bool hasArea(const Size& size) { return size.width > kEpsilon && size.height > kEpsilon; }

// A copy of part of a picture with its colour channels multiplied by a tint (alpha kept).
cairo_surface_t* tintedCopy(cairo_surface_t* picture, const Rect& source, const Color3B& tint) {
  const int x0 = std::max(0, static_cast<int>(std::floor(source.origin.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(source.origin.y)));
  const int w = std::min(cairo_image_surface_get_width(picture) - x0, static_cast<int>(std::ceil(source.size.width)));
  const int h = std::min(cairo_image_surface_get_height(picture) - y0, static_cast<int>(std::ceil(source.size.height)));
  if (w <= 0 || h <= 0) return nullptr;
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(copy);
    return nullptr;
  }
  cairo_surface_flush(picture);
  cairo_surface_flush(copy);
  const unsigned char* from = cairo_image_surface_get_data(picture);
  unsigned char* to = cairo_image_surface_get_data(copy);
  const int fromStride = cairo_image_surface_get_stride(picture);
  const int toStride = cairo_image_surface_get_stride(copy);
  for (int y = 0; y < h; ++y) {
    const auto* in = reinterpret_cast<const uint32_t*>(from + static_cast<size_t>(y0 + y) * fromStride) + x0;
    auto* out = reinterpret_cast<uint32_t*>(to + static_cast<size_t>(y) * toStride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = in[x];
      const uint32_t r = ((p >> 16) & 0xFF) * tint.r / 255;
      const uint32_t g = ((p >> 8) & 0xFF) * tint.g / 255;
      const uint32_t b = (p & 0xFF) * tint.b / 255;
      out[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(copy);
  return copy;
}

// Whether a node paints anything of its own (its children aside).
bool paintsItself(const Node* node) {
  if (const auto* layout = dynamic_cast<const ui::Layout*>(node)) {
    return layout->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE ||
           !layout->getBackGroundImageFile().empty();
  }
  const bool painter = dynamic_cast<const ui::Widget*>(node) || dynamic_cast<const Sprite*>(node) ||
                       dynamic_cast<const Label*>(node);
  return painter && hasArea(node->getContentSize());
}

// Overlapping with some area in common (touching edges do not count).
bool overlaps(const Rect& a, const Rect& b) {
  return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() && b.getMinY() < a.getMaxY();
}

// Whether a shown descendant of `node` paints over `area` (in the node's space), `toNode` taking the
// descendant's parent's space to the node's.
bool paintedOver(const Node* parent, const AffineTransform& toNode, const Rect& area) {
  for (const Node* child : parent->getOwnChildren()) {
    if (!child->isVisible()) continue;
    const AffineTransform t = toNode * child->getNodeToParentTransform();
    if (!drawable(t)) continue;
    if (paintsItself(child) && overlaps(t.apply(Rect(Vec2::ZERO, child->getContentSize())), area)) return true;
    if (paintedOver(child, t, area)) return true;
  }
  return false;
}

// The same for the node's later siblings (drawn over it) and what they hold.
bool paintedOverBySiblings(const Node* node, const Rect& area) {
  const Node* parent = node->getParent();
  if (!parent) return false;
  const Rect inParent = node->getNodeToParentTransform().apply(area);
  const auto& siblings = parent->getOwnChildren();
  const auto self = std::find(siblings.begin(), siblings.end(), node);
  if (self == siblings.end()) return false;
  for (auto it = self + 1; it != siblings.end(); ++it) {
    const Node* sibling = *it;
    if (!sibling->isVisible()) continue;
    const AffineTransform t = sibling->getNodeToParentTransform();
    if (!drawable(t)) continue;
    if (paintsItself(sibling) && overlaps(t.apply(Rect(Vec2::ZERO, sibling->getContentSize())), inParent)) return true;
    if (paintedOver(sibling, t, inParent)) return true;
  }
  return false;
}

std::string directoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

// One block of laid-out lines to draw.
struct Renderer::TextRun {
  const std::vector<TextLine>* lines = nullptr;
  std::vector<float> offsets;  // x of each line's left edge
  const FontMetrics* metrics = nullptr;
  float fontSize = 0;
  float lineHeight = 0;
  TextVAlignment vAlign = TextVAlignment::TOP;
  std::string fontName;
  Color4B color;
  int outline = 0;
  Color4B outlineColor;
  bool shadow = false;
  Color4B shadowColor;
  Size shadowOffset;
};

Renderer::Renderer(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) {
    log("Renderer: no picture of %d x %d", width, height);
    return;
  }
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    log("Renderer: no picture of %d x %d: %s", width, height, cairo_status_to_string(cairo_surface_status(surface_)));
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
  }
}

Renderer::~Renderer() {
  if (surface_) cairo_surface_destroy(surface_);
}

// --- picture --------------------------------------------------------------------------------------

void Renderer::beginDrawing() {
  cr_ = cairo_create(surface_);
  // Scene space: origin at the bottom-left, y up.
  cairo_matrix_t flip;
  cairo_matrix_init(&flip, 1, 0, 0, -1, 0, height_);
  cairo_set_matrix(cr_, &flip);
}

void Renderer::endDrawing() {
  const cairo_status_t status = cairo_status(cr_);
  if (status != CAIRO_STATUS_SUCCESS) log("Renderer: drawing stopped early: %s", cairo_status_to_string(status));
  cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_surface_flush(surface_);
}

void Renderer::clear(const Color4B& color) {
  if (!surface_) return;
  beginDrawing();
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  setSource(cr_, color);
  cairo_paint(cr_);
  endDrawing();
}

void Renderer::drawScene(const Scene* scene) {
  clear(Color4B::BLACK);
  if (!scene) return;
  const auto* transition = dynamic_cast<const TransitionScene*>(scene);
  if (!transition) {
    drawNode(scene);
    return;
  }
  // Before half time the fade darkens the outgoing scene; after it, it lifts off the incoming one.
  drawNode(transition->isSwapped() ? transition->getInScene() : transition->getOutScene());
  if (const auto* fade = dynamic_cast<const TransitionFade*>(transition)) {
    beginDrawing();
    setSource(cr_, Color4B(fade->getFadeColor(), fade->getFadeOpacity()));
    cairo_paint(cr_);
    endDrawing();
  }
}

void Renderer::drawNode(const Node* node) {
  if (!surface_ || !node) return;
  beginDrawing();
  if (const Node* parent = node->getParent()) {
    const AffineTransform toWorld = parent->getNodeToWorldTransform();
    if (drawable(toWorld)) {
      applyTransform(cr_, toWorld);
      visit(node);
    }
  } else {
    visit(node);
  }
  endDrawing();
}

Color4B Renderer::getPixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B();
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int row = height_ - 1 - y;
  const uint32_t p =
      reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(row) * cairo_image_surface_get_stride(surface_))[x];
  const uint32_t a = p >> 24;
  if (a == 0) return Color4B();
  auto channel = [a](uint32_t v) { return static_cast<GLubyte>(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
  return Color4B(channel((p >> 16) & 0xFF), channel((p >> 8) & 0xFF), channel(p & 0xFF), static_cast<GLubyte>(a));
}

bool Renderer::writePng(const std::string& path, std::string& error) const {
  if (!surface_) {
    error = "no picture";
    return false;
  }
  const cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(status);
    return false;
  }
  return true;
}

Color4B Renderer::colorForName(const std::string& name) {
  if (name.empty()) return Color4B(128, 128, 128, 255);
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  // A muted colour of the name's own hue, light enough for dark writing on it.
  const float hue = static_cast<float>(hash % 360u) / 60.0f;
  const float saturation = 0.35f + static_cast<float>((hash >> 9) % 20u) / 100.0f;
  const float value = 0.72f + static_cast<float>((hash >> 17) % 20u) / 100.0f;
  const float c = value * saturation;
  const float x = c * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  const float m = value - c;
  auto byte = [m](float v) { return static_cast<GLubyte>(std::lround((v + m) * 255.0f)); };
  return Color4B(byte(r), byte(g), byte(b), 255);
}

std::string Renderer::className(const Node* node) {
  if (!node) return "none";
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : typeid(*node).name();
  const size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string Renderer::placeholderName(const Node* node) {
  const std::string& name = node->getName();
  if (!node->getParent()) return name;
  // The mangled type name holds the class name, which rules most names out without demangling.
  const bool generic = name.empty() || (std::strstr(typeid(*node).name(), name.c_str()) && name == className(node));
  return generic ? node->getParent()->getName() : name;
}

Color4B Renderer::tinted(const Color4B& color, const Node* node) {
  const Color3B& tint = node->getDisplayedColor();
  return Color4B(static_cast<GLubyte>(color.r * tint.r / 255), static_cast<GLubyte>(color.g * tint.g / 255),
                 static_cast<GLubyte>(color.b * tint.b / 255),
                 static_cast<GLubyte>(color.a * node->getDisplayedOpacity() / 255));
}

// --- tree -----------------------------------------------------------------------------------------

void Renderer::visit(const Node* node) {
  if (!node->isVisible()) return;
  const AffineTransform transform = node->getNodeToParentTransform();
  if (!drawable(transform)) return;
  cairo_save(cr_);
  applyTransform(cr_, transform);

  const auto* layout = dynamic_cast<const ui::Layout*>(node);
  if (layout && layout->isClippingEnabled()) {
    const Size& size = node->getContentSize();
    cairo_rectangle(cr_, 0, 0, size.width, size.height);
    cairo_clip(cr_);
  }
  const auto* clipper = dynamic_cast<const ClippingNode*>(node);
  if (clipper) cairo_push_group(cr_);

  const std::vector<Node*>& children = node->getOwnChildren();
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i]);
  drawSelf(node);
  for (; i < children.size(); ++i) visit(children[i]);

  if (clipper) {
    cairo_pattern_t* content = cairo_pop_group(cr_);
    cairo_push_group_with_content(cr_, CAIRO_CONTENT_ALPHA);
    if (clipper->isInverted()) {
      cairo_paint(cr_);
      cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    }
    if (const Node* stencil = clipper->getStencil()) drawStencil(stencil);
    cairo_pattern_t* mask = cairo_pop_group(cr_);
    cairo_set_source(cr_, content);
    cairo_mask(cr_, mask);
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(content);
  }
  cairo_restore(cr_);
}

// The stencil's shapes, opaque, in the current operator: what it covers is what shows.
void Renderer::drawStencil(const Node* node) {
  if (!node->isVisible()) return;
  const AffineTransform transform = node->getNodeToParentTransform();
  if (!drawable(transform)) return;
  cairo_save(cr_);
  applyTransform(cr_, transform);
  cairo_set_source_rgba(cr_, 1, 1, 1, 1);
  if (const auto* shapes = dynamic_cast<const DrawNode*>(node)) {
    for (const DrawNode::Primitive& p : shapes->getPrimitives()) {
      if (p.points.empty()) continue;
      if (p.shape == DrawNode::Shape::DOT || p.shape == DrawNode::Shape::CIRCLE) {
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, p.points[0].x, p.points[0].y, p.size, 0, 2 * M_PI);
      } else if ((p.shape == DrawNode::Shape::RECT || p.shape == DrawNode::Shape::SOLID_RECT) && p.points.size() == 2) {
        cairo_rectangle(cr_, p.points[0].x, p.points[0].y, p.points[1].x - p.points[0].x, p.points[1].y - p.points[0].y);
      } else if (p.shape == DrawNode::Shape::POLYGON) {
        cairo_move_to(cr_, p.points[0].x, p.points[0].y);
        for (size_t k = 1; k < p.points.size(); ++k) cairo_line_to(cr_, p.points[k].x, p.points[k].y);
        cairo_close_path(cr_);
      }
      cairo_fill(cr_);
    }
  } else if (hasArea(node->getContentSize())) {
    cairo_rectangle(cr_, 0, 0, node->getContentSize().width, node->getContentSize().height);
    cairo_fill(cr_);
  }
  for (const Node* child : node->getOwnChildren()) drawStencil(child);
  cairo_restore(cr_);
}

void Renderer::drawSelf(const Node* node) {
  if (dynamic_cast<const ui::Layout*>(node)) return drawLayoutBackground(node);
  if (dynamic_cast<const ui::Button*>(node)) return drawButton(node);
  if (dynamic_cast<const ui::ImageView*>(node)) return drawImageView(node);
  if (dynamic_cast<const ui::LoadingBar*>(node)) return drawLoadingBar(node);
  if (dynamic_cast<const ui::Slider*>(node)) return drawSlider(node);
  if (dynamic_cast<const ui::CheckBox*>(node)) return drawCheckBox(node);
  if (const auto* text = dynamic_cast<const ui::Text*>(node)) {
    return drawLabel(text->getLabel(), node, text->getLabel()->getTextColor());
  }
  if (const auto* text = dynamic_cast<const ui::TextBMFont*>(node)) {
    return drawLabel(text->getLabel(), node, text->getLabel()->getTextColor());
  }
  if (dynamic_cast<const ui::TextField*>(node)) return drawTextField(node);
  if (dynamic_cast<const ui::EditBox*>(node)) return drawEditBox(node);
  if (const auto* label = dynamic_cast<const SpanLabel*>(node)) return drawSpanLabel(label, node);
  if (const auto* label = dynamic_cast<const Label*>(node)) return drawLabel(label, node, label->getTextColor());
  if (dynamic_cast<const Sprite*>(node)) return drawSprite(node);
  if (dynamic_cast<const DrawNode*>(node)) return drawShapes(node);
}

// --- pictures -------------------------------------------------------------------------------------

cairo_surface_t* Renderer::resolve(const std::string& file, Rect& source) {
  if (file.empty()) return nullptr;
  std::string path = file;
  bool whole = true;
  if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(file)) {
    path = frame->getTexture() ? frame->getTexture()->getPath() : frame->getTextureFile();
    source = frame->getRect();
    whole = false;
  }
  cairo_surface_t* picture = pictures_.get(path);
  if (picture && whole) {
    source = Rect(0, 0, static_cast<float>(cairo_image_surface_get_width(picture)),
                  static_cast<float>(cairo_image_surface_get_height(picture)));
  }
  return picture;
}

void Renderer::drawPicture(cairo_surface_t* picture, const Rect& source, const Rect& dest, const Node* node, bool flipX,
                           bool flipY) {
  if (!hasArea(source.size) || !hasArea(dest.size)) return;
  // A frame reaching past its picture (a broken sheet) draws what the picture has of it.
  const float width = static_cast<float>(cairo_image_surface_get_width(picture));
  const float height = static_cast<float>(cairo_image_surface_get_height(picture));
  if (source.origin.x < 0 || source.origin.y < 0 || source.getMaxX() > width || source.getMaxY() > height) {
    const float x = std::max(0.0f, source.origin.x), y = std::max(0.0f, source.origin.y);
    const Rect inside(x, y, std::min(width, source.getMaxX()) - x, std::min(height, source.getMaxY()) - y);
    if (!hasArea(inside.size)) return;
    return drawPicture(picture, inside, dest, node, flipX, flipY);
  }
  const Color3B& tint = node->getDisplayedColor();
  const float alpha = node->getDisplayedOpacity() / 255.0f;
  cairo_surface_t* tintedPicture = nullptr;
  Vec2 origin = source.origin;
  if (tint != Color3B::WHITE) {
    tintedPicture = tintedCopy(picture, source, tint);
    if (!tintedPicture) return;
    picture = tintedPicture;
    origin = Vec2::ZERO;
  }
  cairo_save(cr_);
  // Picture pixels from here: (0, 0) at the destination's top-left corner, y down.
  cairo_translate(cr_, dest.origin.x, dest.origin.y + dest.size.height);
  cairo_scale(cr_, dest.size.width / source.size.width, -dest.size.height / source.size.height);
  if (flipX) {
    cairo_translate(cr_, source.size.width, 0);
    cairo_scale(cr_, -1, 1);
  }
  if (flipY) {
    cairo_translate(cr_, 0, source.size.height);
    cairo_scale(cr_, 1, -1);
  }
  cairo_rectangle(cr_, 0, 0, source.size.width, source.size.height);
  cairo_clip(cr_);
  // A picture of its own for the part, so that smoothing a stretched part never pulls in its neighbours.
  cairo_surface_t* part =
      cairo_surface_create_for_rectangle(picture, origin.x, origin.y, source.size.width, source.size.height);
  cairo_set_source_surface(cr_, part, 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
  cairo_surface_destroy(part);
  if (tintedPicture) cairo_surface_destroy(tintedPicture);
}

void Renderer::drawPicture9(cairo_surface_t* picture, const Rect& source, const Rect& capInsets, const Size& size,
                            const Node* node) {
  Rect caps = capInsets;
  if (!hasArea(caps.size)) caps = Rect(source.size.width / 3, source.size.height / 3, source.size.width / 3,
                                        source.size.height / 3);
  // Columns and rows of the source (x from the left, y from the top) and of the destination (y up).
  const float sx[] = {0, caps.origin.x, caps.origin.x + caps.size.width, source.size.width};
  const float sy[] = {0, caps.origin.y, caps.origin.y + caps.size.height, source.size.height};
  const float left = std::min(sx[1], size.width / 2), right = std::min(sx[3] - sx[2], size.width / 2);
  const float top = std::min(sy[1], size.height / 2), bottom = std::min(sy[3] - sy[2], size.height / 2);
  const float dx[] = {0, left, size.width - right, size.width};
  const float dy[] = {size.height, size.height - top, bottom, 0};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect from(source.origin.x + sx[col], source.origin.y + sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]);
      const Rect to(dx[col], dy[row + 1], dx[col + 1] - dx[col], dy[row] - dy[row + 1]);
      drawPicture(picture, from, to, node);
    }
  }
}

void Renderer::fillRect(const Rect& rect, const Color4B& color) {
  if (color.a == 0) return;
  setSource(cr_, color);
  cairo_rectangle(cr_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
  cairo_fill(cr_);
}

void Renderer::drawPlaceholder(const Node* node, const Size& size, const std::string& label, const Color4B* fill,
                               float shade, bool writeLabel) {
  if (!hasArea(size)) return;
  if (fill) {
    fillRect(Rect(Vec2::ZERO, size), tinted(scaled(*fill, shade), node));
    return;
  }
  const Color4B color = scaled(colorForName(label), shade);
  fillRect(Rect(Vec2::ZERO, size), tinted(color, node));
  const double border = std::min(2.0, std::min(size.width, size.height) / 4.0);
  setSource(cr_, tinted(scaled(color, 0.6f), node));
  cairo_set_line_width(cr_, border);
  cairo_rectangle(cr_, border / 2, border / 2, size.width - border, size.height - border);
  cairo_stroke(cr_);
  if (!writeLabel || label.empty() || size.height < 6 || size.width < 6) return;
  // The name, as large as fits, clipped to the box: centred on small boxes (buttons, icons), in the
  // top-left corner of large ones (panels), where it stays clear of what lies on them.
  const float fontSize = std::min({18.0f, size.height * 0.45f});
  const float width = TextLayout::lineWidth(TextLayout::decodeUtf8(label), *Label::getSystemFontMetrics(), fontSize);
  const float fitted = width > size.width - 6 ? std::max(6.0f, fontSize * (size.width - 6) / width) : fontSize;
  const bool corner = size.height > 120 && size.width > 120;
  // Only where nothing of the node's own (a row's texts, an icon) would be written over.
  const float textWidth = std::min(width * fitted / fontSize, size.width - 6);
  const float lineHeight = Label::getSystemFontMetrics()->lineHeight(fitted);
  const Rect area = corner ? Rect(6, size.height - 4 - lineHeight, textWidth, lineHeight)
                           : Rect((size.width - textWidth) / 2, (size.height - lineHeight) / 2, textWidth, lineHeight);
  if (paintedOver(node, AffineTransform::IDENTITY, area) || paintedOverBySiblings(node, area)) return;
  const bool dark = color.r * 299 + color.g * 587 + color.b * 114 < 120 * 1000;
  const Color4B writing = dark ? Color4B(235, 235, 235, 255) : Color4B(40, 40, 40, 255);
  cairo_save(cr_);
  cairo_rectangle(cr_, 0, 0, size.width, size.height);
  cairo_clip(cr_);
  if (corner) cairo_translate(cr_, 6, -4);
  drawPlainText(label, "", fitted, size, corner ? TextHAlignment::LEFT : TextHAlignment::CENTER,
                corner ? TextVAlignment::TOP : TextVAlignment::CENTER, false, tinted(writing, node));
  cairo_restore(cr_);
}

void Renderer::drawSprite(const Node* node) {
  const auto* sprite = static_cast<const Sprite*>(node);
  const Size& size = node->getContentSize();
  SpriteFrame* frame = sprite->getSpriteFrame();
  cairo_surface_t* picture = nullptr;
  if (frame) {
    if (frame->getTexture()) picture = pictures_.get(frame->getTexture()->getPath());
    if (!picture) picture = pictures_.get(frame->getTextureFile());
  }
  if (picture) {
    const Rect& rect = sprite->getTextureRect();
    // A trimmed frame sits inside its original size, moved by its offset.
    Rect dest(Vec2::ZERO, size);
    if (rect.size != size && frame->getOriginalSize() == size) {
      dest = Rect((size.width - rect.size.width) / 2 + frame->getOffset().x,
                  (size.height - rect.size.height) / 2 + frame->getOffset().y, rect.size.width, rect.size.height);
    }
    drawPicture(picture, rect, dest, node, sprite->isFlippedX(), sprite->isFlippedY());
    return;
  }
  drawPlaceholder(node, size, placeholderName(node), sprite->hasFillColor() ? &sprite->getFillColor() : nullptr);
}

void Renderer::drawImageView(const Node* node) {
  const auto* view = static_cast<const ui::ImageView*>(node);
  const Size& size = node->getContentSize();
  const Sprite* sprite = view->getRendererSprite();
  SpriteFrame* frame = sprite ? sprite->getSpriteFrame() : nullptr;
  cairo_surface_t* picture = nullptr;
  if (frame && frame->getTexture()) picture = pictures_.get(frame->getTexture()->getPath());
  if (picture) {
    if (view->isScale9Enabled()) {
      drawPicture9(picture, sprite->getTextureRect(), view->getCapInsets(), size, node);
    } else {
      drawPicture(picture, sprite->getTextureRect(), Rect(Vec2::ZERO, size), node);
    }
    return;
  }
  drawPlaceholder(node, size, placeholderName(node), view->hasFillColor() ? &view->getFillColor() : nullptr);
}

void Renderer::drawButton(const Node* node) {
  const auto* button = static_cast<const ui::Button*>(node);
  const Size& size = node->getContentSize();
  const Label* title = button->getTitleRenderer();
  const bool captioned = title && !title->getString().empty();
  Rect source;
  if (cairo_surface_t* picture = resolve(button->getCurrentFile(), source)) {
    if (button->isScale9Enabled()) {
      drawPicture9(picture, source, button->getCapInsetsNormalRenderer(), size, node);
    } else {
      drawPicture(picture, source, Rect(Vec2::ZERO, size), node);
    }
  } else {
    // Without pictures a pressed button shows darker and a disabled one dimmer.
    const ui::Widget::BrightStyle style = button->getBrightStyle();
    const float shade = style == ui::Widget::BrightStyle::HIGHLIGHT ? 0.7f
                        : style == ui::Widget::BrightStyle::NONE    ? 0.5f
                                                                    : 1.0f;
    drawPlaceholder(node, size, placeholderName(node), button->hasFillColor() ? &button->getFillColor() : nullptr, shade,
                    !captioned);
  }
  if (!captioned) return;
  const Size& titleSize = title->getContentSize();
  cairo_save(cr_);
  cairo_translate(cr_, (size.width - titleSize.width) / 2, (size.height - titleSize.height) / 2);
  drawLabel(title, node, Color4B(button->getTitleColor(), 255));
  cairo_restore(cr_);
}

void Renderer::drawLayoutBackground(const Node* node) {
  const auto* layout = static_cast<const ui::Layout*>(node);
  const Size& size = node->getContentSize();
  if (layout->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE) {
    fillRect(Rect(Vec2::ZERO, size),
             tinted(Color4B(layout->getBackGroundColor(), layout->getBackGroundColorOpacity()), node));
  }
  Rect source;
  if (cairo_surface_t* picture = resolve(layout->getBackGroundImageFile(), source)) {
    drawPicture(picture, source, Rect(Vec2::ZERO, size), node);
  }
}

void Renderer::drawLoadingBar(const Node* node) {
  const auto* bar = static_cast<const ui::LoadingBar*>(node);
  const Size& size = node->getContentSize();
  if (!hasArea(size)) return;
  const float filled = std::clamp(bar->getPercent(), 0.0f, 100.0f) / 100.0f * size.width;
  const bool fromRight = bar->getDirection() == ui::LoadingBar::Direction::RIGHT;
  const Rect part(fromRight ? size.width - filled : 0, 0, filled, size.height);
  Rect source;
  cairo_surface_t* picture = resolve(bar->getTextureFile(), source);
  // Without a picture: a dark empty track, filled in one colour for every bar (a bar made of two halves
  // then reads as one).
  const Color4B color = colorForName("LoadingBar");
  if (!picture) fillRect(Rect(Vec2::ZERO, size), tinted(Color4B(20, 20, 28, 160), node));
  cairo_save(cr_);
  cairo_rectangle(cr_, part.origin.x, part.origin.y, part.size.width, part.size.height);
  cairo_clip(cr_);
  if (picture) {
    drawPicture(picture, source, Rect(Vec2::ZERO, size), node);
  } else {
    fillRect(part, tinted(color, node));
  }
  cairo_restore(cr_);
}

void Renderer::drawSlider(const Node* node) {
  const auto* slider = static_cast<const ui::Slider*>(node);
  const Size& size = node->getContentSize();
  if (!hasArea(size)) return;
  const float share = static_cast<float>(slider->getPercent()) / static_cast<float>(std::max(1, slider->getMaxPercent()));
  const float x = share * size.width;
  Rect source;
  if (cairo_surface_t* picture = resolve(slider->getBarFile(), source)) {
    drawPicture(picture, source, Rect(Vec2::ZERO, size), node);
  } else {
    fillRect(Rect(Vec2::ZERO, size), tinted(Color4B(90, 90, 90, 200), node));
  }
  cairo_save(cr_);
  cairo_rectangle(cr_, 0, 0, x, size.height);
  cairo_clip(cr_);
  if (cairo_surface_t* picture = resolve(slider->getProgressBarFile(), source)) {
    drawPicture(picture, source, Rect(Vec2::ZERO, size), node);
  } else {
    fillRect(Rect(Vec2::ZERO, size), tinted(colorForName(placeholderName(node)), node));
  }
  cairo_restore(cr_);
  if (cairo_surface_t* picture = resolve(slider->getBallFile(), source)) {
    drawPicture(picture, source,
                Rect(x - source.size.width / 2, (size.height - source.size.height) / 2, source.size.width,
                     source.size.height),
                node);
  } else {
    // The thumb: a disc a little taller than the bar, centred on the value.
    const double radius = std::max(6.0, size.height * 0.75);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x, size.height / 2, radius, 0, 2 * M_PI);
    setSource(cr_, tinted(Color4B(245, 245, 245, 255), node));
    cairo_fill_preserve(cr_);
    setSource(cr_, tinted(Color4B(60, 60, 60, 255), node));
    cairo_set_line_width(cr_, 1.5);
    cairo_stroke(cr_);
  }
}

void Renderer::drawCheckBox(const Node* node) {
  const auto* box = static_cast<const ui::CheckBox*>(node);
  const Size& size = node->getContentSize();
  Rect source;
  if (cairo_surface_t* picture = resolve(box->getBackgroundFile(), source)) {
    drawPicture(picture, source, Rect(Vec2::ZERO, size), node);
  } else {
    drawPlaceholder(node, size, "", nullptr);
  }
  if (!box->isSelected()) return;
  if (cairo_surface_t* picture = resolve(box->getCrossFile(), source)) {
    drawPicture(picture, source, Rect(Vec2::ZERO, size), node);
  } else if (hasArea(size)) {
    // Without its picture the box's edge darkens all round and a tick goes in its top right corner,
    // clear of a caption or a number over the box's middle.
    setSource(cr_, tinted(Color4B(30, 30, 30, 255), node));
    const double shorter = std::min(size.width, size.height);
    const double edge = std::max(2.0, shorter / 15.0);
    cairo_set_line_width(cr_, edge);
    cairo_rectangle(cr_, edge / 2, edge / 2, size.width - edge, size.height - edge);
    cairo_stroke(cr_);
    const double side = shorter * 0.25;
    const double x = size.width - side - edge * 1.5, y = size.height - side - edge * 1.5;
    cairo_set_line_width(cr_, std::max(2.0, side / 5.0));
    cairo_move_to(cr_, x, y + side * 0.5);
    cairo_line_to(cr_, x + side * 0.4, y + side * 0.1);
    cairo_line_to(cr_, x + side, y + side * 0.9);
    cairo_stroke(cr_);
  }
}

void Renderer::drawTextField(const Node* node) {
  const auto* field = static_cast<const ui::TextField*>(node);
  const bool empty = field->getString().empty();
  std::string text = empty ? field->getPlaceHolder() : field->getString();
  if (!empty && field->isPasswordEnabled()) text.assign(TextLayout::utf8Length(text), '*');
  drawPlainText(text, field->getFontName(), field->getFontSize(), node->getContentSize(),
                field->getTextHorizontalAlignment(), field->getTextVerticalAlignment(), false,
                tinted(empty ? field->getPlaceHolderColor() : field->getTextColor(), node));
}

void Renderer::drawEditBox(const Node* node) {
  const auto* box = static_cast<const ui::EditBox*>(node);
  const Size& size = node->getContentSize();
  Rect source;
  if (cairo_surface_t* picture = resolve(box->getBackgroundFile(), source)) {
    drawPicture9(picture, source, box->getBackgroundCapInsets(), size, node);
  } else {
    fillRect(Rect(Vec2::ZERO, size), tinted(Color4B(250, 250, 250, 255), node));
  }
  const bool empty = box->getText().empty();
  cairo_save(cr_);
  cairo_rectangle(cr_, 0, 0, size.width, size.height);
  cairo_clip(cr_);
  cairo_translate(cr_, 6, 0);
  drawPlainText(empty ? box->getPlaceHolder() : box->getText(), box->getFontName(),
                static_cast<float>(box->getFontSize()), Size(size.width - 12, size.height), TextHAlignment::LEFT,
                TextVAlignment::CENTER, false,
                tinted(empty ? Color4B(166, 166, 166, 255) : box->getFontColor(), node));
  cairo_restore(cr_);
}

void Renderer::drawShapes(const Node* node) {
  for (const DrawNode::Primitive& p : static_cast<const DrawNode*>(node)->getPrimitives()) {
    if (p.points.empty()) continue;
    cairo_new_path(cr_);
    switch (p.shape) {
      case DrawNode::Shape::DOT:
      case DrawNode::Shape::CIRCLE:
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, p.points[0].x, p.points[0].y, std::max(0.0f, p.size), 0, 2 * M_PI);
        break;
      case DrawNode::Shape::LINE:
        if (p.points.size() < 2) continue;
        cairo_move_to(cr_, p.points[0].x, p.points[0].y);
        cairo_line_to(cr_, p.points[1].x, p.points[1].y);
        break;
      case DrawNode::Shape::RECT:
      case DrawNode::Shape::SOLID_RECT:
        if (p.points.size() < 2) continue;
        cairo_rectangle(cr_, p.points[0].x, p.points[0].y, p.points[1].x - p.points[0].x, p.points[1].y - p.points[0].y);
        break;
      case DrawNode::Shape::POLYGON:
        cairo_move_to(cr_, p.points[0].x, p.points[0].y);
        for (size_t k = 1; k < p.points.size(); ++k) cairo_line_to(cr_, p.points[k].x, p.points[k].y);
        cairo_close_path(cr_);
        break;
    }
    if (p.filled) {
      setSource(cr_, tinted(Color4B(p.fillColor), node));
      cairo_fill_preserve(cr_);
    }
    const bool outlined = p.shape == DrawNode::Shape::LINE || p.shape == DrawNode::Shape::RECT ||
                          (p.shape == DrawNode::Shape::CIRCLE && !p.filled) ||
                          (p.shape == DrawNode::Shape::POLYGON && p.size > 0);
    if (outlined) {
      setSource(cr_, tinted(Color4B(p.borderColor), node));
      cairo_set_line_width(cr_, p.shape == DrawNode::Shape::POLYGON ? p.size : 1.0);
      cairo_stroke(cr_);
    }
    cairo_new_path(cr_);
  }
}

// --- text -----------------------------------------------------------------------------------------

void Renderer::drawLabel(const Label* label, const Node* shownBy, const Color4B& color) {
  if (!label || label->getLines().empty()) return;
  if (label->getLabelType() == Label::LabelType::BMFONT) return drawBitmapLabel(label, shownBy, color);
  TextRun run;
  run.lines = &label->getLines();
  for (int i = 0; i < label->getStringNumLines(); ++i) run.offsets.push_back(label->getLineOffsetX(i));
  run.metrics = &label->getFontMetrics();
  run.fontSize = label->getLayoutFontSize();
  run.lineHeight = label->getLineHeight();
  run.vAlign = label->getVerticalAlignment();
  run.fontName = label->getSystemFontName();
  run.color = tinted(color, shownBy);
  run.outline = label->getOutlineSize();
  run.outlineColor = tinted(label->getOutlineColor(), shownBy);
  run.shadow = label->isShadowEnabled();
  run.shadowColor = tinted(label->getShadowColor(), shownBy);
  run.shadowOffset = label->getShadowOffset();
  drawTextLines(run, label->getContentSize());
}

void Renderer::drawSpanLabel(const SpanLabel* label, const Node* shownBy) {
  const FontMetrics& metrics = label->getFontMetrics();
  std::vector<TextLine> line(1);
  for (const TextSpan& span : label->getSpans()) {
    if (span.length == 0) continue;
    line[0] = TextLine{std::string(label->getSpanText(span)), span.width};
    TextRun run;
    run.lines = &line;
    run.offsets.push_back(span.x);
    run.metrics = &metrics;
    run.fontSize = span.fontSize;
    run.lineHeight = metrics.lineHeight(span.fontSize);
    run.vAlign = TextVAlignment::TOP;
    run.fontName = label->getSystemFontName();
    run.color = tinted(span.color, shownBy);
    // Each run stands on the row's bottom edge, as tall as its own line.
    drawTextLines(run, Size(label->getContentSize().width, run.lineHeight));
  }
}

void Renderer::drawBitmapLabel(const Label* label, const Node* shownBy, const Color4B& color) {
  const auto* font = dynamic_cast<const BMFontMetrics*>(&label->getFontMetrics());
  const std::string full = FileUtils::getInstance()->fullPathForFilename(label->getBMFontFilePath());
  const float lineHeight = label->getLineHeight();
  const Size& box = label->getContentSize();
  cairo_surface_t* page = font && !full.empty() ? pictures_.get(directoryOf(full) + font->getPageFile(0)) : nullptr;
  if (!page) {
    // Without its page picture the text still reads, in the system font at about the bitmap font's size.
    TextRun run;
    run.lines = &label->getLines();
    for (int i = 0; i < label->getStringNumLines(); ++i) run.offsets.push_back(label->getLineOffsetX(i));
    run.metrics = &label->getFontMetrics();
    run.fontSize = lineHeight * 0.75f;
    run.lineHeight = lineHeight;
    run.color = tinted(color, shownBy);
    drawTextLines(run, box);
    return;
  }
  const std::vector<TextLine>& lines = label->getLines();
  for (size_t i = 0; i < lines.size(); ++i) {
    const float lineTop = box.height - static_cast<float>(i) * lineHeight;
    float pen = label->getLineOffsetX(static_cast<int>(i));
    for (char32_t c : TextLayout::decodeUtf8(lines[i].text)) {
      const BMFontMetrics::Glyph* glyph = font->getGlyph(c);
      if (glyph && glyph->page == 0) {
        const auto w = static_cast<float>(glyph->width), h = static_cast<float>(glyph->height);
        drawPicture(page, Rect(static_cast<float>(glyph->x), static_cast<float>(glyph->y), w, h),
                    Rect(pen + static_cast<float>(glyph->xOffset), lineTop - static_cast<float>(glyph->yOffset) - h, w, h),
                    shownBy);
      }
      pen += font->advance(c, 0);
    }
  }
}

void Renderer::drawPlainText(const std::string& text, const std::string& fontName, float fontSize, const Size& box,
                             TextHAlignment hAlign, TextVAlignment vAlign, bool wrap, const Color4B& color) {
  if (text.empty() || fontSize <= 0) return;
  const std::shared_ptr<const FontMetrics> metrics = Label::getSystemFontMetrics();
  const std::vector<TextLine> lines = TextLayout::wrap(text, *metrics, fontSize, wrap ? box.width : 0);
  TextRun run;
  run.lines = &lines;
  for (const TextLine& line : lines) {
    const float free = box.width - line.width;
    run.offsets.push_back(hAlign == TextHAlignment::CENTER ? free / 2 : hAlign == TextHAlignment::RIGHT ? free : 0);
  }
  run.metrics = metrics.get();
  run.fontSize = fontSize;
  run.lineHeight = metrics->lineHeight(fontSize);
  run.vAlign = vAlign;
  run.fontName = fontName;
  run.color = color;
  drawTextLines(run, box);
}

void Renderer::drawTextLines(const TextRun& run, const Size& box) {
  if (run.fontSize <= 0 || !std::isfinite(run.fontSize) || run.color.a == 0) return;
  GlyphFonts* fonts = GlyphFonts::getInstance();
  const size_t count = run.lines->size();
  const float block = static_cast<float>(count) * run.lineHeight;
  float top = box.height;
  if (run.vAlign == TextVAlignment::CENTER) top = (box.height + block) / 2;
  if (run.vAlign == TextVAlignment::BOTTOM) top = block;
  const float ascent = run.lineHeight * fonts->getAscentRatio();

  struct Placed {
    cairo_font_face_t* face;
    cairo_glyph_t glyph;
  };
  std::vector<Placed> placed;
  std::vector<float> baselines;
  for (size_t i = 0; i < count; ++i) {
    float x = i < run.offsets.size() ? run.offsets[i] : 0;
    const float baseline = top - static_cast<float>(i) * run.lineHeight - ascent;
    for (char32_t c : TextLayout::decodeUtf8((*run.lines)[i].text)) {
      const float advance = run.metrics->advance(c, run.fontSize);
      if (c >= 0x20) {
        const GlyphFonts::Glyph g = fonts->lookup(c, run.fontName);
        // Glyph space is y down from the baseline; each glyph keeps its line's baseline as -y.
        if (g.face) placed.push_back(Placed{g.face, cairo_glyph_t{g.index, x, -baseline}});
      }
      x += advance;
    }
  }
  if (placed.empty()) return;

  // Runs of glyphs of one face, drawn in passes: shadow, outline, then the text itself.
  auto pass = [&](const Color4B& color, double dx, double dy, double stroke) {
    cairo_save(cr_);
    cairo_translate(cr_, dx, dy);
    cairo_scale(cr_, 1, -1);
    cairo_set_font_size(cr_, run.fontSize);
    setSource(cr_, color);
    std::vector<cairo_glyph_t> glyphs;
    for (size_t start = 0; start < placed.size();) {
      size_t end = start;
      glyphs.clear();
      while (end < placed.size() && placed[end].face == placed[start].face) glyphs.push_back(placed[end++].glyph);
      cairo_set_font_face(cr_, placed[start].face);
      cairo_set_font_size(cr_, run.fontSize);
      if (stroke > 0) {
        cairo_glyph_path(cr_, glyphs.data(), static_cast<int>(glyphs.size()));
        cairo_set_line_width(cr_, stroke);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr_);
      } else {
        cairo_show_glyphs(cr_, glyphs.data(), static_cast<int>(glyphs.size()));
      }
      start = end;
    }
    cairo_restore(cr_);
  };
  if (run.shadow && run.shadowColor.a > 0) pass(run.shadowColor, run.shadowOffset.width, run.shadowOffset.height, 0);
  if (run.outline > 0 && run.outlineColor.a > 0) pass(run.outlineColor, 0, 0, run.outline * 2.0);
  pass(run.color, 0, 0, 0);
}

}  // namespace engine
