#pragma once

#include "base/text/YDateTime.h"
#include "presets/YPresetManager.h"

/// Shares a user's presets with the other users of a product, through a server: one post receives what is new, and a
/// second sends the user's own named presets, each of them once.
namespace YPresetExchange {

inline constexpr int kIntervalDays = 7, kStepCount = 5;
/// The key of the plug-in configuration that holds the server's "host[:port]". There is no default.
inline constexpr char kServerKey[] = "PresetExchangeServer";

/// Where an exchange goes; empty when no server is set.
YString GetAddress();
/// The same, but empty unless the user has switched the automatic exchange on.
YString GetAutomaticAddress();
/// Whether the automatic exchange should run for this document. Throws for a date that cannot be read.
bool IsDue(const YXMLItem& document, const YDateTime& localTime);

/// Either may be left empty.
struct Progress {
    /// The step counts up to `kStepCount`.
    std::function<void(int step, const YString& text)> show;
    /// Also asked while waiting for the server.
    std::function<bool()> isCancelled;
};

/// Answers how many presets the document gained. Blocks on the network. A failure or a cancellation throws, and the
/// document is then as it was, except that an attempt which reached no server is dated.
int ExchangePresetsOnline(const YPresetManager& manager, const YString& address, const Progress& progress = {});

} // namespace YPresetExchange
