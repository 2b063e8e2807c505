/*
 * Runs engine::FileUtils against real files in a fresh directory: path lookup, file and directory
 * operations, and property lists in XML and binary form, then the conversions of the engine::Value
 * objects those lists hold. The fixture supplies `dir`, which ends in a slash, and `files`, the
 * singleton recreated for each test, so search paths set in one test do not reach the next. Input
 * files are written through FileUtils itself under ASSERT_TRUE, so a failed write stops the test
 * before a read can mislead.
 */
#include "Files/FileTestDir.h"
#include "Files/FileUtils.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class FileUtilsTest : public FileTestDir {};

TEST_F(FileUtilsTest, SearchPathsResolveInOrder) {
  ASSERT_TRUE(files->createDirectory(dir + "download/img"));
  ASSERT_TRUE(files->createDirectory(dir + "package/img"));
  // a.png exists in both directories with different text, so the content read shows which
  // directory answered; b.png starts out only in package/.
  ASSERT_TRUE(files->writeStringToFile("pkg", dir + "package/img/a.png"));
  ASSERT_TRUE(files->writeStringToFile("pkg", dir + "package/img/b.png"));
  ASSERT_TRUE(files->writeStringToFile("dl", dir + "download/img/a.png"));

  files->setSearchPaths({dir + "package"});
  auto paths = files->getSearchPaths();
  // Setting the paths replaces the whole list, so the current list is read, extended at the front
  // and set again; package/ stays searched, but second.
  paths.insert(paths.begin(), dir + "download/");
  files->setSearchPaths(paths);
  EXPECT_EQ(files->getSearchPaths().front(), dir + "download/");

  EXPECT_EQ(files->fullPathForFilename("img/a.png"), dir + "download/img/a.png");  // the first path wins
  EXPECT_EQ(files->fullPathForFilename("img/b.png"), dir + "package/img/b.png");
  EXPECT_EQ(files->fullPathForFilename("img/c.png"), "");
  EXPECT_EQ(files->getStringFromFile("img/a.png"), "dl");
  EXPECT_EQ(files->getStringFromFile("img/c.png"), "");
  EXPECT_TRUE(files->isDirectoryExist("img"));
  // 3 is the length of "pkg"; a missing file gives -1, which keeps it apart from an empty file of
  // size 0.
  EXPECT_EQ(files->getFileSize("img/b.png"), 3);
  EXPECT_EQ(files->getFileSize("img/c.png"), -1);

  // A file that appears later is found at once (downloads).
  ASSERT_TRUE(files->writeStringToFile("new", dir + "download/img/b.png"));
  // This name resolved to package/ further up; a lookup that held on to that answer would still
  // return "pkg".
  EXPECT_EQ(files->getStringFromFile("img/b.png"), "new");

  // Relative search paths live under the resource root; adding an existing path moves it.
  files->setDefaultResourceRootPath(dir);
  files->setSearchPaths({"package"});
  // The flag true puts the path in front, false at the back. "package/" and "package" count as the
  // same entry, so the list ends with two paths, not three.
  files->addSearchPath(dir + "download", true);
  files->addSearchPath("package/", false);
  EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{dir + "download/", dir + "package/"}));
  // The resolution directory goes between search path and name: download/ + img/ + a.png.
  files->setSearchResolutionsOrder({"img"});
  EXPECT_EQ(files->fullPathForFilename("a.png"), dir + "download/img/a.png");
}

