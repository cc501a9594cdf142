#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"

using namespace velmora;
namespace fs = std::filesystem;

namespace {
#ifdef _WIN32
unsigned long ProcessId() { return GetCurrentProcessId(); }
#else
unsigned long ProcessId() { return static_cast<unsigned long>(::getpid()); }
#endif

class FileIO : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("velmora-fileio-" + std::to_string(ProcessId()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    std::string P(const std::string& name) const { return (dir_ / name).string(); }
    // Hidden entries of the folder: the temporary files, none of which may stay.
    int Entries() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir_)) n += e.path().filename().string()[0] == '.';
        return n;
    }
#ifndef _WIN32
    static unsigned Mode(const std::string& p) {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        return st.st_mode & 07777;
    }
#endif
    static std::string Message(const std::function<void()>& f) {
        try {
            f();
        } catch (const FileError& e) {
            return e.what();
        }
        return "no error";
    }
    fs::path dir_;
};
}  // namespace

#ifndef _WIN32
TEST_F(FileIO, SaveKeepsModeAndWritesThroughLinks) {
    // Replacing a file keeps its permissions (0600 stays 0600).
    WriteFileAtomic(P("report.doc"), "old");
    ::chmod(P("report.doc").c_str(), 0600);
    WriteFileAtomic(P("report.doc"), "new");
    EXPECT_EQ(ReadWholeFile(P("report.doc")), "new");
    EXPECT_EQ(Mode(P("report.doc")), 0600u);

    // A relative symbolic link stays a link; the file it points to gets the bytes.
    fs::create_directory(dir_ / "real");
    WriteFileAtomic(P("real/target.doc"), "old");
    fs::create_symlink("real/target.doc", dir_ / "link.doc");
    WriteFileAtomic(P("link.doc"), "through");
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.doc"));
    EXPECT_EQ(ReadWholeFile(P("real/target.doc")), "through");
    // A link to a link, and a dangling link that names a new file.
    fs::create_symlink("link.doc", dir_ / "link2.doc");
    WriteFileAtomic(P("link2.doc"), "twice");
    EXPECT_EQ(ReadWholeFile(P("real/target.doc")), "twice");
    fs::create_symlink("real/new.doc", dir_ / "dangling.doc");
    WriteFileAtomic(P("dangling.doc"), "created");
    EXPECT_EQ(ReadWholeFile(P("real/new.doc")), "created");
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.doc"));
    // A loop of links ends in a message.
    fs::create_symlink("loop2", dir_ / "loop1");
    fs::create_symlink("loop1", dir_ / "loop2");
    EXPECT_NE(Message([&] { WriteFileAtomic(P("loop1"), "x"); }).find("ссылок"), std::string::npos);
    EXPECT_EQ(Entries(), 0);
}

#endif

TEST_F(FileIO, ReadOnlyTargetIsNotReplaced) {
    WriteFileAtomic(P("report.doc"), "old");
    // On Windows this sets the read-only attribute.
    const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(dir_ / "report.doc", write, fs::perm_options::remove);
    const std::string m = Message([&] { WriteFileAtomic(P("report.doc"), "new"); });
    EXPECT_NE(m.find("только для чтения"), std::string::npos) << m;
    EXPECT_NE(m.find(P("report.doc")), std::string::npos) << m;
    EXPECT_EQ(ReadWholeFile(P("report.doc")), "old");
#ifndef _WIN32
    EXPECT_EQ(Mode(P("report.doc")), 0444u);
#endif
    EXPECT_EQ(Entries(), 0);
    fs::permissions(dir_ / "report.doc", fs::perms::owner_write, fs::perm_options::add);
}

#ifndef _WIN32
TEST_F(FileIO, LongestValidNameSaves) {
    const std::string name(251, 'x');
    WriteFileAtomic(P(name + ".doc"), "ok");
    EXPECT_EQ(ReadWholeFile(P(name + ".doc")), "ok");
    // Cyrillic letters take two bytes each: 125 of them and "x.doc" make 255 bytes.
    std::string cyr;
    for (int i = 0; i < 125; ++i) cyr += "ж";
    WriteFileAtomic(P(cyr + "x.doc"), "ok");
    EXPECT_EQ(ReadWholeFile(P(cyr + "x.doc")), "ok");
    EXPECT_NE(Message([&] { WriteFileAtomic(P(cyr + "xy.doc"), "x"); }).find("слишком длинное"), std::string::npos);
    EXPECT_EQ(Entries(), 0);
}

#endif

