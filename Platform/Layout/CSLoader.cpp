#include "Layout/CSLoader.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "Base/Log.h"
#include "Base/RapidJson.h"
#include "Engine/Node.h"
#include "Files/FileUtils.h"
#include "Layout/ActionTimeline.h"
#include "Layout/LayoutNodeData.h"
#include "Layout/NodeReader.h"
#include "UI/PageView.h"

namespace engine {

namespace {

CSLoader* s_instance = nullptr;

// Embedded files nest at most this deep (a file that embeds itself stops here).
constexpr int kMaxEmbedDepth = 16;

// The identity of a file on disk: a file written again (in place or renamed over) reads anew.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  struct timespec modified {};
  struct timespec changed {};
  bool operator==(const FileStamp& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

bool stampOf(const std::string& path, FileStamp& stamp) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.modified = info.st_mtim;
  stamp.changed = info.st_ctim;
  return true;
}

bool hasSettled(const FileStamp& stamp) {
  struct timespec now {};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
  const struct timespec& last = stamp.modified.tv_sec > stamp.changed.tv_sec ? stamp.modified : stamp.changed;
  return now.tv_sec - last.tv_sec >= 2;
}

// A parsed file with the pool its values live in.
struct ParsedLayout {
  explicit ParsedLayout(size_t chunk) : pool(chunk), document(&pool) {}
  rapidjson::MemoryPoolAllocator<> pool;
  rapidjson::Document document;
};

constexpr size_t kMinPoolChunk = 4096;

// Parsed layout files by the name asked for. Rows of a list are built from one file again and again: each
// is resolved, read and parsed once while it stays the same file, and while nothing has changed through the
// platform since it was last checked (FileUtils::getChangeCount()) a build asks the file system nothing.
// What is kept is bounded by the memory of the parsed trees; the least recently used go first. Trees are
// shared read-only: builders never write.
class DocumentCache {
 public:
  using DocumentPtr = std::shared_ptr<const rapidjson::Document>;

  static DocumentCache& instance() {
    static DocumentCache cache;
    return cache;
  }

  // The tree for the name, when it was checked at this change count.
  DocumentPtr findChecked(const std::string& name, unsigned long changes) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(name);
    if (it == entries_.end() || it->second.checked != changes) return nullptr;
    touch(it->second);
    return it->second.document;
  }

  // The tree for the name when its file is still the one kept; it counts as checked at `changes` then.
  // A kept tree of another file (or of this one before it changed) goes.
  DocumentPtr findSame(const std::string& name, const std::string& fullPath, const FileStamp& stamp,
                       unsigned long changes) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    if (it->second.fullPath != fullPath || !(it->second.stamp == stamp)) {
      erase(it);
      return nullptr;
    }
    it->second.checked = changes;
    touch(it->second);
    return it->second.document;
  }

  void keep(const std::string& name, const std::string& fullPath, const FileStamp& stamp, DocumentPtr document,
            size_t bytes, unsigned long changes) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = entries_.find(name); it != entries_.end()) erase(it);
    if (bytes > CSLoader::KEPT_LAYOUT_BYTES) return;
    while (bytes_ + bytes > CSLoader::KEPT_LAYOUT_BYTES && !order_.empty()) erase(entries_.find(order_.back()));
    order_.push_front(name);
    entries_.emplace(name, Entry{fullPath, stamp, std::move(document), bytes, changes, order_.begin()});
    bytes_ += bytes;
  }

  size_t bytes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
  }

  bool has(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.count(name) > 0;
  }

 private:
  struct Entry {
    std::string fullPath;
    FileStamp stamp;
    DocumentPtr document;
    size_t bytes = 0;
    unsigned long checked = 0;  // the change count it was last found the same at
    std::list<std::string>::iterator used;
  };

  void touch(Entry& entry) { order_.splice(order_.begin(), order_, entry.used); }

  void erase(std::unordered_map<std::string, Entry>::iterator it) {
    bytes_ -= it->second.bytes;
    order_.erase(it->second.used);
    entries_.erase(it);
  }

  std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> order_;  // names, the most recently used first
  size_t bytes_ = 0;
};

