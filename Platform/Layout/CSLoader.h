#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class ActionTimeline;
class Node;
class NodeReader;
class Ref;

// Builds node trees and timelines from layout files (format: LayoutFormat.md next to this file).
// Each node is made by the reader registered as "<class>Reader"; the engine's own classes have
// readers from the start and the game registers its widget classes. Missing or malformed files give
// null and one log line, never a crash. A file's parsed tree is kept while the file on disk stays
// the same, so building many rows from one file reads and parses it once; what is kept is bounded, the
// least recently used files going first.
class CSLoader {
 public:
  using ReaderFactory = std::function<NodeReader*()>;
  // Called with each node after its whole subtree is built and it was added to its parent
  // (children before parents, siblings in layout order); never with the root.
  using NodeLoadCallback = std::function<void(Ref*)>;

  // The most the parsed trees kept for later builds take, in bytes.
  static constexpr size_t KEPT_LAYOUT_BYTES = 2 * 1024 * 1024;

  static CSLoader* getInstance();
  static void destroyInstance();

  // A later registration of the same name replaces the earlier one.
  void registReaderObject(const std::string& readerName, ReaderFactory factory);
  bool isReaderRegistered(const std::string& readerName) const;
  // Reader names in registration order (the built-in ones first).
  const std::vector<std::string>& getReaderNames() const { return readerOrder_; }

  static Node* createNode(const std::string& filename);
  static Node* createNode(const std::string& filename, const NodeLoadCallback& callback);
  // The file's timeline (no animations when the file has none); null when the file cannot be loaded.
  static ActionTimeline* createTimeline(const std::string& filename);

  // What the kept parsed trees take now, and whether a file's tree (by the name it was asked by) is kept.
  static size_t getKeptLayoutBytes();
  static bool isLayoutKept(const std::string& filename);

 private:
  CSLoader();
  NodeReader* readerFor(const std::string& className) const;

  std::map<std::string, ReaderFactory> readers_;
  std::vector<std::string> readerOrder_;
  friend class LayoutBuilder;
};

}  // namespace engine
