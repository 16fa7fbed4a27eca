// The window tests' runner, tests/window/run-in-x, run as a child process: where it
// cannot have its X server or window manager it fails and names what is missing, the
// window tests skip only where the person asks for it, its display takes only clients
// with its cookie, and however it ends it leaves no X server, window manager or
// folder behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/common/file_text.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;
using Env = std::map<std::string, std::string>;

// The runner's private folders go under this test's folder/tmp (TMPDIR), its output
// to out.txt there.
fs::path tmpdir() { return fs::current_path() / "tmp"; }

// ARGV started with this process's environment changed by ENV (an empty value
// removes the variable), its output and errors in out.txt.
pid_t start(const std::vector<std::string>& argv, Env env) {
  fs::create_directories(tmpdir());
  env.emplace("TMPDIR", tmpdir().string());
  std::vector<std::string> vars;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (!env.count(v.substr(0, v.find('=')))) vars.push_back(v);
  }
  for (const auto& [k, v] : env)
    if (!v.empty()) vars.push_back(k + "=" + v);
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const auto& v : vars) envp.push_back(const_cast<char*>(v.c_str()));
  args.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  pid_t pid = -1;
  EXPECT_EQ(posix_spawn(&pid, args[0], &fa, nullptr, args.data(), envp.data()), 0) << argv[0];
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

bool until(const std::function<bool()>& done, double seconds) {
  const auto end = steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// The exit status of the child PID, or -1 when it is still running after SECONDS
// (then it is killed).
int finish(pid_t pid, double seconds) {
  int status = 0;
  if (!until([&] { return waitpid(pid, &status, WNOHANG) == pid; }, seconds)) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int run(const std::vector<std::string>& argv, const Env& env) { return finish(start(argv, env), 60); }

std::string out() { return test_common::slurp("out.txt"); }

// A folder of links to every program on the PATH but HIDDEN, as a PATH.
std::string path_without(const std::set<std::string>& hidden) {
  const fs::path bin = fs::current_path() / "bin";
  fs::create_directories(bin);
  std::stringstream path(std::getenv("PATH"));
  for (std::string dir; std::getline(path, dir, ':');) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
      const std::string name = e.path().filename().string();
      if (!hidden.count(name) && !fs::exists(bin / name) && access(e.path().c_str(), X_OK) == 0)
        fs::create_symlink(e.path(), bin / name);
    }
  }
  return bin.string();
}

bool skip_asked() {
  const char* v = std::getenv("VARLO_SKIP_WINDOW_TESTS");
  return v && std::string(v) == "1";
}

// A process's name and state (R, S, Z ...) from /proc, and its parent.
struct Proc {
  std::string name;
  char state = 0;
  pid_t parent = 0;
};
bool read_proc(pid_t pid, Proc& p) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string s;
  if (!std::getline(f, s)) return false;
  const auto open = s.find('('), close = s.rfind(')');
  p.name = s.substr(open + 1, close - open - 1);
  std::istringstream rest(s.substr(close + 2));
  rest >> p.state >> p.parent;
  return true;
}
bool alive(pid_t pid) {
  Proc p;
  return read_proc(pid, p) && p.state != 'Z' && p.state != 'X';
}

// Every process under ROOT, by name.
std::multimap<std::string, pid_t> descendants(pid_t root) {
  std::multimap<pid_t, pid_t> children;
  std::map<pid_t, std::string> names;
  for (const auto& e : fs::directory_iterator("/proc")) {
    const std::string n = e.path().filename().string();
    if (n.find_first_not_of("0123456789") != std::string::npos) continue;
    Proc p;
    if (read_proc(std::stoi(n), p) && p.state != 'Z') {
      children.emplace(p.parent, std::stoi(n));
      names[std::stoi(n)] = p.name;
    }
  }
  std::multimap<std::string, pid_t> under;
  std::vector<pid_t> todo{root};
  while (!todo.empty()) {
    const pid_t p = todo.back();
    todo.pop_back();
    for (auto [i, end] = children.equal_range(p); i != end; ++i) {
      under.emplace(names[i->second], i->second);
      todo.push_back(i->second);
    }
  }
  return under;
}

const std::string RUNNER = VARLO_RUN_IN_X;
const std::string WINDOW_TESTS = VARLO_TEST_WINDOW;

// The runner started with a test that says it runs (up.txt: its display and cookie
// file) and waits; true once it says so.
bool start_waiting_test(pid_t& runner, const Env& env) {
  runner = start(
      {RUNNER, "/bin/sh", "-c", "echo \"$DISPLAY $XAUTHORITY\" >up.tmp && mv up.tmp up.txt && exec sleep 60"}, env);
  return until([] { return fs::exists("up.txt"); }, 20);
}