// Reads and parses a layout file, or takes it parsed from the cache; logs and gives null on any failure.
DocumentCache::DocumentPtr readDocument(const std::string& filename) {
  DocumentCache& cache = DocumentCache::instance();
  const unsigned long changes = FileUtils::getChangeCount();
  if (DocumentCache::DocumentPtr known = cache.findChecked(filename, changes)) return known;
  FileUtils* files = FileUtils::getInstance();
  const std::string full = files->fullPathForFilename(filename);
  if (full.empty()) {
    log("CSLoader: cannot load layout %s: file not found", filename.c_str());
    return nullptr;
  }
  FileStamp stamp;
  const bool stamped = stampOf(full, stamp);
  if (stamped) {
    if (DocumentCache::DocumentPtr known = cache.findSame(filename, full, stamp, changes)) return known;
  }
  const std::string text = files->getStringFromFile(full);
  // The tree's pool grows in steps of about the file's size, not the default 64 KB a small file would
  // leave mostly empty.
  auto parsed = std::make_shared<ParsedLayout>(std::max<size_t>(kMinPoolChunk, text.size()));
  rapidjson::Document* doc = &parsed->document;
  doc->Parse(text.c_str(), text.size());
  if (doc->HasParseError()) {
    log("CSLoader: cannot load layout %s: %s at offset %zu", filename.c_str(),
        rapidjson::GetParseError_En(doc->GetParseError()), doc->GetErrorOffset());
    return nullptr;
  }
  if (!doc->IsObject()) {
    log("CSLoader: cannot load layout %s: not a layout object", filename.c_str());
    return nullptr;
  }
  // Kept only when the file read is the one stamped (one that changed meanwhile is read again next
  // time) and its last write is over a second old: a write within the same clock tick as this read
  // could leave the stamp as it was, so a fresh file is read anew until it has settled.
  FileStamp after;
  if (stamped && stampOf(full, after) && after == stamp && hasSettled(stamp)) {
    const size_t bytes = sizeof(ParsedLayout) + parsed->pool.Capacity();
    cache.keep(filename, full, stamp, DocumentCache::DocumentPtr(parsed, doc), bytes, changes);
  }
  return DocumentCache::DocumentPtr(parsed, doc);
}

}  // namespace

// Builds one tree, depth first, with the per-node hook.
class LayoutBuilder {
 public:
  LayoutBuilder(const CSLoader& loader, const CSLoader::NodeLoadCallback& callback)
      : loader_(loader), callback_(callback) {}

  Node* buildFile(const std::string& filename, int depth) {
    if (depth > kMaxEmbedDepth) {
      log("CSLoader: layout %s embeds too deep", filename.c_str());
      return nullptr;
    }
    DocumentCache::DocumentPtr doc = readDocument(filename);
    if (!doc) return nullptr;
    auto root = doc->FindMember("root");
    if (root == doc->MemberEnd() || !root->value.IsObject()) {
      log("CSLoader: cannot load layout %s: no root node", filename.c_str());
      return nullptr;
    }
    Node* node = buildNode(LayoutNodeData(&root->value), filename, depth);
    documents_.push_back(std::move(doc));
    return node;
  }

  Node* buildNode(const LayoutNodeData& data, const std::string& filename, int depth) {
    Node* node = nullptr;
    const std::string embedded = data.getString("file");
    if (!embedded.empty()) {
      node = buildFile(embedded, depth + 1);
      if (!node) return nullptr;
      // The embedding node's own keys override the embedded root's.
      NodeReader::getInstance()->setPropsWithFlatBuffers(node, data);
    } else {
      const std::string className = data.getString("class", "Node");
      NodeReader* reader = loader_.readerFor(className);
      if (!reader) {
        log("CSLoader: no reader %sReader in %s; built as a Node", className.c_str(), filename.c_str());
        reader = NodeReader::getInstance();
      }
      node = reader->createNodeWithFlatBuffers(data);
      if (!node) {
        log("CSLoader: reader %sReader made no node in %s", className.c_str(), filename.c_str());
        return nullptr;
      }
    }
    if (const rapidjson::Value* children = data.children()) {
      for (const auto& childJson : children->GetArray()) {
        if (!childJson.IsObject()) continue;
        Node* child = buildNode(LayoutNodeData(&childJson), filename, depth);
        if (!child) continue;
        attach(node, child);
        if (callback_) callback_(child);
      }
    }
    return node;
  }

 private:
  static void attach(Node* parent, Node* child) {
    auto* pages = dynamic_cast<ui::PageView*>(parent);
    auto* page = dynamic_cast<ui::Widget*>(child);
    if (pages && page) {
      pages->addPage(page);
    } else {
      parent->addChild(child, child->getLocalZOrder());
    }
  }

  const CSLoader& loader_;
  const CSLoader::NodeLoadCallback& callback_;
  std::vector<DocumentCache::DocumentPtr> documents_;
};

size_t CSLoader::getKeptLayoutBytes() { return DocumentCache::instance().bytes(); }

bool CSLoader::isLayoutKept(const std::string& filename) { return DocumentCache::instance().has(filename); }

CSLoader* CSLoader::getInstance() {
  if (!s_instance) s_instance = new CSLoader();
  return s_instance;
}

void CSLoader::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

