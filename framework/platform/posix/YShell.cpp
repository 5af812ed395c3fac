#include "platform/YShell.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace YShell {
namespace {

bool IsProgram(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

/// Empty when there is no such program.
std::string FindProgram(const std::string& name, const std::string& folder) {
    if (name.find('/') != std::string::npos)
        return IsProgram(name[0] == '/' || folder.empty() ? name : folder + '/' + name) ? name : std::string();
    const char* variable = std::getenv("PATH");
    const std::string_view searchPath = variable ? variable : "/usr/bin:/bin";
    for (size_t start = 0, end = 0; start < searchPath.size(); start = end + 1) {
        end = std::min(searchPath.find(':', start), searchPath.size());
        const std::string path = std::string(searchPath.substr(start, end - start)) + '/' + name;
        if (searchPath[start] == '/' && IsProgram(path))
            return path;
    }
    errno = ENOENT;
    return {};
}

/// Spawns rather than forks: copying a host's page tables would stall its audio.
std::optional<int> Run(std::vector<std::string> command, const std::string& folder, bool wait) {
    // A shell that ends at once leaves the program to init, so that the host gets no zombie. The script is fixed: the
    // command reaches it as arguments only.
    if (!wait)
        command.insert(command.begin(), {"/bin/sh", "-c", "\"$@\" &", "sh"});
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    pid_t child = 0;
    const int error = posix_spawn(&child, arguments[0], &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        errno = error;
        return std::nullopt;
    }

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    constexpr int signalExitBase = 128; // As shells report it.
    return WIFSIGNALED(status) ? signalExitBase + WTERMSIG(status) : WEXITSTATUS(status);
}

std::optional<int> RunOpener(const std::string& target, const std::string& folder, bool wait) {
    const std::string opener = FindProgram("xdg-open", {});
    if (opener.empty())
        return std::nullopt;
    // The opener runs on its own, so it cannot tell us about a missing document.
    const bool isAddress = !target.starts_with('/') && target.find(':') != std::string::npos;
    const std::string path = target.starts_with('/') || folder.empty() ? target : folder + '/' + target;
    if (!isAddress && access(path.c_str(), F_OK) != 0)
        return std::nullopt;
    return Run({opener, target.starts_with('-') ? "./" + target : target}, folder, wait);
}

} // namespace

std::optional<int> Execute(const std::string& target, std::span<const std::string> arguments, const std::string& folder,
                           bool wait) {
    std::vector<std::string> command{FindProgram(target, folder)};
    if (command[0].empty())
        return RunOpener(target, folder, wait);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return Run(std::move(command), folder, wait);
}

bool Open(const std::string& target) {
    return RunOpener(target, {}, false).has_value();
}

void ShowWarning(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

Session::Session() = default;
Session::~Session() = default;

} // namespace YShell