// -- What is missing ---------------------------------------------------------------

// A case's name in the test's name.
const auto named = [](const auto& info) { return std::string(info.param.name); };

struct Missing {
  const char* name;
  const char* program;  // not on the PATH
  const char* wm;       // VARLO_TEST_WM
};
void PrintTo(const Missing& c, std::ostream* os) { *os << c.name; }


class RunInXMissing : public ::testing::TestWithParam<Missing> {};

// With a program the runner needs off the PATH it fails, names the program, and the
// test does not run.
TEST_P(RunInXMissing, FailsNamingIt) {
  const Missing m = GetParam();
  const int status =
      run({RUNNER, "/bin/sh", "-c", ": >ran.txt"}, {{"PATH", path_without({m.program})}, {"VARLO_TEST_WM", m.wm}});
  EXPECT_NE(status, 0) << out();
  EXPECT_NE(out().find(m.program), std::string::npos) << out();
  EXPECT_FALSE(fs::exists("ran.txt"));
  EXPECT_TRUE(fs::is_empty(tmpdir()));
}

INSTANTIATE_TEST_SUITE_P(Programs, RunInXMissing,
                         ::testing::Values(Missing{"Xvfb", "Xvfb", ""}, Missing{"XvfbForOpenbox", "Xvfb", "openbox"},
                                           Missing{"Openbox", "openbox", "openbox"}, Missing{"Xauth", "xauth", ""}),
                         named);

// -- Skipped only where asked --------------------------------------------------------

struct SkipCase {
  const char* name;
  bool through_runner;  // else the window tests' binary run on the offscreen platform
  bool asked;           // VARLO_SKIP_WINDOW_TESTS=1
  const char* says;     // in the output
};
void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }


class WindowTestsWithoutX : public ::testing::TestWithParam<SkipCase> {};

