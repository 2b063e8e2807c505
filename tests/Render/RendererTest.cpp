/*
 * Builds small node trees, draws them into the fixture's 200 x 200 picture and judges the result
 * by its pixels, either counting those for which a condition holds or sampling single points. The
 * picture's y axis points up, as in the scene. Most tests run a table of cases through one loop,
 * and since they share one picture, each case must clear it or cover every point it samples.
 * Further tests feed hand-made image bytes to the decoder, write PNG files and load a layout. Some
 * that draw pictures from a temporary directory destroy the texture cache at their end.
 */
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include <jpeglib.h>  // after <cstdio>, which it needs

#include "Engine/ClippingNode.h"
#include "Engine/DrawNode.h"
#include "Engine/Image.h"
#include "Engine/Label.h"
#include "Engine/SpanLabel.h"
#include "Engine/TextLayout.h"
#include "Engine/TextureCache.h"
#include "Engine/TransitionFade.h"
#include "Layout/CSLoader.h"
#include "Render/PictureCache.h"
#include "Render/RenderTestSupport.h"
#include "UI/Button.h"
#include "UI/CheckBox.h"
#include "UI/ImageView.h"
#include "UI/Layout.h"
#include "UI/LoadingBar.h"
#include "UI/PageView.h"
#include "UI/ScrollView.h"
#include "UI/Slider.h"
#include "UI/Text.h"

using engine::Color4B;
using engine::Rect;
using engine::Vec2;

namespace {

// Each colour uses full or empty channels, so a wrong hue shows up as a value in a channel that
// should be zero.
const Color4B kBlack(0, 0, 0, 255);
const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);

// Writes a JPEG of one colour by handing the same prepared row to the library for every line. A
// failed assertion leaves only this helper, not the test that called it.
void writeJpeg(const std::string& path, int w, int h, const Color4B& color) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  // The error handler has to be in place before the compressor is created, because creation
  // already reports through it. The standard handler ends the process on a fatal error.
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  jpeg_stdio_dest(&info, out);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults are derived from the input colour space, so that must be set first, and the
  // quality only afterwards.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(w) * 3);
  for (int x = 0; x < w; ++x) {
    row[x * 3] = color.r;
    row[x * 3 + 1] = color.g;
    row[x * 3 + 2] = color.b;
  }
  // The library advances next_scanline itself with each row written, which is what ends this loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Finishing writes the remaining data to the file, so the file may be closed only after it.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(out);
}

// A file that cannot be opened reads as an empty string, so callers that check for content also
// catch a missing file.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Each case finds the bounding box of all inked pixels and compares it with the text's box: the
// ink must stay inside, lean to the side asked for, and stand on the expected number of lines.
TEST_F(RenderTest, LabelTextFallsInsideItsBoxInItsColour) {
  using engine::TextHAlignment;
  using engine::TextVAlignment;
  struct Case {
    TextHAlignment h;
    TextVAlignment v;
    std::string text;
    int lines;
  };
  const Case cases[] = {
      {TextHAlignment::LEFT, TextVAlignment::TOP, "HELLO", 1},
      {TextHAlignment::CENTER, TextVAlignment::CENTER, "HELLO", 1},
      {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, "HELLO", 1},
      {TextHAlignment::LEFT, TextVAlignment::TOP, "HELLO WORLD", 2},  // wraps inside the box width
  };
  // The box spans 20 to 170 across and 50 to 140 up, leaving at least 20 pixels of picture on
  // every side. Text running out of it is therefore seen, not cut off by the picture's edge.
  const Rect box(20, 50, 150, 90);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " h" + std::to_string(static_cast<int>(c.h)) + " v" + std::to_string(static_cast<int>(c.v)));
    auto* root = engine::Node::create();
    auto* text = engine::ui::Text::create("", "", 24);
    text->ignoreContentAdaptWithSize(false);
    text->setTextAreaSize(box.size);
    text->setTextHorizontalAlignment(c.h);
    text->setTextVerticalAlignment(c.v);
    text->setTextColor(kRed);
    text->setAnchorPoint(Vec2::ZERO);
    text->setPosition(box.origin);
    text->setString(c.text);
    root->addChild(text);
    // Checked before the pixels, so that a different wrapping is reported as such and not as a
    // puzzling row count.
    ASSERT_EQ(text->getLabel()->getStringNumLines(), c.lines);
    picture.clear(kBlack);
    picture.drawNode(root);

    // The minimums start past the picture and the maximums before it, so the first inked pixel
    // sets them all. lastRow starts at -2, which equals y + 1 for no row and makes the first inked
    // row count as new.
    int minX = SIZE, maxX = -1, minY = SIZE, maxY = -1, rows = 0, lastRow = -2;
    // The condition also records the bounds as count() visits each pixel. With a tolerance of 0
    // even the faintest blended edge counts as ink.
    const int ink = count([&](int x, int y, const Color4B& p) {
      if (same(p, kBlack, 0)) return false;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
      return true;
    });
    EXPECT_GT(ink, 60);
    EXPECT_GE(minX, box.getMinX());
    EXPECT_LT(maxX, box.getMaxX());
    EXPECT_GE(minY, box.getMinY());
    EXPECT_LT(maxY, box.getMaxY());
    // Antialiased edges blend into the black; the glyphs' cores are the text colour itself, and nothing
    // of another hue shows.
    EXPECT_GT(count([&](int, int, const Color4B& p) { return same(p, kRed, 8); }), 20);
    EXPECT_EQ(count([&](int, int, const Color4B& p) { return p.g > 0 || p.b > 0; }), 0);
    // The alignment puts the ink against the side asked for.
    const float left = minX - box.getMinX(), right = box.getMaxX() - 1 - maxX;
    // The box's upper edges are exclusive: it ends at 140, so row 139 is the last inside, and ink
    // reaching it gives a top distance of 0.
    const float bottom = minY - box.getMinY(), top = box.getMaxY() - 1 - maxY;
    // The vertical limits are looser than the horizontal ones, because a line of capitals leaves
    // room above and below for taller and hanging letters.
    if (c.h == TextHAlignment::LEFT) {
      EXPECT_LT(left, 4);
    } else if (c.h == TextHAlignment::RIGHT) {
      EXPECT_LT(right, 4);
    } else {
      EXPECT_NEAR(left, right, 3);
    }
    if (c.v == TextVAlignment::TOP) {
      EXPECT_LT(top, 10);
    } else if (c.v == TextVAlignment::BOTTOM) {
      EXPECT_LT(bottom, 10);
    } else {
      EXPECT_NEAR(top, bottom, 8);
    }
    // Wrapped text stands on as many separate rows of ink as it has lines.
    for (int y = maxY; y >= minY; --y) {
      bool any = false;
      for (int x = minX; x <= maxX && !any; ++x) any = !same(picture.getPixel(x, y), kBlack, 0);
      if (any && lastRow != y + 1) ++rows;
      if (any) lastRow = y;
    }
    EXPECT_EQ(rows, c.lines);
  }
}

