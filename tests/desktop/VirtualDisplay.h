#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

/// A child process, ended (if still running) and reaped with the object.
class Child {
public:
    explicit Child(const std::vector<std::string>& command, std::vector<int> keptOpen = {}) {
        std::vector<char*> arguments;
        for (const std::string& word : command)
            arguments.push_back(const_cast<char*>(word.c_str()));
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (int descriptor : keptOpen)
            posix_spawn_file_actions_adddup2(&actions, descriptor, descriptor);
        const int failed = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0)
            throw std::runtime_error("cannot start " + command[0]);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (id > 0) {
            ::kill(id, SIGTERM);
            wait();
        }
    }

    /// Its exit code, or 128 + the signal that ended it.
    int wait() {
        int status = 0;
        ::waitpid(id, &status, 0);
        id = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    pid_t pid() const { return id; }

private:
    pid_t id = 0;
};

/// A private X server for one test, which then runs SDL on x11 there.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ready[2];
        if (::pipe(ready) != 0)
            throw std::runtime_error("cannot make a pipe");
        // Xvfb picks a free display and writes its number to the pipe once it takes clients.
        server = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd",
                                                                  std::to_string(ready[1]), "-screen", "0",
                                                                  "1024x768x24", "-nolisten", "tcp"},
                                         std::vector<int>{ready[1]});
        ::close(ready[1]);
        std::string number;
        char letter = 0;
        while (::read(ready[0], &letter, 1) == 1 && letter != '\n')
            number += letter;
        ::close(ready[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb did not start");
        name = ":" + number;
        ::setenv("DISPLAY", name.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    const std::string& display() const { return name; }

    /// Runs an xdotool command to its end; its exit code.
    static int xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        return Child(arguments).wait();
    }

private:
    std::unique_ptr<Child> server;
    std::string name;
};