TEST_F(FileUtilsTest, DirectoriesAndFiles) {
  std::string deep = dir + "a/b/c";
  EXPECT_FALSE(files->isDirectoryExist(deep));
  EXPECT_TRUE(files->createDirectory(deep));
  EXPECT_TRUE(files->isDirectoryExist(deep + "/"));
  ASSERT_TRUE(files->writeStringToFile("x", deep + "/f.txt"));
  EXPECT_TRUE(files->isFileExist(deep + "/f.txt"));
  EXPECT_FALSE(files->isFileExist(deep));  // a directory is not a file

  // The directory is passed once, followed by the old and the new bare name.
  EXPECT_TRUE(files->renameFile(deep + "/", "f.txt", "g.txt"));
  EXPECT_FALSE(files->isFileExist(deep + "/f.txt"));
  EXPECT_TRUE(files->removeFile(deep + "/g.txt"));
  EXPECT_FALSE(files->removeFile(deep + "/g.txt"));

  ASSERT_TRUE(files->writeStringToFile("y", deep + "/h.txt"));
  // The directory still holds b/c/h.txt, so this must remove a whole tree, not just an empty
  // directory.
  EXPECT_TRUE(files->removeDirectory(dir + "a/"));
  EXPECT_FALSE(files->isDirectoryExist(dir + "a"));
  EXPECT_FALSE(files->removeDirectory(dir + "a"));

  // A write into a missing directory fails and leaves nothing behind.
  EXPECT_FALSE(files->writeStringToFile("z", dir + "missing/z.txt"));
  EXPECT_FALSE(files->isDirectoryExist(dir + "missing"));

  engine::Data data;
  // A zero byte in front and 255 at the end show that the data is handled by length and not as
  // text.
  const unsigned char bytes[] = {0, 1, 2, 255};
  data.copy(bytes, sizeof bytes);
  ASSERT_TRUE(files->writeDataToFile(data, dir + "bin"));
  EXPECT_EQ(files->getDataFromFile(dir + "bin"), data);
  EXPECT_TRUE(files->getDataFromFile(dir + "nothing").isNull());

  // The path is given without a slash and comes back with one, so callers can append a file name
  // directly.
  files->setWritablePath(dir + "w");
  EXPECT_EQ(files->getWritablePath(), dir + "w/");
}

TEST_F(FileUtilsTest, PropertyListRoundTrip) {
  ValueMap inner;
  inner["deep"] = Value("x");
  ValueVector list{Value(1), Value("two"), Value(3.5), Value(inner)};
  ValueMap map;
  map["flag"] = Value(true);
  map["off"] = Value(false);
  map["count"] = Value(-42);
  // 3000000000 is above 2147483647, the largest signed 32-bit value, so it would come back changed
  // if it passed through an int.
  map["big"] = Value(3000000000u);
  map["ratio"] = Value(0.25);
  map["time"] = Value(1700000000.0);
  // Multi-byte characters plus <, & and >, which XML text has to escape, must come back unchanged.
  map["name"] = Value("テスト <&>");
  map["empty"] = Value("");
  map["list"] = Value(list);
  map["map"] = Value(inner);
  map["skipped"] = Value();

  std::string path = dir + "config.plist";
  ASSERT_TRUE(files->writeToFile(map, path));
  ValueMap back = files->getValueMapFromFile(path);
  EXPECT_EQ(back.count("skipped"), 0u);
  // A null value gets no entry in the file, so the key has to leave the original map before the
  // two can be equal.
  map.erase("skipped");
  EXPECT_EQ(back, map) << Value(back).getDescription();
  EXPECT_EQ(back["time"].asInt(), 1700000000);  // reals read back as integers by the callers
  EXPECT_EQ(back["list"].asValueVector()[3].asValueMap().at("deep").asString(), "x");

  ASSERT_TRUE(files->writeValueVectorToFile(list, dir + "list.plist"));
  // The list mixes integer, string, real and dictionary, here as the root of the file instead of a
  // value inside a dictionary.
  EXPECT_EQ(files->getValueVectorFromFile(dir + "list.plist"), list);
}

TEST_F(FileUtilsTest, BrokenOrMissingPropertyListReadsEmpty) {
  using namespace std::string_literals;
  // The s suffix keeps the bytes after an embedded \0; a plain literal turned into a std::string
  // would end at it, and the case would test ordinary cut-off text.
  const std::string texts[] = {
      "", "not a plist",
      "<?xml version=\"1.0\"?><plist><dict><key>a</key><integer>1</integer>",       // cut short
      "<?xml version=\"1.0\"?><plist><array><integer>1</integer></array></plist>",  // not a dictionary
      // One NUL byte in a string or a key: the library would abort the process.
      "<plist><dict><key>udid</key><string>ab\0cd</string></dict></plist>"s,
      "<plist><dict><key>ud\0id</key><string>abcd</string></dict></plist>"s,
      "<plist><dict><key>a</key><array><string>\0</string></array></dict></plist>"s,
  };
  for (const std::string& text : texts) {
    ASSERT_TRUE(files->writeStringToFile(text, dir + "bad.plist"));
    // The result is empty even where an entry could be read before the error: the text cut short
    // contains a complete key "a" with value 1, and that is not returned.
    EXPECT_TRUE(files->getValueMapFromFile(dir + "bad.plist").empty()) << text;
  }
  EXPECT_TRUE(files->getValueMapFromFile(dir + "none.plist").empty());
  EXPECT_TRUE(files->getValueVectorFromFile(dir + "none.plist").empty());
  EXPECT_FALSE(files->writeToFile(ValueMap(), dir + "missing/x.plist"));
}

