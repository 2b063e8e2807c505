#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// The updater's manifest file: where the remote files live, a version and the digest of every asset.
class Manifest {
 public:
  struct Asset {
    std::string md5;
    bool compressed = false;
  };

  // False for a missing, empty or unreadable file; the manifest is then left empty.
  bool parseFile(const std::string& path);
  // False with a reason when the text is not a manifest object.
  bool parse(const std::string& json, std::string* error = nullptr);
  std::string toJson() const;
  // Writes through a temporary file so a crash never leaves half a manifest behind.
  bool saveFile(const std::string& path) const;

  bool isLoaded() const { return loaded_; }
  const std::string& getPackageUrl() const { return packageUrl_; }
  const std::string& getRemoteVersionUrl() const { return remoteVersionUrl_; }
  const std::string& getRemoteManifestUrl() const { return remoteManifestUrl_; }
  const std::string& getVersion() const { return version_; }
  const std::string& getEngineVersion() const { return engineVersion_; }
  const std::map<std::string, Asset>& getAssets() const { return assets_; }

  void setPackageUrl(const std::string& url) { packageUrl_ = url; }
  void setRemoteVersionUrl(const std::string& url) { remoteVersionUrl_ = url; }
  void setRemoteManifestUrl(const std::string& url) { remoteManifestUrl_ = url; }
  void setVersion(const std::string& version) { version_ = version; }
  void setAssets(const std::map<std::string, Asset>& assets) { assets_ = assets; }
  void setAsset(const std::string& name, const Asset& asset) { assets_[name] = asset; }

  // Names of the assets of `remote` that this manifest lacks or holds with another digest, in name order.
  std::vector<std::string> diff(const Manifest& remote) const;

  // Dotted versions compared number by number ("1.10" > "1.9"); a part that is not a number compares as text.
  static int compareVersions(const std::string& a, const std::string& b);

 private:
  bool loaded_ = false;
  std::string packageUrl_;
  std::string remoteVersionUrl_;
  std::string remoteManifestUrl_;
  std::string version_;
  std::string engineVersion_;
  std::map<std::string, Asset> assets_;
};

}  // namespace engine