CSLoader::CSLoader() {
  for (const char* const* name = BuiltinNodeReader::CLASS_NAMES; *name; ++name) {
    const std::string className = *name;
    auto reader = std::make_shared<BuiltinNodeReader>(className);
    registReaderObject(className + "Reader", [reader]() -> NodeReader* { return reader.get(); });
  }
}

void CSLoader::registReaderObject(const std::string& readerName, ReaderFactory factory) {
  if (!readers_.count(readerName)) readerOrder_.push_back(readerName);
  readers_[readerName] = std::move(factory);
}

bool CSLoader::isReaderRegistered(const std::string& readerName) const { return readers_.count(readerName) > 0; }

NodeReader* CSLoader::readerFor(const std::string& className) const {
  auto it = readers_.find(className + "Reader");
  if (it == readers_.end() || !it->second) return nullptr;
  return it->second();
}

Node* CSLoader::createNode(const std::string& filename) { return createNode(filename, nullptr); }

Node* CSLoader::createNode(const std::string& filename, const NodeLoadCallback& callback) {
  LayoutBuilder builder(*getInstance(), callback);
  return builder.buildFile(filename, 0);
}

namespace {

std::unique_ptr<Frame> makeFrame(const std::string& property, const LayoutNodeData& key) {
  std::unique_ptr<Frame> frame;
  if (property == "position") {
    frame = std::make_unique<PositionFrame>(key.getVec2("value"));
  } else if (property == "scale") {
    const float uniform = key.getFloat("value", 1.0f);
    const Vec2 scale = key.getVec2("value", Vec2(uniform, uniform));
    frame = std::make_unique<ScaleFrame>(scale.x, scale.y);
  } else if (property == "rotation") {
    frame = std::make_unique<RotationFrame>(key.getFloat("value"));
  } else if (property == "visible") {
    frame = std::make_unique<VisibleFrame>(key.getBool("value", true));
  } else if (property == "opacity") {
    frame = std::make_unique<AlphaFrame>(static_cast<GLubyte>(std::clamp(key.getInt("value", 255), 0, 255)));
  } else if (property == "color") {
    frame = std::make_unique<ColorFrame>(key.getColor3B("value"));
  } else if (property == "spriteFrame") {
    frame = std::make_unique<TextureFrame>(key.getString("value"));
  } else if (property == "event") {
    frame = std::make_unique<EventFrame>(key.getString("value"));
  } else {
    return nullptr;
  }
  frame->setFrameIndex(key.getInt("frame"));
  frame->setTween(key.getBool("tween"));
  return frame;
}

}  // namespace

ActionTimeline* CSLoader::createTimeline(const std::string& filename) {
  const DocumentCache::DocumentPtr parsed = readDocument(filename);
  if (!parsed) return nullptr;
  const rapidjson::Document& doc = *parsed;
  ActionTimeline* timeline = ActionTimeline::create();
  auto animation = doc.FindMember("animation");
  if (animation == doc.MemberEnd() || !animation->value.IsObject()) return timeline;
  const LayoutNodeData data(&animation->value);
  timeline->setFrameRate(data.getFloat("fps", 60.0f));
  auto tracks = animation->value.FindMember("tracks");
  if (tracks != animation->value.MemberEnd() && tracks->value.IsArray()) {
    for (const auto& trackJson : tracks->value.GetArray()) {
      if (!trackJson.IsObject()) continue;
      const LayoutNodeData track(&trackJson);
      const std::string property = track.getString("property");
      auto built = std::make_unique<Timeline>(track.getInt("actionTag"));
      auto frames = trackJson.FindMember("frames");
      if (frames == trackJson.MemberEnd() || !frames->value.IsArray()) continue;
      for (const auto& keyJson : frames->value.GetArray()) {
        if (!keyJson.IsObject()) continue;
        std::unique_ptr<Frame> frame = makeFrame(property, LayoutNodeData(&keyJson));
        if (!frame) {
          log("CSLoader: unknown track property \"%s\" in %s", property.c_str(), filename.c_str());
          break;
        }
        built->addFrame(std::move(frame));
      }
      timeline->addTimeline(std::move(built));
    }
  }
  if (data.has("duration")) timeline->setDuration(data.getInt("duration"));
  auto animations = animation->value.FindMember("animations");
  if (animations != animation->value.MemberEnd() && animations->value.IsArray()) {
    for (const auto& infoJson : animations->value.GetArray()) {
      const LayoutNodeData info(&infoJson);
      if (!info.has("name")) continue;
      timeline->addAnimationInfo(AnimationInfo{info.getString("name"), info.getInt("start"), info.getInt("end")});
    }
  }
  return timeline;
}

}  // namespace engine
