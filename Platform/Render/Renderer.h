#pragma once

#include <string>
#include <vector>

#include "Engine/Color.h"
#include "Engine/Geometry.h"
#include "Engine/Label.h"
#include "Render/PictureCache.h"

typedef struct _cairo cairo_t;

namespace engine {

class FontMetrics;
class Node;
class Scene;
class SpanLabel;

// Draws a node tree into a picture the way the engine shows it: children of negative z under their
// parent and the rest over it (equal z by order of arrival), each node's transform, visibility, displayed
// colour and opacity, clipping layouts and clipping nodes, and the fade of a transition in progress.
// Picture files are drawn when they are on this machine; otherwise image nodes show a flat rectangle (the
// layout's fill colour, or one made from the node's name with the name written inside), so a screen
// without assets still reads.
class Renderer {
 public:
  // A picture of that many pixels, one per design point; the scene's origin is its bottom-left corner.
  Renderer(int width, int height);
  ~Renderer();

  // False when the picture could not be made (a size of 0 or beyond the image library's limit).
  bool isValid() const { return surface_ != nullptr; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }

  void clear(const Color4B& color);
  // Clears to black and draws the scene; a transition draws the scene it shows now under its fade colour.
  void drawScene(const Scene* scene);
  // Draws a tree over the picture, placed by its transform to the world (its parents' included).
  void drawNode(const Node* node);

  // The colour at a scene point (x right, y up from the bottom-left pixel), alpha not premultiplied;
  // transparent outside the picture.
  Color4B getPixel(int x, int y) const;
  // False with `error` set when the file cannot be written.
  bool writePng(const std::string& path, std::string& error) const;

  // The colour placeholders of a node name are drawn in.
  static Color4B colorForName(const std::string& name);
  // A node's class name without its namespace ("MessageWindowLayer"), for nodes whose names say little.
  static std::string className(const Node* node);
  // What a placeholder is called: the node's name, or its parent's when its own is empty or just its
  // class ("Button" under "OkButton").
  static std::string placeholderName(const Node* node);

  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

 private:
  struct TextRun;

  void beginDrawing();
  void endDrawing();
  void visit(const Node* node);
  void drawSelf(const Node* node);
  void drawStencil(const Node* node);

  void drawSprite(const Node* node);
  void drawImageView(const Node* node);
  void drawButton(const Node* node);
  void drawLayoutBackground(const Node* node);
  void drawLoadingBar(const Node* node);
  void drawSlider(const Node* node);
  void drawCheckBox(const Node* node);
  void drawTextField(const Node* node);
  void drawEditBox(const Node* node);
  void drawShapes(const Node* node);
  void drawLabel(const Label* label, const Node* shownBy, const Color4B& color);
  void drawSpanLabel(const SpanLabel* label, const Node* shownBy);
  void drawBitmapLabel(const Label* label, const Node* shownBy, const Color4B& color);

  // A picture file or sprite-frame name: the decoded picture and the part of it the frame covers.
  cairo_surface_t* resolve(const std::string& file, Rect& source);
  // Part `source` (pixels from the top-left) of a picture stretched over `dest` (node space, y up).
  void drawPicture(cairo_surface_t* picture, const Rect& source, const Rect& dest, const Node* node,
                   bool flipX = false, bool flipY = false);
  // The same in nine parts: corners kept, edges and centre stretched.
  void drawPicture9(cairo_surface_t* picture, const Rect& source, const Rect& capInsets, const Size& size,
                    const Node* node);
  // `label` picks the colour; it is written inside only with `writeLabel` (a button's caption takes its place).
  void drawPlaceholder(const Node* node, const Size& size, const std::string& label, const Color4B* fill,
                       float shade = 1.0f, bool writeLabel = true);
  void fillRect(const Rect& rect, const Color4B& color);
  void drawTextLines(const TextRun& run, const Size& box);
  void drawPlainText(const std::string& text, const std::string& fontName, float fontSize, const Size& box,
                     TextHAlignment hAlign, TextVAlignment vAlign, bool wrap, const Color4B& color);

  // The node's displayed colour and opacity applied to a colour.
  static Color4B tinted(const Color4B& color, const Node* node);

  int width_;
  int height_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;  // while drawing
  PictureCache pictures_;
};

}  // namespace engine
