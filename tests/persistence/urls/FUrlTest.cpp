#include "persistence/urls/FUrl.h"

#include "foundation/object/FRefPtr.h"
#include "persistence/attributes/FAttributes.h"
#include "persistence/files/FFileIterator.h"
#include "persistence/files/FFileSystem.h"
#include "persistence/paths/FNPath.h"
#include "persistence/streams/FMemoryStream.h"
#include "persistence/streams/FileOpenMode.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace tessera::test {
namespace {

using testing_support::ScratchFolder;
using testing_support::slashTextOf;

std::string utf8(const FStringRef& text) {
    FString narrow(text);
    narrow.toMultiByte(CodePage::utf8);
    return std::string(narrow.view8());
}

struct Parts {
    std::string protocol, host;
    int port;
    std::string file, user, password, folder, name;
    bool isFolder;
    bool operator==(const Parts&) const = default;
};
void PrintTo(const Parts& p, std::ostream* out) {
    *out << p.protocol << "|" << p.host << "|" << p.port << "|" << p.file << "|" << p.user << "|" << p.password << "|"
         << p.folder << "|" << p.name << "|" << p.isFolder;
}

Parts partsOf(const FUrl& url) {
    return {utf8(url.getProtocol()), utf8(url.getHost()), url.getPort(),       utf8(url.getFile()), utf8(url.getUser()),
            utf8(url.getPassword()), utf8(url.getPath()), utf8(url.getName()), url.isFolder()};
}
Parts partsOf(const char* text) {
    return partsOf(FUrl(FString(text)));
}
std::string fullOf(const FUrl& url) {
    FString full;
    url.getFullPath(full);
    return utf8(full);
}
FUrl urlOf(const char* text) {
    return FUrl(FString(text));
}

TEST(FUrl, TakesTextsApart) {
    EXPECT_EQ(partsOf("http://host/a/b.wav"),
              (Parts{"http", "host", 0, "a/b.wav", "", "", "http://host/a", "b.wav", false}));
    EXPECT_EQ(partsOf("http://host:8080/b"),
              (Parts{"http", "host", 8080, "b", "", "", "http://host:8080", "b", false}));
    EXPECT_EQ(partsOf("ftp://me:se:cret@host:21/a/b/"),
              (Parts{"ftp", "host", 21, "a/b/", "me", "se:cret", "ftp://host:21/a", "b", true}));
    EXPECT_EQ(partsOf("ftp://me@host"), (Parts{"ftp", "host", 0, "", "me", "", "ftp://host", "", true}));
    EXPECT_EQ(partsOf("http://host/"), (Parts{"http", "host", 0, "", "", "", "http://host", "", true}));
    EXPECT_EQ(partsOf("http://[::1]:80/x"), (Parts{"http", "[::1]", 80, "x", "", "", "http://[::1]:80", "x", false}));
    EXPECT_EQ(partsOf("http://[::1]/x"), (Parts{"http", "[::1]", 0, "x", "", "", "http://[::1]", "x", false}));
    EXPECT_EQ(partsOf("http://host/a@b"), (Parts{"http", "host", 0, "a@b", "", "", "http://host", "a@b", false}));
}

TEST(FUrl, ForFileAllBehindTheSchemeIsTheFile) {
    EXPECT_EQ(partsOf("file:///tmp/x"), (Parts{"file", "", 0, "/tmp/x", "", "", "file:///tmp", "x", false}));
    EXPECT_EQ(partsOf("file:///x"), (Parts{"file", "", 0, "/x", "", "", "file://", "x", false}));
    EXPECT_EQ(partsOf("file://a:b@c/d"), (Parts{"file", "", 0, "a:b@c/d", "", "", "file:///a:b@c", "d", false}));
    EXPECT_EQ(partsOf("FILE:///C:/x"), (Parts{"FILE", "", 0, "/C:/x", "", "", "FILE:///C:", "x", false}));
}

TEST(FUrl, TheDriveOfAnArchiveIsNoHostWithAPort) {
    EXPECT_EQ(partsOf("vfs://C:/a.pak//b/c"),
              (Parts{"vfs", "C:", 0, "a.pak//b/c", "", "", "vfs://C:/a.pak//b", "c", false}));
    EXPECT_EQ(fullOf(urlOf("archive://d:/x")), "archive://d:/x");
    EXPECT_EQ(urlOf("vfs://C:80/x").getPort(), 80);
    EXPECT_EQ(utf8(urlOf("vfs://C:80/x").getHost()), "C");
    EXPECT_EQ(utf8(urlOf("http://C:/x").getHost()), "C");
}

TEST(FUrl, ATextWithoutASchemeIsAFile) {
    EXPECT_EQ(partsOf("a/b"), (Parts{"", "", 0, "a/b", "", "", ":///a", "b", false}));
    EXPECT_EQ(partsOf(""), (Parts{"", "", 0, "", "", "", "://", "", true}));
    EXPECT_EQ(partsOf("://"), (Parts{"", "", 0, "", "", "", "://", "", true}));
}

TEST(FUrl, WhatIsNoPortIsZero) {
    for (const char* text : {"http://h:/x", "http://h:65536/x", "http://h:-1/x", "http://h:8a/x", "http://h:0/x"}) {
        EXPECT_EQ(urlOf(text).getPort(), 0) << text;
        EXPECT_EQ(utf8(urlOf(text).getPath()), "http://h") << text; // no ":" for port 0
    }
    EXPECT_EQ(urlOf("http://h:65535/x").getPort(), 65535);
}

TEST(FUrl, ATrailingSlashIsAFolder) {
    const FUrl url = urlOf("file:///tmp/take.wav/");
    EXPECT_TRUE(url.isFolder());
    EXPECT_EQ(utf8(url.getName()), "take.wav");
    EXPECT_EQ(fullOf(url), "file:///tmp/take.wav");
    FUrl asked;
    asked.set(FString("file:///tmp/x/"), PathKind::file);
    EXPECT_TRUE(asked.isFolder());
    asked.set(FString("file:///tmp/x"), PathKind::folder);
    EXPECT_TRUE(asked.isFolder());
}

TEST(FUrl, FullPathJoinsWithOneSlash) {
    for (const char* text : {"http://host/a/b.wav", "http://host:1/b", "file:///tmp/x", "file:///x", "x://h"}) {
        EXPECT_EQ(fullOf(urlOf(text)), text);
    }
    EXPECT_EQ(utf8(urlOf("http://host/a/b").getFullPath()), "http://host/a/b");
}

TEST(FUrl, HasTheSameFullPathHoweverItIsAskedFor) {
    FUrl url = urlOf("http://host/a/b");
    const FPath& path = url;
    EXPECT_EQ(utf8(path.getFullPath()), "http://host/a/b");
    char16_t buffer[IHostPath::kPathLength];
    EXPECT_EQ(url.hostView().path(buffer), kResultOk);
    EXPECT_EQ(std::u16string(buffer), u"http://host/a/b");
    path.getNativePath(buffer);
    EXPECT_EQ(std::u16string(buffer), u"http://host/a/b");
    url.setName(FString(std::u16string(259 - 14, u'x').c_str()));
    path.getNativePath(buffer);
    EXPECT_EQ(std::u16string(buffer).size(), 259u);
    url.setName(FString(std::u16string(260 - 14, u'x').c_str()));
    path.getNativePath(buffer);
    EXPECT_EQ(buffer[0], u'\0');
}

TEST(FUrl, IsTheParentOfWhatStandsBelowIt) {
    const FUrl folder = urlOf("http://host/a/b/");
    for (const char* below : {"http://host/a/b/c", "http://HOST/A/B/c", "http://host/a/b/c/d/"}) {
        const FUrl url = urlOf(below);
        EXPECT_TRUE(folder.isParentOf(&url)) << below;
        EXPECT_FALSE(url.isParentOf(&folder)) << below;
    }
    for (const char* other : {"http://host/a/b", "http://host/a/bc", "http://host/a/c/d", "http://host/a", ""}) {
        const FUrl url = urlOf(other);
        EXPECT_FALSE(folder.isParentOf(&url)) << other;
    }
    const FUrl host = urlOf("http://host");
    EXPECT_TRUE(host.isParentOf(&folder));
    EXPECT_FALSE(folder.isParentOf(nullptr));
}

TEST(FUrl, ChangedPartsBuildThePathAnew) {
    FUrl url;
    url.setProtocol(FString("http"));
    url.setHost(FString("host"));
    url.setFile(FString("/a/b"));
    EXPECT_EQ(fullOf(url), "http://host/a/b"); // no second "/"
    url.setPort(99);
    EXPECT_EQ(fullOf(url), "http://host:99/a/b");
    url.setName(FString("c.d"));
    EXPECT_EQ(fullOf(url), "http://host:99/a/c.d");
    url.setPath(FString("ftp://other/z"));
    EXPECT_EQ(fullOf(url), "ftp://other/z/c.d");
    url.setFile(FString("only/"));
    url.setName(FString("name"));
    EXPECT_EQ(utf8(url.getFile()), "name/");
}

TEST(FUrl, ItsFileTypeFollowsItsFile) {
    FUrl url = urlOf("http://host/a.wav");
    EXPECT_EQ(utf8(url.getFileType().getDosType()), "wav");
    url.setFile(FString("b.txt"));
    EXPECT_EQ(utf8(url.getFileType().getDosType()), "txt");
}

TEST(FUrl, DescendsAndAscendsBySlashes) {
    FUrl url = urlOf("http://host");
    url.descend(FString("a"), PathKind::folder);
    url.descend(FString("b.wav"), PathKind::file);
    EXPECT_EQ(fullOf(url), "http://host/a/b.wav");
    EXPECT_TRUE(url.isFile());
    EXPECT_TRUE(url.ascend());
    EXPECT_EQ(fullOf(url), "http://host/a");
    EXPECT_TRUE(url.isFolder());
    EXPECT_FALSE(url.parentIsRoot());
    EXPECT_TRUE(url.ascend());
    EXPECT_TRUE(url.parentIsRoot());
    EXPECT_TRUE(url.ascend());
    EXPECT_EQ(fullOf(url), "http://host");

    FUrl file = urlOf("file:///tmp/x");
    EXPECT_TRUE(file.ascend());
    EXPECT_EQ(utf8(file.getFile()), "/tmp/");
    EXPECT_TRUE(file.ascend());
    EXPECT_EQ(utf8(file.getFile()), "/");
    EXPECT_TRUE(file.parentIsRoot());
}

TEST(FUrl, IsAbsoluteAndAPath) {
    FUrl url = urlOf("http://host/a.wav");
    EXPECT_TRUE(url.isAbsolute());
    FString extension;
    EXPECT_TRUE(url.getExtension(extension));
    EXPECT_EQ(utf8(extension), "wav");
    EXPECT_TRUE(url.isTypeOf("FPath", true));
    const auto copy = FRefPtr<CmObject>::adopt(url.clone());
    EXPECT_EQ(partsOf(*cmCast<FUrl>(copy.get())), partsOf(url));
}

std::string nativeOf(const char* text) {
    const auto path = FRefPtr<FNPath>::adopt(urlOf(text).toNativePath());
    return path ? utf8(path->getFullPath()) : "none";
}

TEST(FUrl, OnlyFileUrlsHaveANativePath) {
    EXPECT_EQ(nativeOf("file:///tmp/a%20b/%C3%A9.wav"), "\\tmp\\a b\\\u00e9.wav");
    EXPECT_EQ(nativeOf("file:///C:/x/y"), "C:\\x\\y");
    EXPECT_EQ(nativeOf("file:///c%3a/x"), "C:\\x");
    EXPECT_EQ(nativeOf("file:///1:/x"), "\\1:\\x");
    EXPECT_EQ(nativeOf("http://host/x"), "none");
    EXPECT_EQ(nativeOf("x"), "none");
    const auto folder = FRefPtr<FNPath>::adopt(urlOf("file:///tmp/x/").toNativePath());
    EXPECT_TRUE(folder->isFolder());
}

TEST(FUrl, IsMadeFromANativePath) {
    FUrl url;
    url.setFromNativePath(FNPath(FString(u"\\tmp\\a b\\\u00e9"), PathKind::file));
    EXPECT_EQ(fullOf(url), "file:///tmp/a%20b/%C3%A9");
    url.setFromNativePath(FNPath(FString("C:\\x y"), PathKind::folder));
    EXPECT_EQ(utf8(url.getFile()), "/C:/x%20y/");
    EXPECT_EQ(nativeOf("file:///C:/x%20y/"), "C:\\x y");
}

TEST(FUrl, BinaryFormHoldsItsParts) {
    const FUrl url = urlOf("ftp://me:secret@host:65535/a/b/");
    FMemoryStream stream;
    ASSERT_TRUE(url.write(stream));
    stream.rewind();
    FUrl back = urlOf("file:///other");
    ASSERT_TRUE(back.read(stream));
    EXPECT_EQ(partsOf(back), partsOf(url));

    stream.rewind();
    FString text;
    std::int16_t port = 0;
    const auto expectNext = [&](const char* expected) {
        EXPECT_TRUE(text.readString(stream));
        EXPECT_EQ(utf8(text), expected);
    };
    expectNext("ftp");
    expectNext("host");
    EXPECT_TRUE(stream.readInt16(port));
    EXPECT_EQ(static_cast<std::uint16_t>(port), 65535);
    expectNext("a/b/");
    expectNext("me");
    expectNext("secret");
    EXPECT_EQ(stream.tell(), stream.getSize());
}

TEST(FUrl, AnOlderStreamEndsBehindTheFile) {
    FMemoryStream stream;
    ASSERT_TRUE(FString("http").writeString(stream) && FString("h").writeString(stream) && stream.writeInt16(80) &&
                FString("x").writeString(stream));
    stream.rewind();
    FUrl url = urlOf("ftp://me:secret@host");
    ASSERT_TRUE(url.read(stream));
    EXPECT_EQ(partsOf(url), (Parts{"http", "h", 80, "x", "", "", "http://h:80", "x", false}));
    // Cut anywhere before that it can't be read.
    FMemoryStream cut;
    ASSERT_TRUE(FString("http").writeString(cut) && FString("h").writeString(cut));
    cut.rewind();
    EXPECT_FALSE(url.read(cut));
}

TEST(FUrl, AttributeFormHoldsItsParts) {
    const FUrl url = urlOf("ftp://me:secret@host:21/a/b");
    const auto tree = FRefPtr<FAttributes>::adopt(new FAttributes);
    ASSERT_TRUE(url.storeAttributes(*tree));
    constexpr std::pair<const char*, const char*> kTexts[] = {
        {"Protocol", "ftp"}, {"Host", "host"}, {"File", "a/b"}, {"User", "me"}, {"Password", "secret"}};
    for (const auto& [key, expected] : kTexts) {
        FString text;
        EXPECT_TRUE(tree->getString(FString(key), text)) << key;
        EXPECT_EQ(utf8(text), expected) << key;
    }
    EXPECT_EQ(tree->getCount(), 6);
    FUrl back;
    ASSERT_TRUE(back.restoreAttributes(*tree));
    EXPECT_EQ(partsOf(back), partsOf(url));

    const auto plain = FRefPtr<FAttributes>::adopt(new FAttributes);
    ASSERT_TRUE(urlOf("http://host").storeAttributes(*plain));
    std::int64_t port = -1;
    EXPECT_TRUE(plain->getInt(FString("Port"), port)); // always
    EXPECT_EQ(port, 0);
    for (const char* key : {"File", "User", "Password"}) {
        EXPECT_EQ(plain->find(FString(key)), nullptr) << key;
    }
    ASSERT_TRUE(back.restoreAttributes(*plain));
    EXPECT_EQ(partsOf(back), partsOf("http://host"));
}

TEST(FUrl, FilesAreReachedThroughTheFileSystem) {
    const ScratchFolder scratch;
    scratch.write("a b/take.wav", "12345");
    FFileSystem* files = FFileSystem::getInstance();
    FUrl folder;
    folder.set(FString(("file://" + slashTextOf(scratch / "a%20b")).c_str()), PathKind::folder);
    EXPECT_TRUE(files->folderExists(folder));
    EXPECT_EQ(files->countFiles(folder, false, true, nullptr), 1);
    const auto entries = FRefPtr<FFileIterator>::adopt(files->newIterator(folder, false));
    ASSERT_TRUE(entries);
    EXPECT_EQ(utf8(entries->next()->getName()), "take.wav");

    FUrl url(folder);
    url.descend(FString("take.wav"), PathKind::file);
    EXPECT_TRUE(files->fileExists(url));
    EXPECT_EQ(files->getFileSize(url), 5);
    FStream* stream = files->openFile(url, FileOpenMode::read, nullptr);
    ASSERT_NE(stream, nullptr);
    char bytes[5];
    EXPECT_EQ(stream->read(bytes, 5), 5);
    files->closeStream(stream);
    EXPECT_TRUE(files->rename(url, FString("other one.wav")));
    EXPECT_EQ(utf8(url.getName()), "other%20one.wav");
    EXPECT_TRUE(scratch.has("a b/other one.wav"));
    FUrl place(folder);
    place.descend(FString("moved.wav"), PathKind::file);
    EXPECT_TRUE(files->move(url, place));
    EXPECT_TRUE(scratch.has("a b/moved.wav"));
    FUrl copy(folder);
    copy.descend(FString("copy.wav"), PathKind::file);
    EXPECT_TRUE(files->copyFile(url, copy, nullptr));
    EXPECT_EQ(scratch.read("a b/copy.wav"), "12345");
    EXPECT_TRUE(files->deleteFile(url));
    stream = files->createFile(url, FileOpenMode::write, nullptr);
    ASSERT_NE(stream, nullptr);
    files->closeStream(stream);
    EXPECT_TRUE(scratch.has("a b/moved.wav"));
}

} // namespace
} // namespace tessera::test