TEST_F(RenderTest, RunsOfARowDrawEachInItsOwnColourAndPlace) {
  const auto metrics = engine::Label::getSystemFontMetrics();
  // Measures with the system font's own metrics, so the expected place where red ends and blue
  // begins follows the font instead of being a fixed number.
  auto width = [&](const std::string& text, float size) {
    return engine::TextLayout::lineWidth(engine::TextLayout::decodeUtf8(text), *metrics, size);
  };
  const float redWidth = width("HH", 24);
  // An empty run, then two letters at size 24, then two at size 36 that begin where the red ones
  // end. The runs cover the text without a gap: each starts at the letter where the one before it
  // stops.
  std::vector<engine::TextSpan> spans = {
      {0, 0, kGreen, 24, 0, 0},
      {0, 2, kRed, 24, 0, redWidth},
      {2, 2, kBlue, 36, redWidth, width("HH", 36)},
  };
  auto* root = engine::Node::create();
  auto* row = engine::SpanLabel::create();
  row->setSpans("HHHH", spans);
  row->setPosition(Vec2(10, 80));
  root->addChild(row);
  picture.clear(kBlack);
  picture.drawNode(root);

  const float split = 10 + redWidth;
  int redTop = -1, blueTop = -1;
  // The tolerance of 8 picks only the cores of the glyphs, not their blended edges, which is why
  // one pixel of slack at the split is enough. The highest red row is kept for the comparison of
  // heights at the end.
  const int red = count([&](int x, int y, const Color4B& p) {
    if (!same(p, kRed, 8)) return false;
    EXPECT_LT(x, split + 1);
    redTop = std::max(redTop, y);
    return true;
  });
  const int blue = count([&](int x, int y, const Color4B& p) {
    if (!same(p, kBlue, 8)) return false;
    EXPECT_GE(x, split - 1);
    blueTop = std::max(blueTop, y);
    return true;
  });
  EXPECT_GT(red, 20);
  EXPECT_GT(blue, 20);
  // Nothing of the empty run's colour, nothing outside the row's box.
  EXPECT_EQ(count([&](int, int, const Color4B& p) { return p.g > 0; }), 0);
  const Rect box(10, 80, row->getContentSize().width, row->getContentSize().height);
  EXPECT_EQ(count([&](int x, int y, const Color4B& p) {
              return !same(p, kBlack, 0) && (x < box.getMinX() - 1 || x > box.getMaxX() + 1 || y < box.getMinY() ||
                                              y > box.getMaxY());
            }),
            0);
  // Both runs stand on the row's bottom: the larger one reaches higher.
  EXPECT_GT(blueTop, redTop + 4);
}

