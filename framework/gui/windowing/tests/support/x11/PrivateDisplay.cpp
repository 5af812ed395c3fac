/*
 * Runs an Xvfb server for as long as the object lives and points DISPLAY at it, so that
 * connections made afterwards, xdotool's included, go there.
 */
#include "gui/windowing/YWindows.h"
#include "gui/windowing/tests/support/NativeDesktop.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace YTest {

PrivateDisplay::PrivateDisplay() : previous_(getenv("DISPLAY") ? getenv("DISPLAY") : "") {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("No pipe to the X server.");
    const std::string descriptor = std::to_string(ends[1]);
    server_ = fork();
    if (server_ == 0) {
        // Takes the server down with the process that started it, even if the destructor never
        // runs.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "800x600x24", "-noreset", nullptr);
        _exit(1);
    }
    // While this copy of the writing end is open, the loop below would wait forever for a server
    // that failed to start.
    close(ends[1]);
    // The server writes its number, and a line end, once it is ready.
    std::string name = ":";
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';)
        name += digit;
    close(ends[0]);
    if (name == ":")
        throw std::runtime_error("Xvfb did not start.");
    setenv("DISPLAY", name.c_str(), 1);
}

PrivateDisplay::~PrivateDisplay() {
    // The window manager must go while its server still runs.
    YWindows::DestroyInstance();
    setenv("DISPLAY", previous_.c_str(), 1);
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

void PrivateDisplay::Play(const std::string& commands) {
    if (std::system(("xdotool " + commands).c_str()) != 0)
        throw std::runtime_error("xdotool failed: " + commands);
}

} // namespace YTest