// The window tests with no X server, through the runner with no Xvfb on the PATH or
// run whole on the offscreen platform: they fail, saying what they lack, unless the
// person asked for the skip; then each reports itself skipped, none passed.
TEST_P(WindowTestsWithoutX, FailOrSkipWhereAsked) {
  const SkipCase c = GetParam();
  std::vector<std::string> argv{WINDOW_TESTS};
  if (c.through_runner) argv.insert(argv.begin(), RUNNER);
  const int status = run(argv, {{"PATH", path_without({"Xvfb"})},
                                {"QT_QPA_PLATFORM", "offscreen"},
                                {"VARLO_SKIP_WINDOW_TESTS", c.asked ? "1" : ""}});
  const std::string o = out();
  EXPECT_NE(o.find(c.says), std::string::npos) << o;
  if (c.asked) {
    EXPECT_EQ(status, 0) << o;
    EXPECT_NE(o.find("[  PASSED  ] 0 tests"), std::string::npos) << o;
  } else {
    EXPECT_NE(status, 0) << o;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, WindowTestsWithoutX,
                         ::testing::Values(SkipCase{"RunnerWithoutXvfb", true, false, "Xvfb is not on the PATH"},
                                           SkipCase{"RunnerWithoutXvfbSkipAsked", true, true, "[  SKIPPED ]"},
                                           SkipCase{"Offscreen", false, false, "run-in-x"},
                                           SkipCase{"OffscreenSkipAsked", false, true, "[  SKIPPED ]"}),
                         named);

// -- The display -----------------------------------------------------------------------

struct X : ::testing::Test {
  void SetUp() override {
    if (skip_asked()) GTEST_SKIP() << "VARLO_SKIP_WINDOW_TESTS=1";
  }
};

// The display a test runs on takes a client with the cookie of the runner's
// XAUTHORITY, and neither one without it nor one over TCP.
TEST_F(X, TheDisplayTakesOnlyClientsWithItsCookie) {
  pid_t runner = 0;
  ASSERT_TRUE(start_waiting_test(runner, {})) << out();
  std::istringstream up(test_common::slurp("up.txt"));
  std::string display, cookie;
  up >> display >> cookie;
  const std::string number = display.substr(display.find(':'));
  struct Client {
    std::string display, xauthority;
    bool taken;
  };
  const Client clients[] = {
      {display, cookie, true}, {display, "/dev/null", false}, {"127.0.0.1" + number, cookie, false}};
  const char* old = std::getenv("XAUTHORITY");
  const std::string kept = old ? old : "";
  for (const Client& c : clients) {
    setenv("XAUTHORITY", c.xauthority.c_str(), 1);
    xcb_connection_t* x = xcb_connect(c.display.c_str(), nullptr);
    EXPECT_EQ(xcb_connection_has_error(x) == 0, c.taken) << c.display << " with XAUTHORITY=" << c.xauthority;
    xcb_disconnect(x);
  }
  if (old)
    setenv("XAUTHORITY", kept.c_str(), 1);
  else
    unsetenv("XAUTHORITY");
  const auto under = descendants(runner);
  kill(runner, SIGTERM);
  EXPECT_NE(finish(runner, 10), -1);
  for (const auto& [name, pid] : under)
    if (alive(pid)) kill(pid, SIGKILL);
}

// -- The end -----------------------------------------------------------------------------

struct End {
  const char* name;
  const char* how;
  int signal;
  bool whole_tree;  // as CTest's time-out: the runner and every process under it
};
void PrintTo(const End& c, std::ostream* os) { *os << c.name; }


struct RunInXEnd : X, ::testing::WithParamInterface<End> {};

// The runner, under openbox, ended as E says once its test TEST (a process's name) runs:
// Xvfb, openbox and the test end with it at once, and its private folder is gone.
void ends_leaving_nothing(pid_t runner, const End& e, const std::string& test) {
  std::multimap<std::string, pid_t> under;
  ASSERT_TRUE(until(
      [&] {
        under = descendants(runner);
        return under.count("Xvfb") == 1 && under.count("openbox") == 1 && under.count(test) == 1;
      },
      5));
  ASSERT_FALSE(fs::is_empty(tmpdir()));
  kill(runner, e.signal);
  if (e.whole_tree)
    for (const auto& [name, pid] : under) kill(pid, e.signal);
  EXPECT_NE(finish(runner, 5), -1) << e.how;
  for (const auto& [name, pid] : under) {
    EXPECT_TRUE(until([pid] { return !alive(pid); }, 2)) << name << " still runs after " << e.how;
    if (alive(pid)) kill(pid, SIGKILL);
  }
  EXPECT_TRUE(until([] { return fs::is_empty(tmpdir()); }, 2)) << "a folder is left after " << e.how;
}

// However the runner ends, Xvfb, openbox and the test end with it at once, and its
// private folder is gone.
TEST_P(RunInXEnd, LeavesNothingBehind) {
  pid_t runner = 0;
  ASSERT_TRUE(start_waiting_test(runner, {{"VARLO_TEST_WM", "openbox"}})) << out();
  // The test's shell becomes its sleep just after it says it runs.
  ends_leaving_nothing(runner, GetParam(), "sleep");
}

// Run by the runner in the case below, not on its own: a test of this binary, in the
// folder of its own that every test of the project runs in (tests/common/isolation.cpp),
// names that folder in the file VARLO_XRUNNER_UP names and waits to be stopped.
TEST(RunInXTest, NamesItsFolderAndWaits) {
  const char* up = std::getenv("VARLO_XRUNNER_UP");
  if (!up || !*up) GTEST_SKIP() << "run by the runner, from RunInXEnd.LeavesNoFolderOfItsTest";
  std::ofstream(std::string(up) + ".tmp") << fs::current_path().string();
  fs::rename(std::string(up) + ".tmp", up);
  std::this_thread::sleep_for(std::chrono::seconds(60));
}

// However the runner ends, a test of the project's own that it runs leaves nothing
// either: the folder the test runs in goes, though the test is stopped before it can
// remove it. (An empty varlo_<pid>_<Suite.Test> was left in the system's temporary
// folder after a SIGTERM or a SIGKILL.)
TEST_P(RunInXEnd, LeavesNoFolderOfItsTest) {
  const fs::path up = fs::current_path() / "up.txt";
  const pid_t runner =
      start({RUNNER, fs::read_symlink("/proc/self/exe").string(), "--gtest_filter=RunInXTest.NamesItsFolderAndWaits"},
            {{"VARLO_TEST_WM", "openbox"}, {"VARLO_XRUNNER_UP", up.string()}});
  ASSERT_TRUE(until([&] { return fs::exists(up); }, 20)) << out();
  const fs::path folder = test_common::slurp(up.string());
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  ends_leaving_nothing(runner, GetParam(), fs::read_symlink("/proc/self/exe").filename().string());
  EXPECT_FALSE(fs::exists(folder)) << folder << " is left after " << GetParam().how;
}

INSTANTIATE_TEST_SUITE_P(Ends, RunInXEnd,
                         ::testing::Values(End{"Term", "SIGTERM", SIGTERM, false}, End{"Int", "SIGINT", SIGINT, false},
                                           End{"Kill", "SIGKILL", SIGKILL, false},
                                           End{"CTestTimeOut", "a time-out of CTest", SIGKILL, true}),
                         named);

}  // namespace