// Several kinds of clipping parent are laid over the same rectangle and share one check. The child
// is larger than the picture, so wherever the clip fails, green appears.
TEST_F(RenderTest, ClippedChildDrawsNothingOutsideItsClip) {
  const Rect clip(50, 60, 80, 70);
  struct Case {
    const char* name;
    std::function<engine::Node*()> make;  // a clipping parent over `clip` with a green child covering everything
    bool inverted;
  };
  // Still covers the whole picture when shifted by the clip's origin and by the scroll view's
  // offset, which at 50 percent is half of the 330 points its content exceeds the view.
  auto cover = [] { return block(Rect(-300, -300, 900, 900), kGreen); };
  const Case cases[] = {
      {"layout",
       [&] {
         auto* layout = engine::ui::Layout::create();
         layout->setPosition(clip.origin);
         layout->setContentSize(clip.size);
         layout->setClippingEnabled(true);
         layout->addChild(cover());
         return layout;
       },
       false},
      {"scrolled scroll view",
       [&] {
         auto* view = engine::ui::ScrollView::create();
         view->setPosition(clip.origin);
         view->setContentSize(clip.size);
         view->setInnerContainerSize(engine::Size(clip.size.width, 400));
         view->jumpToPercentVertical(50);
         view->addChild(cover());
         return view;
       },
       false},
      {"clipping node",
       [&] {
         auto* stencil = engine::DrawNode::create();
         stencil->drawSolidRect(clip.origin, Vec2(clip.getMaxX(), clip.getMaxY()), engine::Color4F::WHITE);
         auto* node = engine::ClippingNode::create(stencil);
         node->addChild(cover());
         return node;
       },
       false},
      {"inverted clipping node",
       [&] {
         auto* stencil = engine::Sprite::create();
         stencil->setAnchorPoint(Vec2::ZERO);
         stencil->setPosition(clip.origin);
         stencil->setContentSize(clip.size);
         auto* node = engine::ClippingNode::create(stencil);
         // Inverting swaps the two sides: the child shows everywhere except over the stencil.
         node->setInverted(true);
         node->addChild(cover());
         return node;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* root = engine::Node::create();
    root->addChild(c.make());
    picture.clear(kBlack);
    picture.drawNode(root);
    // Skips a band two pixels wide along the clip's edge. For the clip's 50 to 130 across, that
    // leaves out columns 49, 50, 129 and 130, and everything else must match exactly one of the
    // two colours.
    const int wrong = count([&](int x, int y, const Color4B& p) {
      // Anti-aliasing may soften the clip's own edge pixels.
      const bool edge = !inside(Rect(clip.origin.x + 1, clip.origin.y + 1, clip.size.width - 2, clip.size.height - 2),
                                x, y) &&
                        inside(Rect(clip.origin.x - 1, clip.origin.y - 1, clip.size.width + 2, clip.size.height + 2),
                               x, y);
      if (edge) return false;
      // The comparison works as an exclusive or: a pixel inside the clip shows green unless the
      // node is inverted, and one outside shows green only if it is.
      const bool shows = inside(clip, x, y) != c.inverted;
      return !same(p, shows ? kGreen : kBlack);
    });
    EXPECT_EQ(wrong, 0);
  }
}

// Each case hides a block of 150 x 150 by one means alone, on the node itself or on its parent,
// and not a single changed pixel is allowed. A vertical scale of zero is listed because it gives a
// transform that cannot be inverted, and the case after it draws into the same picture.
TEST_F(RenderTest, HiddenNodeDrawsNothing) {
  struct Case {
    const char* name;
    std::function<void(engine::Node* parent, engine::Sprite* child)> hide;
  };
  const Case cases[] = {
      {"invisible", [](engine::Node*, engine::Sprite* child) { child->setVisible(false); }},
      {"invisible parent", [](engine::Node* parent, engine::Sprite*) { parent->setVisible(false); }},
      {"transparent", [](engine::Node*, engine::Sprite* child) { child->setOpacity(0); }},
      {"scaled to nothing", [](engine::Node* parent, engine::Sprite*) { parent->setScaleY(0); }},
      {"no size", [](engine::Node*, engine::Sprite* child) { child->setContentSize(engine::Size::ZERO); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* root = engine::Node::create();
    auto* parent = engine::Node::create();
    auto* child = block(Rect(10, 10, 150, 150), kGreen);
    parent->addChild(child);
    root->addChild(parent);
    c.hide(parent, child);
    picture.clear(kBlack);
    picture.drawNode(root);
    EXPECT_EQ(count([](int, int, const Color4B& p) { return !same(p, kBlack, 0); }), 0);
  }
}

// Red covers 20 to 120 and blue 60 to 160 both ways, so (90, 90) lies in both and shows which was
// drawn last, while (30, 30) lies only in red and (150, 150) only in blue.
TEST_F(RenderTest, ZOrderDecidesWhichOfTwoOverlappingNodesShows) {
  struct Case {
    const char* name;
    int redZ;
    int blueZ;
    bool redAddedFirst;
    bool blueUnderRed;  // blue is a child of red rather than its sibling
    Color4B expected;
  };
  const Case cases[] = {
      {"higher z on top", 5, 1, true, false, kRed},
      {"higher z on top though added first", 1, 5, false, false, kBlue},
      {"equal z: the later one", 0, 0, true, false, kBlue},
      {"equal z: the later one, other way", 0, 0, false, false, kRed},
      {"child over its parent", 0, 0, true, true, kBlue},
      {"negative child under its parent", 0, -1, true, true, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* root = engine::Node::create();
    auto* red = block(Rect(20, 20, 100, 100), kRed);
    auto* blue = block(Rect(60, 60, 100, 100), kBlue);
    if (c.blueUnderRed) {
      blue->setPosition(40, 40);  // the same place, in red's space
      root->addChild(red, c.redZ);
      red->addChild(blue, c.blueZ);
    } else if (c.redAddedFirst) {
      root->addChild(red, c.redZ);
      root->addChild(blue, c.blueZ);
    } else {
      root->addChild(blue, c.blueZ);
      root->addChild(red, c.redZ);
    }
    // The picture is not cleared between cases. That does not matter here, because each of the
    // three sampled points is covered by an opaque block in every case.
    picture.drawNode(root);
    EXPECT_TRUE(same(picture.getPixel(90, 90), c.expected));
    EXPECT_TRUE(same(picture.getPixel(30, 30), kRed));
    EXPECT_TRUE(same(picture.getPixel(150, 150), kBlue));
  }
}

// An opacity of 128 is 128/255 of the upper colour. Red over blue thus gives 255 * 128 / 255 = 128
// of red and leaves 255 - 128 = 127 of blue.
TEST_F(RenderTest, HalfOpacityBlends) {
  struct Case {
    const char* name;
    Color4B under;
    Color4B over;
    std::function<void(engine::Node* parent, engine::Sprite* over)> set;
    Color4B expected;
  };
  const Case cases[] = {
      {"white over black", kBlack, Color4B(255, 255, 255, 255),
       [](engine::Node*, engine::Sprite* s) { s->setOpacity(128); }, Color4B(128, 128, 128, 255)},
      {"red over blue", kBlue, kRed, [](engine::Node*, engine::Sprite* s) { s->setOpacity(128); },
       Color4B(128, 0, 127, 255)},
      {"half-transparent fill", kBlue, Color4B(255, 0, 0, 128), [](engine::Node*, engine::Sprite*) {},
       Color4B(128, 0, 127, 255)},
      {"cascaded from the parent", kBlue, kRed,
       [](engine::Node* p, engine::Sprite*) {
         p->setCascadeOpacityEnabled(true);
         p->setOpacity(128);
       },
       Color4B(128, 0, 127, 255)},
      {"not cascaded", kBlue, kRed, [](engine::Node* p, engine::Sprite*) { p->setOpacity(128); }, kRed},
      {"colour tints", kBlack, Color4B(255, 255, 255, 255),
       [](engine::Node*, engine::Sprite* s) { s->setColor(engine::Color3B(0, 255, 0)); }, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* root = engine::Node::create();
    // This opaque block fills the whole picture and so replaces a clear between the cases.
    root->addChild(block(Rect(0, 0, SIZE, SIZE), c.under));
    auto* parent = engine::Node::create();
    auto* over = block(Rect(50, 50, 100, 100), c.over);
    parent->addChild(over);
    root->addChild(parent);
    // Applied once the tree is complete, so an opacity set on the parent has to reach a child that
    // is already attached.
    c.set(parent, over);
    picture.drawNode(root);
    EXPECT_TRUE(same(picture.getPixel(100, 100), c.expected))
        << int(picture.getPixel(100, 100).r) << "," << int(picture.getPixel(100, 100).g) << ","
        << int(picture.getPixel(100, 100).b);
    EXPECT_TRUE(same(picture.getPixel(10, 10), c.under));
  }
}

// The expected corners come from the node's own conversion to world space, so the test holds the
// renderer to the same transform that the scene uses. Rotation, unequal scales and a shifted
// parent are combined, because a wrong order of these steps would go unnoticed with any one of
// them alone.
TEST_F(RenderTest, RotatedSpriteCornersLandWhereTheTransformPutsThem) {
  testenv::TempDir dir;
  // Its three channels differ widely, so a decoder that swapped red and blue would fail.
  const Color4B orange(250, 140, 20, 255);
  writePng(dir / "card.png", 60, 30, orange);
  writeJpeg(dir / "card.jpg", 60, 30, orange);
  for (const char* file : {"card.png", "card.jpg"}) {
    SCOPED_TRACE(file);
    auto* root = engine::Node::create();
    engine::Sprite* sprite = engine::Sprite::create(dir / file);
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100, 90);
    sprite->setRotation(30);
    sprite->setScale(1.5f, 2.0f);
    auto* parent = engine::Node::create();
    parent->setPosition(5, 10);
    parent->addChild(sprite);
    root->addChild(parent);
    picture.clear(kBlack);
    picture.drawNode(root);
    // The middle of the 60 x 30 picture, in the sprite's own points.
    const Vec2 centre = sprite->convertToWorldSpace(Vec2(30, 15));
    for (const Vec2& corner : {Vec2(0, 0), Vec2(60, 0), Vec2(60, 30), Vec2(0, 30)}) {
      const Vec2 world = sprite->convertToWorldSpace(corner);
      // A unit vector from the corner to the centre. Three pixels along it must be orange and
      // three pixels the other way black, which keeps both samples clear of the blended edge.
      const Vec2 toCentre = (centre - world) / (centre - world).length();
      const Vec2 in = world + toCentre * 3, out = world - toCentre * 3;
      // The tolerance is wider than the default because JPEG does not keep colours exactly.
      EXPECT_TRUE(same(picture.getPixel(int(in.x), int(in.y)), orange, 6)) << corner.x << "," << corner.y;
      EXPECT_TRUE(same(picture.getPixel(int(out.x), int(out.y)), kBlack)) << corner.x << "," << corner.y;
    }
  }
  // The cache is shared by the whole process, so it is dropped before entries for this temporary
  // directory can reach another test.
  engine::TextureCache::destroyInstance();
}

// Places all widgets in one tree without pictures, each in its own area, and samples points on
// both sides of the boundary that its state should produce.
TEST_F(RenderTest, WidgetsDrawTheirState) {
  auto* root = engine::Node::create();
  auto* bar = engine::ui::LoadingBar::create();
  bar->setName("Bar");
  bar->setAnchorPoint(Vec2::ZERO);
  bar->setContentSize(engine::Size(100, 10));
  bar->setPosition(0, 10);
  bar->setPercent(40);
  root->addChild(bar);
  auto* rightBar = engine::ui::LoadingBar::create();
  rightBar->setName("Bar");
  rightBar->setAnchorPoint(Vec2::ZERO);
  rightBar->setContentSize(engine::Size(100, 10));
  rightBar->setPosition(0, 30);
  rightBar->setPercent(40);
  rightBar->setDirection(engine::ui::LoadingBar::Direction::RIGHT);
  root->addChild(rightBar);
  auto* slider = engine::ui::Slider::create();
  slider->setName("Volume");
  slider->setAnchorPoint(Vec2::ZERO);
  slider->setContentSize(engine::Size(100, 6));
  slider->setPosition(0, 60);
  // On a slider 100 wide starting at 0, 75 percent puts the thumb at x = 75, and y = 63 is the
  // middle of its height of 6 above 60.
  slider->setPercent(75);
  root->addChild(slider);
  auto* normal = engine::ui::Button::create();
  auto* pressed = engine::ui::Button::create();
  // Both buttons get the same name, and with it the same placeholder colour, so the pressed state
  // is the only thing that can make them differ.
  for (auto* button : {normal, pressed}) {
    button->setName("Ok");
    button->setAnchorPoint(Vec2::ZERO);
    button->setContentSize(engine::Size(40, 40));
    root->addChild(button);
  }
  normal->setPosition(0, 100);
  pressed->setPosition(60, 100);
  pressed->setHighlighted(true);
  auto* pages = engine::ui::PageView::create();
  pages->setAnchorPoint(Vec2::ZERO);
  pages->setContentSize(engine::Size(50, 40));
  pages->setPosition(120, 100);
  // The pages are 50 wide and differ in colour, so a neighbour that shows beside the view can be
  // told apart.
  for (const Color4B& colour : {kRed, kGreen, kBlue}) {
    auto* page = engine::ui::Layout::create();
    page->setContentSize(engine::Size(50, 40));
    page->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    page->setBackGroundColor(engine::Color3B(colour.r, colour.g, colour.b));
    pages->addPage(page);
  }
  pages->setCurrentPageIndex(1);
  root->addChild(pages);
  picture.clear(kBlack);
  picture.drawNode(root);

  // Every bar fills in one colour, whatever its name, so a bar of two halves reads as one.
  const Color4B filled = engine::Renderer::colorForName("LoadingBar");
  EXPECT_TRUE(same(picture.getPixel(35, 15), filled));   // the left 40 filled
  EXPECT_FALSE(same(picture.getPixel(45, 15), filled));  // the rest is the dim track
  EXPECT_TRUE(same(picture.getPixel(65, 35), filled));   // from the right: the right 40
  EXPECT_FALSE(same(picture.getPixel(55, 35), filled));
  // The thumb is a light disc centred on 75 percent.
  const Color4B thumb = picture.getPixel(75, 63);
  EXPECT_GT(thumb.r, 200);
  EXPECT_GT(thumb.g, 200);
  EXPECT_TRUE(same(picture.getPixel(60, 63), engine::Renderer::colorForName("Volume")));  // the progress part
  EXPECT_FALSE(same(picture.getPixel(90, 63), thumb));
  EXPECT_FALSE(same(picture.getPixel(90, 63), engine::Renderer::colorForName("Volume")));
  // Pressed buttons show darker.
  const Color4B up = picture.getPixel(20, 104), down = picture.getPixel(80, 104);
  // The margin of 60 is on the sum of three channels, about 20 on each.
  EXPECT_GT(up.r + up.g + up.b, down.r + down.g + down.b + 60);
  // The page view shows its current page only.
  EXPECT_TRUE(same(picture.getPixel(145, 120), kGreen));
  // With the view at 120 to 170, the next page would lie at x = 175 and the previous one at 115 if
  // they were not cut off.
  EXPECT_TRUE(same(picture.getPixel(175, 120), kBlack));
  EXPECT_TRUE(same(picture.getPixel(115, 120), kBlack));
}

// Follows a fade from a white scene to a green one and compares the picture at each quarter of its
// time.
TEST_F(RenderTest, FadeDarkensTheOutgoingSceneThenLiftsOffTheIncomingOne) {
  auto* director = engine::Director::getInstance();
  engine::Scene* first = engine::Scene::create();
  first->addChild(block(Rect(0, 0, SIZE, SIZE), Color4B(255, 255, 255, 255)));
  director->runWithScene(first);
  step();
  engine::Scene* second = engine::Scene::create();
  second->addChild(block(Rect(0, 0, SIZE, SIZE), kGreen));
  director->replaceScene(engine::TransitionFade::create(0.8f, second));
  step();  // the transition runs from the end of this frame
  struct Stop {
    int frames;  // run since the previous stop
    Color4B expected;
  };
  // At 60 frames a second the 0.8 s fade takes 48 frames, 24 down to the fade colour and 24 up
  // from it. Twelve frames are therefore half of either part. The last stop runs 13, one frame
  // past the end, so that the transition has handed over.
  const Stop stops[] = {
      {12, Color4B(128, 128, 128, 255)},  // a quarter: the white half dark
      {12, kBlack},                       // half: all fade colour
      {12, Color4B(0, 128, 0, 255)},      // three quarters: the green half lit
      {13, kGreen},                       // over: the incoming scene runs alone
  };
  for (const Stop& stop : stops) {
    step(stop.frames);
    // While the fade runs the running scene is the transition itself, and afterwards it is the
    // incoming scene, so it is asked for anew at each stop.
    picture.drawScene(director->getRunningScene());
    const Color4B p = picture.getPixel(100, 100);
    // One frame changes a channel by 255 / 24, about 11, so a tolerance of 4 still notices a fade
    // that is one frame off.
    EXPECT_TRUE(same(p, stop.expected, 4)) << int(p.r) << "," << int(p.g) << "," << int(p.b);
  }
  EXPECT_EQ(director->getRunningScene(), second);
}

// Feeds the decoder data that is wrong from the start, breaks off, claims an absurd size or is
// empty. Each must yield null and a message instead of a surface.
TEST_F(RenderTest, BrokenPicturesAreErrorsAndDrawAsPlaceholders) {
  std::string png = "\x89PNG\r\n\x1a\n";
  // The length is passed explicitly because the bytes contain zeros, at which a plain literal
  // would end. It has to be kept in step with the bytes.
  png += std::string("\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0", 21);  // a header and nothing after
  std::string huge = png;
  // Byte 16 is the highest byte of the width: 8 bytes of signature, 4 of chunk length and 4 of
  // chunk type come before it.
  huge[16] = '\x7f';  // width 2 billion
  // A frame header for 16 x 16 with three components, followed by zeros instead of the rest.
  const std::string jpeg = std::string("\xff\xd8\xff\xc0\0\x11\x08\0\x10\0\x10\x03", 12) + std::string(20, '\0');
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {{"text", "not a picture at all"}, {"cut png", png}, {"huge png", huge}, {"cut jpeg", jpeg},
                        {"empty", ""}};
  testenv::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(engine::PictureCache::decode(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(), error),
              nullptr);
    EXPECT_FALSE(error.empty());
  }
  // A sprite whose file turns out broken is drawn as a placeholder, not skipped, and nothing breaks.
  std::ofstream(dir / "broken.png", std::ios::binary) << png;
  engine::Sprite* sprite = engine::Sprite::create(dir / "broken.png");
  ASSERT_NE(sprite, nullptr);  // the header alone satisfies the texture cache
  sprite->setName("Card");
  sprite->setPosition(100, 100);
  // The header says 16 x 16, so the placeholder is 80 x 80 around (100, 100), reaching from 60 to
  // 140, and the sampled point (80, 78) lies inside it.
  sprite->setScale(5);
  auto* root = engine::Node::create();
  root->addChild(sprite);
  picture.clear(kBlack);
  picture.drawNode(root);
  EXPECT_TRUE(same(picture.getPixel(80, 78), engine::Renderer::colorForName("Card")));  // clear of the name
  engine::TextureCache::destroyInstance();
}

// A grey JPEG of width x height. With `decoy`, a 0xFF fill byte before a parameterless marker makes a
// careless segment walk land on a 16 by 16 frame header inside a comment, past the real one.
std::string grayJpeg(int width, int height, bool decoy) {
  // JPEG stores its numbers with the high byte first: 20000 is 0x4E20 and becomes the bytes 4E 20.
  auto be16 = [](int v) { return std::string{static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}; };
  // A baseline frame header of 13 bytes: the marker, a length of 11 that counts itself, 8 bits a
  // sample, then height before width, and a single component.
  auto frame = [&](int w, int h) { return std::string("\xff\xc0\x00\x0b\x08", 5) + be16(h) + be16(w) + std::string("\x01\x01\x11\x00", 4); };
  std::string jpeg("\xff\xd8", 2);
  if (decoy) jpeg += std::string("\xff\xff\x01", 3);  // fill byte, then TEM
  jpeg += frame(width, height);
  if (decoy) {
    // The walk reads 0x01FF as a segment length at offset 2 and goes on at 515.
    const std::size_t commentStart = jpeg.size();
    std::string body(518, '\0');
    // The comment starts at 2 + 3 + 13 = 18 and its body 4 bytes later, at 22. The false header
    // therefore goes to index 515 - 22 = 493 of the body, which puts it at offset 515 of the file.
    // It replaces 13 bytes with 13, so the body keeps its 518.
    body.replace(515 - (commentStart + 4), 13, frame(16, 16));
    // A segment's length includes its own two bytes, so 520 is written for the 518 of the body. A
    // real decoder uses it to skip the whole comment.
    jpeg += std::string("\xff\xfe", 2) + be16(static_cast<int>(body.size()) + 2) + body;
  }
  // The length 0x43 is 67: two bytes for itself, one to identify the table and 64 entries.
  jpeg += std::string("\xff\xdb\x00\x43\x00", 5) + std::string(64, '\x01');  // one quantisation table
  // A scan header and eight zero bytes as image data. The tests look at sizes and at refusals,
  // never at the pixels this gives.
  jpeg += std::string("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00", 10) + std::string(8, '\0') + "\xff\xd9";
  return jpeg;
}

// The size limit is only worth something if it is applied to the size the decoder will really use.
// The decoy file offers a careless reader 16 x 16 where the true frame is 20000 x 20000.
TEST_F(RenderTest, JpegSizeComesFromTheDecodersOwnHeader) {
  std::string error;
  // Shows first that a file built this way decodes at all, so the refusals below come from the
  // size and not from a malformed stream.
  const std::string small = grayJpeg(16, 16, false);
  cairo_surface_t* surface =
      engine::PictureCache::decode(reinterpret_cast<const unsigned char*>(small.data()), small.size(), error);
  ASSERT_NE(surface, nullptr) << error;
  EXPECT_EQ(cairo_image_surface_get_width(surface), 16);
  cairo_surface_destroy(surface);

  for (const std::string& huge : {grayJpeg(20000, 20000, true), grayJpeg(20000, 20000, false)}) {
    error.clear();
    EXPECT_EQ(engine::PictureCache::decode(reinterpret_cast<const unsigned char*>(huge.data()), huge.size(), error),
              nullptr);
    EXPECT_NE(error.find("larger than 8192 pixels a side"), std::string::npos) << error;
    engine::Image header;
    // Reading only the header applies no such limit: it succeeds and must report the real width,
    // past the fill byte, and not the 16 from the comment.
    ASSERT_TRUE(header.initWithImageData(reinterpret_cast<const unsigned char*>(huge.data()), huge.size()));
    EXPECT_EQ(header.getWidth(), 20000);
  }
}

// Writes a picture and reads it back with cairo, then tries a path whose directories do not exist.
TEST_F(RenderTest, PngFilesAreWrittenAndUnwritablePathsReported) {
  testenv::TempDir dir;
  picture.clear(kRed);
  std::string error;
  ASSERT_TRUE(picture.writePng(dir / "shot.png", error)) << error;
  cairo_surface_t* back = cairo_image_surface_create_from_png((dir / "shot.png").c_str());
  EXPECT_EQ(cairo_image_surface_get_width(back), SIZE);
  EXPECT_EQ(cairo_image_surface_get_height(back), SIZE);
  cairo_surface_destroy(back);
  // Missing parent directories are not created: the call returns false and says why in error.
  EXPECT_FALSE(picture.writePng(dir / "missing/dir/shot.png", error));
  EXPECT_FALSE(error.empty());
  // The failed write must not have harmed the file written before it.
  EXPECT_FALSE(readFile(dir / "shot.png").empty());
}

// Four elements of 100 x 100 fill the quarters of the picture, so each sampled point belongs to
// exactly one of them.
TEST_F(RenderTest, LayoutFillColoursShowWhereImagesAreMissing) {
  testenv::TempDir dir;
  // The loader is given JSON text here, whatever the extension suggests. A fill of three numbers
  // is opaque, and a fourth one is its alpha.
  std::ofstream(dir / "screen.csb") << R"({"root": {"children": [
    {"class": "ImageView", "name": "Panel", "anchor": [0, 0], "size": [100, 100], "props": {"fill": [10, 20, 30]}},
    {"class": "Sprite", "name": "Badge", "anchor": [0, 0], "position": [100, 0], "size": [100, 100],
     "props": {"frame": "missing.png", "fill": [255, 255, 255, 128]}},
    {"class": "Button", "name": "Ok", "anchor": [0, 0], "position": [0, 100], "size": [100, 100],
     "props": {"fill": [200, 0, 0]}},
    {"class": "ImageView", "name": "Plain", "anchor": [0, 0], "position": [100, 100], "size": [100, 100]}
  ]}})";
  engine::Node* root = engine::CSLoader::createNode(dir / "screen.csb");
  ASSERT_NE(root, nullptr);
  // The cast also checks that the loader made the class named in the file. This element has no
  // fill, so it must fall back to the colour derived from its name.
  auto* plain = dynamic_cast<engine::ui::ImageView*>(root->getChildByName("Plain"));
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->hasFillColor());
  picture.clear(kBlack);
  picture.drawNode(root);
  EXPECT_TRUE(same(picture.getPixel(50, 50), Color4B(10, 20, 30, 255)));
  EXPECT_TRUE(same(picture.getPixel(150, 50), Color4B(128, 128, 128, 255)));  // half white over black
  EXPECT_TRUE(same(picture.getPixel(50, 150), Color4B(200, 0, 0, 255)));
  // Sampled 5 points above the lower edge, because a placeholder may have its name written across
  // its middle.
  EXPECT_TRUE(same(picture.getPixel(150, 105), engine::Renderer::colorForName("Plain")));
}