TEST_F(FileIO, FailedSavesKeepTheOldFile) {
    WriteFileAtomic(P("keep.doc"), "old");
    struct Case {
        const char* what;
        std::string path;
        const char* reason;
    };
    fs::create_directory(dir_ / "folder.doc");
    const Case cases[] = {
        {"missing folder", P("none/x.doc"), "не найдены"},
        {"folder as target", P("folder.doc"), "это папка"},
#ifndef _WIN32
        {"file as folder", P("keep.doc/x.doc"), "не является папкой"},
#endif
    };
    for (const auto& c : cases) {
        const std::string m = Message([&] { WriteFileAtomic(c.path, "new"); });
        EXPECT_NE(m.find(c.reason), std::string::npos) << c.what << ": " << m;
    }
#ifndef _WIN32
    // A read-only folder: the temporary file cannot be made (not for an administrator).
    if (::geteuid() != 0) {
        fs::create_directory(dir_ / "ro");
        WriteFileAtomic(P("ro/a.doc"), "old");
        ::chmod((dir_ / "ro").c_str(), 0555);
        EXPECT_NE(Message([&] { WriteFileAtomic(P("ro/a.doc"), "new"); }).find("доступ запрещён"), std::string::npos);
        EXPECT_EQ(ReadWholeFile(P("ro/a.doc")), "old");
        ::chmod((dir_ / "ro").c_str(), 0755);
    }
#endif
    EXPECT_EQ(ReadWholeFile(P("keep.doc")), "old");
    EXPECT_EQ(Entries(), 0);
}

#ifndef _WIN32
TEST_F(FileIO, FailedWriteKeepsTheOldFile) {
    // A file size limit makes the write fail part way, as a full disk does.
    WriteFileAtomic(P("keep.doc"), "old");
    rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const std::string m = Message([&] { WriteFileAtomic(P("keep.doc"), std::string(1 << 20, 'n')); });
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_NE(m, "no error");
    EXPECT_EQ(ReadWholeFile(P("keep.doc")), "old");
    EXPECT_EQ(Entries(), 0);
}

TEST_F(FileIO, DeviceTargetIsNeitherWrittenNorReplaced) {
    // A link to a device is refused before anything is written, so an
    // administrator's save cannot put a regular file where the device was.
    fs::create_symlink("/dev/full", dir_ / "full.doc");
    EXPECT_NE(Message([&] { WriteFileAtomic(P("full.doc"), "x"); }).find("не обычный файл"), std::string::npos);
    EXPECT_EQ(Entries(), 0);
}

#endif

TEST_F(FileIO, ReadingRefusesWhatIsNoFile) {
#ifndef _WIN32
    ASSERT_EQ(::mkfifo(P("pipe.exhprj").c_str(), 0644), 0);
    // A FIFO with no writer would block a plain open: it is refused at once.
    EXPECT_NE(Message([&] { ReadWholeFile(P("pipe.exhprj")); }).find("не обычный файл"), std::string::npos);
    fs::create_symlink("/dev/zero", dir_ / "zero.exhprj");
    EXPECT_NE(Message([&] { ReadWholeFile(P("zero.exhprj")); }).find("не обычный файл"), std::string::npos);
#endif
    EXPECT_NE(Message([&] { ReadWholeFile(dir_.string()); }).find("это папка"), std::string::npos);
    EXPECT_NE(Message([&] { ReadWholeFile(P("none.exhprj")); }).find("не найдены"), std::string::npos);

    // The size cap: exactly the cap reads, one byte more is refused with the cap in MB.
    WriteFileAtomic(P("big.exhprj"), std::string(3 << 20, 'a'));
    EXPECT_EQ(ReadWholeFile(P("big.exhprj"), 3 << 20).size(), 3u << 20);
    const std::string m = Message([&] { ReadWholeFile(P("big.exhprj"), (3 << 20) - 1); });
    EXPECT_NE(m.find("больше 2 МБ"), std::string::npos) << m;
    EXPECT_EQ(ReadWholeFile(P("big.exhprj")).size(), 3u << 20);  // under the default 64 MB
}

TEST_F(FileIO, SameFileByDeviceAndInode) {
    WriteFileAtomic(P("a.exhprj"), "x");
    WriteFileAtomic(P("b.exhprj"), "x");
    fs::create_hard_link(dir_ / "a.exhprj", dir_ / "hard.doc");
    EXPECT_TRUE(SameFile(P("a.exhprj"), P("a.exhprj")));
#ifndef _WIN32
    fs::create_symlink("a.exhprj", dir_ / "link.doc");
    EXPECT_TRUE(SameFile(P("a.exhprj"), P("link.doc")));
#endif
    EXPECT_TRUE(SameFile(P("hard.doc"), P("a.exhprj")));
    EXPECT_TRUE(SameFile(P("a.exhprj"), (dir_ / "." / "a.exhprj").string()));
    EXPECT_FALSE(SameFile(P("a.exhprj"), P("b.exhprj")));  // same bytes, other file
    EXPECT_FALSE(SameFile(P("a.exhprj"), P("new.doc")));   // does not exist yet
}

#ifdef _WIN32
TEST_F(FileIO, FileHeldOpenElsewhereIsNamedAndKept) {
    // Word holds an open report without sharing: the save says so and the old bytes stay.
    WriteFileAtomic(P("report.doc"), "old");
    const HANDLE held = CreateFileW((dir_ / "report.doc").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::string m = Message([&] { WriteFileAtomic(P("report.doc"), "new"); });
    CloseHandle(held);
    EXPECT_NE(m.find("открыт в другой программе"), std::string::npos) << m;
    EXPECT_EQ(ReadWholeFile(P("report.doc")), "old");
    EXPECT_EQ(Entries(), 0);
    WriteFileAtomic(P("report.doc"), "new");  // closed: the save goes through
    EXPECT_EQ(ReadWholeFile(P("report.doc")), "new");
}
#endif
