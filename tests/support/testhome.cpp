// Every test program runs in a home of its own, made empty before main() and
// removed when the program ends: settings, recent files, toolbar areas and
// locks one run leaves never reach the next, whether CTest starts the
// program or somebody starts it by hand, and the user's own settings are
// never touched. A test's child processes keep their parent's home (they
// find it named in ORVANDO_TEST_HOME): a child that reads what its parent
// wrote must find it.
//
// Linked into each test program as an object of its own (orvando_add_test),
// so the object below is built before main() runs.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class TestHome
{
public:
    TestHome()
    {
        const char *named = std::getenv("ORVANDO_TEST_HOME");
        const char *home = std::getenv("HOME");
        if (named && home && std::strcmp(named, home) == 0)
            return;
        std::string base = "/tmp";
        std::error_code ec;
        if (const char *tmp = std::getenv("TMPDIR"); tmp && *tmp) {
            fs::create_directories(tmp, ec);
            if (fs::is_directory(tmp, ec))
                base = tmp;
        }
        std::string path = base + "/orvando-test-XXXXXX";
        if (!mkdtemp(path.data()))
            std::abort();
        m_path = path;
        for (const char *sub : {"/.config", "/.local/share", "/.cache", "/run", "/tmp"})
            fs::create_directories(path + sub, ec);
        // Qt wants the runtime folder private.
        chmod((path + "/run").c_str(), 0700);
        setenv("HOME", path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path + "/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (path + "/.local/share").c_str(), 1);
        setenv("XDG_CACHE_HOME", (path + "/.cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (path + "/run").c_str(), 1);
        setenv("TMPDIR", (path + "/tmp").c_str(), 1);
        setenv("ORVANDO_TEST_HOME", path.c_str(), 1);
        // Headless, as CTest runs it, unless asked otherwise.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    ~TestHome()
    {
        if (m_path.empty())
            return;
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

private:
    std::string m_path;
};

const TestHome home;

} // namespace
