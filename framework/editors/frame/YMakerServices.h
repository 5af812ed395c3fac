#pragma once

#include "base/text/YString.h"

#include <optional>

/// The maker's pages, mail address and server, as the user's plug-in configuration names them. None is built in: each
/// is empty until configured, and then nothing is opened or sent.
namespace YMakerServices {

// Keys of the plug-in configuration.
/// "host[:port]" of the server that answers the update check and takes notes.
inline constexpr char kWebHostKey[] = "MakerWebHost";
/// A web address; "{0}" stands for the product's name.
inline constexpr char kProductPageKey[] = "MakerProductPage";
inline constexpr char kTutorialsPageKey[] = "MakerTutorialsPage";
inline constexpr char kSupportMailKey[] = "MakerSupportMail";
/// The number that the year is multiplied by to make the check code of a note.
inline constexpr char kCheckMultiplierKey[] = "MakerCheckMultiplier";

/// The version that the update check compares with.
inline constexpr char kVersion[] = "7.10";

/// Empty when not configured.
YString GetWebHost();
/// The product's page, or empty when none is configured or it is not an http or https address.
YString GetProductPage(const YString& product);
YString GetTutorialsPage();
YString GetSupportMail();
/// Year times the configured multiplier; nothing when there is none.
std::optional<int64_t> GetCheckCode(int year);

/// Whether the address is one that we hand to the browser: http or https, with a host and nothing but printable
/// ASCII.
bool IsWebAddress(const YString& address);
/// Hands it to the system's browser. False, and nothing opened, for what `IsWebAddress` refuses.
bool OpenWebPage(const YString& address);

/// What the update check found.
struct UpdateReply {
    /// Empty when there is no newer version.
    YString newerVersion;
};
/// Asks the configured server. Throws `YException` when there is none, or it cannot be reached or answers nonsense.
UpdateReply CheckForUpdates(const YString& product);
/// The server's page that leads to the download; empty when no server is configured.
YString GetUpdatePage(const YString& product);
/// The endpoint that takes notes to the maker, or empty.
YString GetNoteAddress();

} // namespace YMakerServices
