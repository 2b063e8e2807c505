/*
 * Measures character widths through a chain of FreeType faces and remembers each result. A lookup
 * first reads the cache without a lock: size table, then page, then entry. On a miss it takes the
 * mutex, measures with the first face that has the glyph, and stores the width for later readers.
 * Tables and pages are published through atomic pointers and freed only with the Impl, so a
 * reader's pointer stays valid for as long as the metrics object lives.
 */
#include "Engine/FreeTypeFontMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Base/Log.h"

namespace engine {

const char* const FreeTypeFontMetrics::DEFAULT_FONT_PATH = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
const char* const FreeTypeFontMetrics::LATIN_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

namespace {

// Advances of one size, by code point: pages of 256 entries made on first use. Entries are float bits,
// unknown until measured; readers take no lock, writers publish under the metrics' mutex.
constexpr uint32_t kUnknown = 0xFFFFFFFFu;
constexpr char32_t kLastCodepoint = 0x10FFFF;
constexpr size_t kPageSize = 256;
// 0x110000 code points in pages of 256 give 4352 pages: U+3042 is entry 0x42 of page 0x30.
constexpr size_t kPages = (kLastCodepoint + 1) / kPageSize;
constexpr size_t kSizeSlots = 32;

struct AdvancePage {
  std::array<std::atomic<uint32_t>, kPageSize> bits;
  AdvancePage() {
    for (auto& b : bits) b.store(kUnknown, std::memory_order_relaxed);
  }
};

struct SizeTable {
  explicit SizeTable(int k) : key(k) {
    for (auto& p : pages) p.store(nullptr, std::memory_order_relaxed);
  }
  const int key;  // the size in 1/64 points
  std::array<std::atomic<AdvancePage*>, kPages> pages;
};

// Copies the bits unchanged so that a float fits an atomic integer; a measured width never has the
// all-ones pattern, which is a NaN.
uint32_t floatBits(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof(bits));
  return bits;
}

float bitsFloat(uint32_t bits) {
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

}  // namespace

struct FreeTypeFontMetrics::Impl {
  FT_Library library = nullptr;
  std::vector<FT_Face> faces;
  std::vector<float> sizes;  // the size each face is set to
  mutable std::mutex mutex;  // FreeType calls and every cache write
  std::array<std::atomic<SizeTable*>, kSizeSlots> tables{};
  // A hint to the slot that matched last; findTable checks the key again, so a stale value costs
  // only a scan.
  mutable std::atomic<size_t> lastTable{0};
  std::vector<std::unique_ptr<SizeTable>> ownedTables;
  std::vector<std::unique_ptr<AdvancePage>> ownedPages;
  std::map<std::pair<int, char32_t>, float> overflow;  // sizes beyond the slots, code points beyond Unicode