// Binary lists written by hand: a dictionary of one key and one string (or an array of one string).
std::string fromHex(const std::string& hex) {
  // Two digits make one byte, so "10ff" gives 16 and 255. An odd digit at the end is ignored,
  // because the loop needs a full pair.
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

TEST_F(FileUtilsTest, BinaryListWithANulInAKeyOrStringReadsEmpty) {
  // {"udid": "abcd"}
  ASSERT_TRUE(files->writeStringToFile(
      fromHex("62706c6973743030d1010254756469645461626364080b1000000000000001010000000000000003000000000000000000"
              "00000000000015"),
      dir + "good.plist"));
  // A well-formed binary list must be readable first; otherwise the empty results below could just
  // mean that the binary form is not read at all.
  EXPECT_EQ(files->getValueMapFromFile(dir + "good.plist").at("udid").asString(), "abcd");

  const struct {
    const char* what;
    const char* hex;
  } cases[] = {
      {"UTF-16 key \"ud\\0id\"",
       "62706c6973743030d1010265007500640000006900645461626364080b160000000000000101000000000000000300000000000000"
       "00000000000000001b"},
      {"ASCII string \"ab\\0cd\"",
       "62706c6973743030d101025475646964556162006364080b1000000000000001010000000000000003000000000000000000000000"
       "00000016"},
      {"long UTF-16 key ending in \\0",
       "62706c6973743030d101026f1015006100620063006400650066006700680069006a006b006c006d006e006f00700071007200730074"
       "00005461626364080b38000000000000010100000000000000030000000000000000000000000000003d"},
      {"key \"in\\0ner\" of an inner dictionary",
       "62706c6973743030d10102556f75746572d1030456696e006e65725176080b11141b0000000000000101000000000000000500000000"
       "00000000000000000000001d"},
      {"UTF-16 string \"\\0\" in an array",
       "62706c6973743030d101025161a103610000080b0d0f000000000000010100000000000000040000000000000000000000000000"
       "0012"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(files->writeStringToFile(fromHex(c.hex), dir + "bad.plist"));
    EXPECT_TRUE(files->getValueMapFromFile(dir + "bad.plist").empty()) << c.what;
    // Reading as a list must cope with the same bytes too, although the root is a dictionary.
    EXPECT_TRUE(files->getValueVectorFromFile(dir + "bad.plist").empty()) << c.what;
  }

  // A key or string with a NUL is not written cut short: the file is refused and the old one kept.
  using namespace std::string_literals;
  ValueMap withNul;
  withNul["udid"] = Value("ab\0cd"s);
  EXPECT_FALSE(files->writeValueMapToFile(withNul, dir + "good.plist"));
  ValueMap nulKey;
  nulKey["ud\0id"s] = Value("abcd");
  EXPECT_FALSE(files->writeValueMapToFile(nulKey, dir + "good.plist"));
  // The NUL sits in an array inside the array, so the check before writing has to descend into
  // nested containers.
  EXPECT_FALSE(files->writeValueVectorToFile({Value(ValueVector{Value("\0"s)})}, dir + "good.plist"));
  EXPECT_EQ(files->getValueMapFromFile(dir + "good.plist").at("udid").asString(), "abcd");
}

TEST(ValueTest, ConvertsBetweenScalarKinds) {
  EXPECT_EQ(Value("12").asInt(), 12);
  EXPECT_EQ(Value(7).asString(), "7");
  EXPECT_FALSE(Value("0").asBool());
  EXPECT_TRUE(Value("yes").asBool());
  // The fraction is dropped, not rounded: 2.9 gives 2.
  EXPECT_EQ(Value(2.9).asInt(), 2);
  EXPECT_EQ(Value(1e12).asInt(), 2147483647);  // clamped, not undefined
  // Asking a scalar for a container gives an empty one instead of failing.
  EXPECT_TRUE(Value(5).asValueMap().empty());
  Value v;
  v.asValueMap()["k"] = Value(1);  // a null value becomes the container it is used as
  EXPECT_EQ(v.getType(), Value::Type::MAP);
  Value copy = v;
  copy.asValueMap()["k"] = Value(2);
  EXPECT_EQ(v.asValueMap().at("k").asInt(), 1);  // copies are deep
}

}  // namespace
