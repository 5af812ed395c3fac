#pragma once

/// The folders that the system designates. Those without "User" in their name are shared by all users.
enum class YSystemFolder {
    Data,
    UserData,
    User,
    Documents,
    UserDocuments,
    ProgramFiles,
    Components,
    StartMenu,
    UserStartMenu,
    StartMenuPrograms,
    UserStartMenuPrograms,
    Desktop,
    UserDesktop,
    System,
    Fonts,
    Temp,
};
