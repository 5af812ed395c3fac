/*
 * Answers the same questions on Linux from the proc file system and the X server. Each call reads
 * the present state anew and keeps nothing.
 */
#include "tests/editors/HostProcess.h"

#include <filesystem>
#include <fstream>
#include <span>

#include <X11/Xlib.h>

bool YTest::IsLibraryLoaded(const std::string& path) {
    // The maps list resolved absolute paths, so links and relative parts must go first. A bundle's
    // directory matches as part of the path of the library inside it. A path that does not exist
    // throws.
    const std::string file = std::filesystem::canonical(path);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(file) != std::string::npos)
            return true;
    return false;
}

int YTest::CountThreads() {
    // The task directory has one entry for each thread.
    return int(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

int YTest::CountTopLevelWindows() {
    Display* display = XOpenDisplay(nullptr);
    // No window may go between the list and the questions about it.
    XGrabServer(display);
    Window root, parent, *children = nullptr;
    unsigned childCount = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &childCount);
    int count = 0;
    for (const Window child : std::span(children, childCount))
        if (XWindowAttributes attributes; XGetWindowAttributes(display, child, &attributes))
            count += attributes.map_state == IsViewable;
    XFree(children);
    // Closing the connection also ends the grab of the server.
    XCloseDisplay(display);
    return count;
}
