/*
 * Starts a probe program as a separate process and checks its exit status and what it wrote to its
 * two output streams. RunProbe builds the environment, spawns the probe with a pipe on each
 * stream, reads both to their end and then reaps the process. The tests steer the probe through
 * environment variables and use the line "InitInstance" on standard output as the sign of how far
 * the start-up came.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
    int status = -1;  // exit status, or -1 when it did not exit
    std::string out;
    std::string err;
};

// Runs the probe with this process's environment less the display
// variables, plus the given ones.
Outcome RunProbe(const std::vector<std::string>& extra) {
    std::vector<std::string> variables;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        // An entry reads NAME=value, so "DISPLAY=:0" gives "DISPLAY"; without a '=' the whole
        // entry is the name. Whole names are compared, so a variable that merely begins with one
        // of these stays.
        const std::string_view name = entry.substr(0, entry.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM") {
            variables.emplace_back(entry);
        }
    }
    variables.insert(variables.end(), extra.begin(), extra.end());
    // The pointers lead into the strings' own buffers, so they are taken after the last insertion:
    // a vector that grows moves its strings, and short ones keep their text inside the object.
    std::vector<char*> envp;
    for (std::string& v : variables) {
        envp.push_back(v.data());
    }
    envp.push_back(nullptr);

    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    // The actions run in the order they were added, so the duplicates exist before the originals
    // are closed.
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    std::string path = PROBE_PATH;
    char* argv[] = {path.data(), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, the read below would not see the end of the stream,
    // even after the probe had exited.
    close(outPipe[1]);
    close(errPipe[1]);

    Outcome outcome;
    std::array<pollfd, 2> fds{{{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&outcome.out, &outcome.err};
    // Counts the pipes not yet at their end. After a failed spawn it is 0, which skips the loop.
    int open = spawned == 0 ? 2 : 0;
    // Both pipes are watched together: reading one to its end first could leave the probe blocked
    // on the other once that was full. Thirty seconds in which neither stirs end the loop.
    while (open > 0 && poll(fds.data(), fds.size(), 30000) > 0) {
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // Tests for any event, as a closed write end may be reported as a hang-up without
            // POLLIN; the read then returns 0.
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                // poll skips a negative descriptor, so the finished pipe drops out while the index
                // still matches its sink. The descriptor itself is closed after the loop.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    close(outPipe[0]);
    close(errPipe[0]);
    if (spawned != 0) {
        ADD_FAILURE() << "could not start " << path;
        return outcome;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(EntryTest, WithoutADisplayItSaysSoOnOneLineAndExitsWithOne) {
    const Outcome outcome = RunProbe({});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "") << "InitInstance ran";
    // An ASSERT, as back() below needs a character. One newline in all, and that at the end, means
    // exactly one complete line.
    ASSERT_FALSE(outcome.err.empty());
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_EQ(outcome.err.back(), '\n') << outcome.err;
    EXPECT_GT(outcome.err.size(), 10u) << outcome.err;
}

// 0 once the program has run; 1 for a start-up that ended before any dialog
// ran, the way a failure the user was told of ends.
TEST(EntryTest, ExitStatusTellsWhetherTheProgramRan) {
    const struct {
        const char* name;
        std::vector<std::string> environment;
        int status;
    } cases[] = {
        {"no dialog", {"QT_QPA_PLATFORM=offscreen"}, 1},
        {"a dialog ran", {"QT_QPA_PLATFORM=offscreen", "MORVANETIC_PROBE_RUN_DIALOG=1"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunProbe(c.environment);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        EXPECT_EQ(outcome.out, "InitInstance\n");
    }
}

// Out of memory once main has started, the program says so on one line
// and ends with status 1, whether an allocation or the toolkit noticed.
TEST(EntryTest, OutOfMemoryGivesOneLineAndStatusOne) {
    // With "throw" the probe's InitInstance throws std::bad_alloc; with "new" it calls the
    // installed new-handler, as operator new does when it finds no memory.
    for (const char* how : {"throw", "new"}) {
        SCOPED_TRACE(how);
        const Outcome outcome = RunProbe(
            {"QT_QPA_PLATFORM=offscreen", std::string("MORVANETIC_PROBE_OUT_OF_MEMORY=") + how});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "InitInstance\n");
        // After what the toolkit said while it started.
        EXPECT_TRUE(outcome.err.ends_with("\nframework_entry_probe: out of memory\n") ||
                    outcome.err == "framework_entry_probe: out of memory\n")
            << outcome.err;
    }
}

}  // namespace
