/*
 * Keeps one catalogue of installed font faces for the process, grouped by name without regard to
 * case. It is filled by opening the files of the system's font folder, either on request or at the
 * first lookup, and a mutex guards both scanning and searching.
 */
#include "gui/graphics/fonts/YSystemFonts.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/files/YFileList.h"
#include "gui/graphics/fonts/YFontFace.h"

#include <map>
#include <mutex>

namespace {

using FacesByName = std::map<YString, std::vector<YFontDescriptor>, YLessNoCase>;

struct Catalogue {
    std::mutex mutex;
    // Without a value until the first scan, so a scan that found nothing is not repeated at each
    // lookup.
    std::optional<FacesByName> faces;
};

Catalogue& GetCatalogue() {
    // Built on first call, which the language makes safe between threads.
    static Catalogue catalogue;
    return catalogue;
}

FacesByName ScanFontFolder() {
    FacesByName faces;
    GuardEntry("YFont::ReScanSystemFonts", [&] {
        for (const YString& path :
             ScanFolderEntries(YFile::GetSystemPath(YSystemFolder::Fonts), {}, {.recursive = true})) {
            try {
                const YFontDescriptor face = YFontFace(path).Describe();
                faces[face.name].push_back(face);
            } catch (const YException&) {
                // The folder holds other files too.
            }
        }
    });
    // The sort key is 0 for plain, 1 for bold or italic and 2 for both; equal faces keep the order
    // of the scan.
    for (auto& [name, family] : faces)
        std::ranges::stable_sort(family, {}, [](const YFontDescriptor& face) { return face.bold + face.italic; });
    return faces;
}

} // namespace

void YSystemFonts::Scan() {
    Catalogue& catalogue = GetCatalogue();
    const std::lock_guard lock(catalogue.mutex);
    // Scanned under the lock, so concurrent lookups wait for the new list.
    catalogue.faces = ScanFontFolder();
}

std::vector<YFontDescriptor> YSystemFonts::FindFamily(const YString& name) {
    Catalogue& catalogue = GetCatalogue();
    const std::lock_guard lock(catalogue.mutex);
    if (!catalogue.faces)
        catalogue.faces = ScanFontFolder();
    const auto family = catalogue.faces->find(name);
    // Returned as a copy, which a later scan cannot invalidate.
    return family != catalogue.faces->end() ? family->second : std::vector<YFontDescriptor>();
}
