// The practice-server program: it prints one line when it listens, and refuses to listen off loopback or
// without its pack.

#include "support/OwnAddress.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

/// The program, started with its output on a pipe; ended when it goes.
class Program {
public:
    explicit Program(std::vector<std::string> arguments) {
        int out[2];
        if (::pipe(out) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            std::vector<char*> argv{const_cast<char*>(PRACTICE_SERVER_PROGRAM)};
            for (auto& argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        reading = out[0];
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        if (reading != -1)
            ::close(reading);
    }

    /// The first line it prints, waiting no longer than the patience.
    std::string firstLine() {
        std::string line;
        char c = 0;
        for (;;) {
            pollfd ready{reading, POLLIN, 0};
            if (::poll(&ready, 1, kPatienceMs) != 1 || ::read(reading, &c, 1) != 1 || c == '\n')
                return line;
            line.push_back(c);
        }
    }

    /// Its exit status, once it has ended by itself.
    int exitStatus() {
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    static constexpr int kPatienceMs = 20000;
    pid_t pid = -1;
    int reading = -1;
};

} // namespace

TEST(PracticeProgram, PrintsOneLineWhenItListens) {
    TempFolder data;
    const std::string address = ownAddress();
    Program program({"--address", address, "--data", data.path().string(), "--seed", "3"});
    const std::string line = program.firstLine();
    EXPECT_TRUE(line.starts_with("practice server listening on " + address + ": login port 5556, game port "))
        << line;
}

TEST(PracticeProgram, ListensOnLoopbackOnly) {
    TempFolder data;
    Program program({"--address", "0.0.0.0", "--data", data.path().string()});
    EXPECT_EQ(program.exitStatus(), 1);
}

TEST(PracticeProgram, WithoutItsPackItRefusesToListen) {
    TempFolder data;
    Program program({"--address", ownAddress(), "--data", data.path().string(), "--pack",
                     (data.path() / "none").string()});
    ASSERT_EQ(program.firstLine(), "") << "it must not listen without its tables and maps";
    EXPECT_EQ(program.exitStatus(), 1);
}