TEST_F(RenderTest, BitmapFontTextDrawsFromItsPagePicture) {
  testenv::TempDir dir;
  // Character 65 is "A". Its cell is 10 x 12 at the page's top left corner, drawn 1 to the right
  // of the pen and 2 below the line's top, and the pen then moves on by 12.
  std::ofstream(dir / "digits.fnt") << "info face=\"t\" size=20\n"
                                       "common lineHeight=20 base=16 scaleW=32 scaleH=32 pages=1\n"
                                       "page id=0 file=\"digits.png\"\n"
                                       "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=2 xadvance=12 page=0\n";
  // The glyph's cell is red on a blue page: only the cell may show.
  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
  cairo_t* cr = cairo_create(page);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 1, 0, 0);
  // Cairo counts rows from the top, as the font file does, so this rectangle is the very cell
  // described there.
  cairo_rectangle(cr, 0, 0, 10, 12);
  cairo_fill(cr);
  cairo_destroy(cr);
  ASSERT_EQ(cairo_surface_write_to_png(page, (dir / "digits.png").c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(page);

  auto* root = engine::Node::create();
  engine::Label* label = engine::Label::createWithBMFont(dir / "digits.fnt", "AA");
  label->setAnchorPoint(Vec2::ZERO);
  label->setPosition(20, 20);
  root->addChild(label);
  picture.clear(kBlack);
  picture.drawNode(root);
  // Each glyph's cell lands below the line top by its y offset, right of the pen by its x offset.
  const Rect first(21, 26, 10, 12), second(33, 26, 10, 12);
  // The label stands at (20, 20) with a line height of 20, so its top is at 40. The cell's top is
  // 2 lower at 38 and its bottom 12 below that, at 26. The first cell starts at 20 + 1 = 21 and
  // the second at 20 + 12 + 1 = 33.
  const int wrong = count([&](int x, int y, const Color4B& p) {
    // The conditional covers both tests joined by the or. Columns 31 and 32 between the cells must
    // stay black, and any blue would mean that the page beyond the cell was drawn.
    return !same(p, inside(first, x, y) || inside(second, x, y) ? kRed : kBlack);
  });
  EXPECT_EQ(wrong, 0);
}

TEST_F(RenderTest, StretchableImagesKeepTheirCornersAndStretchTheirCentre) {
  testenv::TempDir dir;
  // 30 x 30: a red frame 10 wide around a green centre.
  cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 30);
  cairo_t* cr = cairo_create(frame);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 1, 0);
  cairo_rectangle(cr, 10, 10, 10, 10);
  cairo_fill(cr);
  cairo_destroy(cr);
  ASSERT_EQ(cairo_surface_write_to_png(frame, (dir / "frame.png").c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(frame);

  auto* root = engine::Node::create();
  auto* image = engine::ui::ImageView::create(dir / "frame.png");
  image->setScale9Enabled(true);
  // The insets name the part that may stretch: the 10 x 10 centre, which leaves a border of 10 on
  // each side. Scaled as a whole to 100 x 60, the border would come out about 33 wide and 20 high
  // instead.
  image->setCapInsets(Rect(10, 10, 10, 10));
  image->setContentSize(engine::Size(100, 60));
  image->setAnchorPoint(Vec2::ZERO);
  image->setPosition(20, 20);
  root->addChild(image);
  picture.clear(kBlack);
  picture.drawNode(root);
  const Rect centre(30, 30, 80, 40);  // the 100 x 60 box less the 10-wide frame
  const Rect box(20, 20, 100, 60);
  // Compares every pixel with the expected layout, so a seam between the stretched parts would be
  // found as well.
  const int wrong = count([&](int x, int y, const Color4B& p) {
    const Color4B expected = !inside(box, x, y) ? kBlack : inside(centre, x, y) ? kGreen : kRed;
    return !same(p, expected, 3);
  });
  EXPECT_EQ(wrong, 0);
  engine::TextureCache::destroyInstance();
}

// Effect and text have different colours, so the counts show both that the effect is drawn and
// that the glyphs still lie over it in their own red.
TEST_F(RenderTest, OutlinedAndShadowedTextDrawsItsEffectsAroundTheGlyphs) {
  struct Case {
    const char* name;
    std::function<void(engine::Label*)> effect;
    Color4B effectColour;
  };
  const Case cases[] = {
      {"outline", [](engine::Label* l) { l->enableOutline(kBlue, 3); }, kBlue},
      {"shadow", [](engine::Label* l) { l->enableShadow(kGreen, engine::Size(4, -4)); }, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* root = engine::Node::create();
    engine::Label* label = engine::Label::createWithSystemFont("HI", "", 40);
    label->setTextColor(kRed);
    label->setPosition(100, 100);
    c.effect(label);
    root->addChild(label);
    picture.clear(kBlack);
    picture.drawNode(root);
    EXPECT_GT(count([&](int, int, const Color4B& p) { return same(p, kRed, 8); }), 40);
    EXPECT_GT(count([&](int, int, const Color4B& p) { return same(p, c.effectColour, 8); }), 40);
    // The effect hugs the text: nothing of it far from the label's box.
    const Rect near(label->getBoundingBox().origin.x - 6, label->getBoundingBox().origin.y - 6,
                    label->getContentSize().width + 12, label->getContentSize().height + 12);
    // The box is widened by 6 on each side, which leaves room for an outline of 3 and a shadow
    // shifted by 4.
    EXPECT_EQ(count([&](int x, int y, const Color4B& p) { return !inside(near, x, y) && !same(p, kBlack, 0); }), 0);
  }
}

// Each case puts one thing on, under or above the line where the name is written, and then looks
// for traces of writing on a part of that line that the thing itself does not reach.
TEST_F(RenderTest, PlaceholderNameIsWrittenOnlyWhereNothingOfItsOwnLiesOverIt) {
  enum class Child {
    NONE, TEXT_ABOVE_NAME, TEXT_OVER_NAME, HIDDEN_TEXT_OVER_NAME, EMPTY_TEXT_OVER_NAME, ICON_OVER_NAME,
    LATER_SIBLING_OVER_NAME, EARLIER_SIBLING_UNDER_NAME
  };
  struct Case {
    Child child;
    bool written;
  };
  const Case cases[] = {{Child::NONE, true},
                        {Child::TEXT_ABOVE_NAME, true},
                        {Child::TEXT_OVER_NAME, false},
                        {Child::HIDDEN_TEXT_OVER_NAME, true},
                        {Child::EMPTY_TEXT_OVER_NAME, true},
                        {Child::ICON_OVER_NAME, false},
                        {Child::LATER_SIBLING_OVER_NAME, false},  // a badge's number beside its frame
                        {Child::EARLIER_SIBLING_UNDER_NAME, true}};
  // The button takes its colour from the name of the row it stands in, not from its own name
  // "Button".
  const Color4B fill = engine::Renderer::colorForName("NodeButtonListItemArticle");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.child));
    // A list row: a bare button whose placeholder takes its row's name, 190 x 60 at (5, 70).
    auto* row = engine::Node::create();
    row->setName("NodeButtonListItemArticle");
    auto* button = engine::ui::Button::create();
    button->setName("Button");
    button->setAnchorPoint(Vec2::ZERO);
    button->setContentSize(engine::Size(190, 60));
    button->setPosition(5, 70);
    // A sibling is placed in the row's space: (15, 95) is the same spot as (10, 25) inside the
    // button at (5, 70). It is added before the button and so lies under it, unless its z order is
    // raised.
    if (c.child == Child::EARLIER_SIBLING_UNDER_NAME || c.child == Child::LATER_SIBLING_OVER_NAME) {
      auto* text = engine::ui::Text::create("強化石", "", 20);
      text->setAnchorPoint(Vec2::ZERO);
      text->setPosition(15, 95);
      row->addChild(text);
      if (c.child == Child::LATER_SIBLING_OVER_NAME) text->setLocalZOrder(1);
    }
    row->addChild(button);
    if (c.child == Child::ICON_OVER_NAME) {
      // Under a plain node, as item icons are.
      auto* info = engine::Node::create();
      info->setPosition(10, 15);
      button->addChild(info);
      // The icon covers 15 to 45 across and 85 to 115 up in the picture, across the name's line
      // but well short of the area examined below.
      info->addChild(block(Rect(0, 0, 30, 30), kBlue));
    } else if (c.child != Child::NONE && c.child != Child::LATER_SIBLING_OVER_NAME &&
               c.child != Child::EARLIER_SIBLING_UNDER_NAME) {
      auto* text = engine::ui::Text::create(c.child == Child::EMPTY_TEXT_OVER_NAME ? "" : "強化石", "", 20);
      text->setAnchorPoint(Vec2::ZERO);
      // At 45 the text starts at 115 in the picture, above the name's line, and at 25 it starts at
      // 95, right on it.
      text->setPosition(10, c.child == Child::TEXT_ABOVE_NAME ? 45 : 25);
      text->setVisible(c.child != Child::HIDDEN_TEXT_OVER_NAME);
      button->addChild(text);
    }
    picture.clear(kBlack);
    picture.drawNode(row);
    // The right half of the name's line, clear of the child.
    const int marks = count([&](int x, int y, const Color4B& p) {
      return x >= 105 && x < 185 && y >= 95 && y < 105 && !same(p, fill, 8);
    });
    EXPECT_EQ(marks > 0, c.written) << marks;
  }
}