  SizeTable* findTable(int key) const {
    const size_t last = lastTable.load(std::memory_order_relaxed);
    SizeTable* t = tables[last].load(std::memory_order_acquire);
    if (t && t->key == key) return t;
    for (size_t i = 0; i < kSizeSlots; ++i) {
      t = tables[i].load(std::memory_order_acquire);
      // Slots fill from the front and are never cleared, so the first empty one ends the search.
      if (!t) return nullptr;
      if (t->key == key) {
        lastTable.store(i, std::memory_order_relaxed);
        return t;
      }
    }
    return nullptr;
  }
  // Under the mutex.
  void store(int key, char32_t codepoint, float value) {
    if (codepoint > kLastCodepoint) {
      overflow.emplace(std::make_pair(key, codepoint), value);
      return;
    }
    SizeTable* table = findTable(key);
    if (!table) {
      // Once all 32 slots are taken, a further size goes to the map, which is read only under the
      // mutex.
      if (ownedTables.size() >= kSizeSlots) {
        overflow.emplace(std::make_pair(key, codepoint), value);
        return;
      }
      // The table must be complete before the release store shows it to lock-free readers; the
      // vector may grow, but the tables it points to do not move.
      ownedTables.push_back(std::make_unique<SizeTable>(key));
      table = ownedTables.back().get();
      tables[ownedTables.size() - 1].store(table, std::memory_order_release);
    }
    auto& slot = table->pages[codepoint / kPageSize];
    AdvancePage* page = slot.load(std::memory_order_acquire);
    if (!page) {
      ownedPages.push_back(std::make_unique<AdvancePage>());
      page = ownedPages.back().get();
      slot.store(page, std::memory_order_release);
    }
    page->bits[codepoint % kPageSize].store(floatBits(value), std::memory_order_release);
  }
  // Faces go before the library, because FT_Done_FreeType closes any faces still open and they
  // would be freed twice.
  ~Impl() {
    for (FT_Face face : faces) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

std::unique_ptr<FreeTypeFontMetrics> FreeTypeFontMetrics::create(const std::string& fontPath) {
  return create(std::vector<std::string>{fontPath});
}

std::unique_ptr<FreeTypeFontMetrics> FreeTypeFontMetrics::createSystemFont() {
  return create(std::vector<std::string>{LATIN_FONT_PATH, DEFAULT_FONT_PATH});
}

std::unique_ptr<FreeTypeFontMetrics> FreeTypeFontMetrics::create(const std::vector<std::string>& fontPaths) {
  std::unique_ptr<FreeTypeFontMetrics> metrics(new FreeTypeFontMetrics());
  metrics->_impl = std::make_unique<Impl>();
  Impl& impl = *metrics->_impl;
  if (FT_Init_FreeType(&impl.library) != 0) {
    log("FreeTypeFontMetrics: FreeType could not start");
    return nullptr;
  }
  for (const std::string& path : fontPaths) {
    FT_Face face = nullptr;
    if (FT_New_Face(impl.library, path.c_str(), 0, &face) != 0) {
      log("FreeTypeFontMetrics: cannot open font %s", path.c_str());
      continue;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    impl.faces.push_back(face);
    // No size is set yet; -1 makes the first measurement call FT_Set_Char_Size.
    impl.sizes.push_back(-1.0f);
  }
  if (impl.faces.empty()) return nullptr;
  return metrics;
}

FreeTypeFontMetrics::~FreeTypeFontMetrics() = default;

float FreeTypeFontMetrics::advance(char32_t codepoint, float fontSize) const {
  if (codepoint == U'\n') return 0.0f;
  Impl& impl = *_impl;
  // Sizes are keyed in 1/64 points: 12.5 becomes 800, and sizes that round to the same key share
  // their widths.
  const int key = static_cast<int>(std::lround(fontSize * 64.0f));
  // The measured glyphs are read without a lock.
  if (codepoint <= kLastCodepoint) {
    if (const SizeTable* table = impl.findTable(key)) {
      if (const AdvancePage* page = table->pages[codepoint / kPageSize].load(std::memory_order_acquire)) {
        const uint32_t bits = page->bits[codepoint % kPageSize].load(std::memory_order_acquire);
        if (bits != kUnknown) return bitsFloat(bits);
      }
    }
  }
  // Two threads can both miss the same glyph and measure it in turn, which costs time but gives
  // the same width.
  std::lock_guard<std::mutex> lock(impl.mutex);
  auto it = impl.overflow.find(std::make_pair(key, codepoint));
  if (it != impl.overflow.end()) return it->second;
  // The first font with the glyph; the last font's missing-glyph box otherwise.
  size_t pick = impl.faces.size() - 1;
  FT_UInt index = 0;
  for (size_t i = 0; i < impl.faces.size(); ++i) {
    index = FT_Get_Char_Index(impl.faces[i], codepoint);
    if (index != 0) {
      pick = i;
      break;
    }
  }
  FT_Face face = impl.faces[pick];
  if (impl.sizes[pick] != fontSize) {
    // 26.6 fixed point at 72 dpi: one point is one design unit.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(fontSize * 64.0f)), 72, 72);
    impl.sizes[pick] = fontSize;
  }
  float result = 0.0f;
  // Advances come in 1/64 points, so 640 means 10 points; a glyph that fails to load counts as 0,
  // and that is cached too.
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING) == 0) {
    result = static_cast<float>(face->glyph->advance.x) / 64.0f;
  }
  impl.store(key, codepoint, result);
  return result;
}

float FreeTypeFontMetrics::lineHeight(float fontSize) const {
  // The face's design height never changes after opening.
  const FT_Face face = _impl->faces.back();
  // With a height of 1200 on a 1000-unit em, size 20 gives 24; a face without an em size gives the
  // font size itself.
  if (face->units_per_EM == 0) return fontSize;
  return static_cast<float>(face->height) * fontSize / static_cast<float>(face->units_per_EM);
}

bool FreeTypeFontMetrics::hasGlyph(char32_t codepoint) const {
  std::lock_guard<std::mutex> lock(_impl->mutex);
  for (FT_Face face : _impl->faces) {
    if (FT_Get_Char_Index(face, codepoint) != 0) return true;
  }
  return false;
}

}  // namespace engine
