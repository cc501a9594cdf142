#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "core/platform/ReportFile.h"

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
    static std::pair<unsigned, unsigned> Owner(const std::string& p) {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        return {st.st_uid, st.st_gid};
    }
    // The message of f run in a child process as the unprivileged user and group
    // 65534 (nobody, nogroup); only an administrator can start one.
    static std::string AsNobody(const std::function<void()>& f) {
        int pipe[2];
        if (::pipe(pipe) != 0) return "no pipe";
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipe[0]);
            const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
            const std::string m = dropped ? Message(f) : "could not become nobody";
            (void)!::write(pipe[1], m.data(), m.size());
            ::_exit(0);
        }
        ::close(pipe[1]);
        std::string m;
        char buf[512];
        for (ssize_t n; (n = ::read(pipe[0], buf, sizeof buf)) > 0;) m.append(buf, static_cast<size_t>(n));
        ::close(pipe[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return m;
    }
    static constexpr unsigned kNobody = 65534;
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
    // A read-only folder: the temporary file cannot be made. An administrator may
    // write anywhere, so then the save is tried as an ordinary user who owns the file.
    fs::create_directory(dir_ / "ro");
    WriteFileAtomic(P("ro/a.doc"), "old");
    ::chmod((dir_ / "ro").c_str(), 0555);
    const auto save = [&] { WriteFileAtomic(P("ro/a.doc"), "new"); };
    std::string m;
    if (::geteuid() == 0) {
        ::chmod(dir_.c_str(), 0755);
        ASSERT_EQ(::chown(P("ro/a.doc").c_str(), kNobody, kNobody), 0);
        m = AsNobody(save);
    } else {
        m = Message(save);
    }
    EXPECT_NE(m.find("доступ запрещён"), std::string::npos) << m;
    EXPECT_EQ(ReadWholeFile(P("ro/a.doc")), "old");
    ::chmod((dir_ / "ro").c_str(), 0755);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "ro"), {}), 1);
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

// Whose file it is decides, not the mode bits alone; a replaced file keeps its owner
// and permissions. Files of two users need an administrator to make them.
TEST_F(FileIO, ReplacingNeedsTheRightToWriteAndKeepsOwnerAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of two users need an administrator to make";
    ::chmod(dir_.c_str(), 0777);  // a folder open to all: only the files' rights stand in the way
    const auto make = [&](const char* name, unsigned uid, unsigned mode) {
        WriteFileAtomic(P(name), "old");
        ASSERT_EQ(::chown(P(name).c_str(), uid, uid), 0);
        ASSERT_EQ(::chmod(P(name).c_str(), mode), 0);
    };
    struct Case {
        const char* name;
        unsigned uid, mode;
        const char* refusal;  // nullptr: replaced
    } cases[] = {
        {"root_0644.doc", 0, 0644, "нет права на запись"},
        {"root_0666.doc", 0, 0666, "принадлежит другому пользователю"},  // writable, but the owner would change
        {"own_0640.doc", kNobody, 0640, nullptr},
        {"own_0604.doc", kNobody, 0604, nullptr},
    };
    for (const Case& c : cases) {
        make(c.name, c.uid, c.mode);
        const std::string m = AsNobody([&] { WriteFileAtomic(P(c.name), "new"); });
        SCOPED_TRACE(c.name);
        if (c.refusal) {
            EXPECT_NE(m.find(c.refusal), std::string::npos) << m;
            EXPECT_NE(m.find(P(c.name)), std::string::npos) << m;
        } else {
            EXPECT_EQ(m, "no error");
        }
        EXPECT_EQ(ReadWholeFile(P(c.name)), c.refusal ? "old" : "new");
        EXPECT_EQ(Owner(P(c.name)), std::make_pair(c.uid, c.uid));
        EXPECT_EQ(Mode(P(c.name)), c.mode);
    }
    // An administrator's save keeps the user's file the user's, set-group-id bit and all.
    make("theirs.doc", kNobody, 02640);
    WriteFileAtomic(P("theirs.doc"), "new");
    EXPECT_EQ(ReadWholeFile(P("theirs.doc")), "new");
    EXPECT_EQ(Owner(P("theirs.doc")), std::make_pair(kNobody, kNobody));
    EXPECT_EQ(Mode(P("theirs.doc")), 02640u);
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

// What a report, chart or summary may not be written over: a project of any kind, by
// its name, through links, or under another name of one of the inputs.
TEST_F(FileIO, ProjectsAreFoundByNameLinkAndSameFile) {
    WriteFileAtomic(P("p.incprj"), "[Project]");
    WriteFileAtomic(P("report.doc"), "old report");
    fs::create_hard_link(dir_ / "p.incprj", dir_ / "hard.doc");
    const std::vector<std::string> inputs = {P("p.incprj")};
    struct Case {
        std::string path;
        bool project;
    } cases[] = {
        {P("other.exhprj"), true},  // need not exist
        {P("other.SMKPRJ"), true},
        {P("other.IncPrj"), true},
        {P("other.isrprj"), true},
        {P("hard.doc"), true},  // the input under another name
        {P("report.doc"), false},
        {P("new.svg"), false},
        {P("p.incprj.svg"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(WritesOverProject(c.path, inputs), c.project) << c.path;
    EXPECT_FALSE(WritesOverProject(P("hard.doc")));  // no inputs given: only names count
#ifndef _WIN32
    // Links lead to a project (also one not yet there, and through a link to a link).
    fs::create_symlink("p.incprj", dir_ / "chart.svg");
    fs::create_symlink("chart.svg", dir_ / "chart2.png");
    fs::create_symlink("new.EXHPRJ", dir_ / "dangling.csv");
    fs::create_symlink("report.doc", dir_ / "fine.doc");
    for (const char* link : {"chart.svg", "chart2.png", "dangling.csv"}) EXPECT_TRUE(WritesOverProject(P(link))) << link;
    EXPECT_FALSE(WritesOverProject(P("fine.doc"), inputs));
    const std::string link = Message([&] { RefuseWriteOverProject(P("chart.svg"), "графиков"); });
    EXPECT_NE(link.find("\"" + P("chart.svg") + "\": это ссылка на файл проекта \"" + P("p.incprj") + "\""),
              std::string::npos)
        << link;
#endif
    const std::string m = Message([&] { RefuseWriteOverProject(P("hard.doc"), "сводки", inputs); });
    EXPECT_NE(m.find(P("hard.doc")), std::string::npos) << m;
    EXPECT_NE(m.find("это файл проекта, запись сводки заменила бы его"), std::string::npos) << m;
    EXPECT_EQ(Message([&] { RefuseWriteOverProject(P("report.doc"), "сводки", inputs); }), "no error");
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