TEST_F(RenderTest, CheckedBoxWithoutPicturesLeavesItsCaptionClear) {
  // A 120 x 52 switch with its caption over the middle, as the card lists' mode switch: checked, its mark
  // takes the top right corner and the edge, never the caption's middle.
  const Color4B ink(30, 30, 30, 255);
  // The unchecked box serves as the control: the same places must be free of the mark's colour
  // there.
  for (bool selected : {false, true}) {
    SCOPED_TRACE(selected);
    auto* box = engine::ui::CheckBox::create();
    box->setAnchorPoint(Vec2::ZERO);
    box->setPosition(40, 74);
    box->setContentSize(engine::Size(120, 52));
    box->setSelected(selected);
    auto* root = engine::Node::create();
    root->addChild(box);
    picture.clear(kBlack);
    picture.drawNode(root);
    // The caption's place: the middle third of the box, clear of its edge.
    const int inMiddle = count(
        [&](int x, int y, const Color4B& p) { return x >= 80 && x < 120 && y >= 88 && y < 112 && same(p, ink, 8); });
    EXPECT_EQ(inMiddle, 0);
    const int inCorner = count(
        [&](int x, int y, const Color4B& p) { return x >= 130 && x < 160 && y >= 100 && y < 126 && same(p, ink, 8); });
    // Looks at one row halfway up the box and at its four leftmost columns, where the edge runs
    // upright.
    const int onEdge =
        count([&](int x, int y, const Color4B& p) { return x >= 40 && x < 44 && y == 100 && same(p, ink, 8); });
    EXPECT_EQ(inCorner > 0, selected) << inCorner;
    EXPECT_EQ(onEdge > 0, selected) << onEdge;
  }
}
