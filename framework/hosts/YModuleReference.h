#pragma once

/// Keeps the library's module object alive. The first reference creates it and the last deletes it, whichever host
/// interface their plug-ins serve and on whichever thread.
class YModuleReference {
public:
    YModuleReference();
    ~YModuleReference();
    YModuleReference(const YModuleReference&) = delete;
    YModuleReference& operator=(const YModuleReference&) = delete;
};

/// Says what this library's module is made of. It comes before any creation of the module.
void DescribeLibrary();
