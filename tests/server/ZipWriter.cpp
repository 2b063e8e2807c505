/*
 * Packs in-memory entries into a zip on disk through minizip; the first failure skips the
 * remaining writes.
 */
#include "server/ZipWriter.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>

namespace loopback {

bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
  std::error_code ec;
  // The error is ignored: a bare file name has no parent, and a missing directory makes the open
  // fail.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zf) return false;
  bool ok = true;
  for (const auto& e : entries) {
    zip_fileinfo info{};
    const unsigned long mode = e.symlink ? (S_IFLNK | 0777) : (S_IFREG | 0644);
    // High 16 bits hold the unix mode: a symlink's 0120777 gives 0xA1FF0000.
    info.external_fa = mode << 16;
    ok = ok && zipOpenNewFileInZip4_64(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                       Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr,
                                       0, (3ul << 8) | 20, 0, 0) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zf, e.content.data(), static_cast<unsigned>(e.content.size())) == ZIP_OK;
    ok = ok && zipCloseFileInZip(zf) == ZIP_OK;
  }
  // zipClose comes first so that it runs even after a failed entry.
  return zipClose(zf, nullptr) == ZIP_OK && ok;
}

}  // namespace loopback
