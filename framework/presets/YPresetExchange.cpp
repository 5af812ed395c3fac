/*
 * Exchanges presets with a server in one run: it asks for the server's presets, merges the new
 * ones into the user's document, offers the user's own in return and saves the document. An index
 * kept in the document separates presets already seen from new ones. Cancelling is possible up to
 * the moment the offer has been sent.
 */
#include "presets/YPresetExchange.h"

#include "base/YException.h"
#include "base/module/YConfiguration.h"
#include "base/net/YHTTPStream.h"
#include "base/text/YTranslation.h"
#include "presets/YPresetFiles.h"

#include <algorithm>

using namespace YPresetTree;

namespace YPresetExchange {

namespace {

constexpr char kLastExchange[] = "LastOnlineExchange";

[[noreturn]] void Fail(const YString& message) {
    throw YException(TranslateString(message), YErrorCode::Network);
}

[[noreturn]] void FailToAccess() {
    Fail("Could not access the preset exchange server.");
}

void RemovePresets(YXMLItem& document, const std::function<bool(const YXMLItem&)>& unwanted) {
    // The presets are gathered before any is removed, so removal does not disturb the search.
    for (YXMLItem* preset : CollectPresets(document))
        if (unwanted(*preset))
            preset->GetParent()->RemoveSubItem(*preset);
}

void RemoveBareFolders(YXMLItem& folder) {
    for (YXMLItem* child : folder.GetSubItems(kFolder)) {
        // Children go first, so a folder that held nothing but bare folders becomes bare itself
        // and is removed by its parent's loop.
        RemoveBareFolders(*child);
        // Equality holds when nothing but the name is left, so a folder with attributes or content
        // stays.
        if (*child == YXMLItem(child->GetName()))
            folder.RemoveSubItem(*child);
    }
}

/// One run.
class Exchange {
public:
    Exchange(const YPresetManager& manager, const YString& address, const Progress& progress)
        : manager_(manager), url_(SplitURL(address)), progress_(progress), document_(manager.LoadDocument()) {}

    int Run() {
        YDateTime now;
        now.SetToLocalTime();
        // Set before the server is contacted, so that a failed attempt also counts for IsDue once
        // Receive has saved the document.
        document_.SetAttribute(kLastExchange, now.ToString());

        YXMLItem reply = Receive();
        Show(2);
        const int index = DropKnownPresets(reply);
        const int added = MergePresets(document_, reply, index);
        Show(3);
        const YXMLItem offer = MakeOffer();
        Show(4);
        if (!CollectPresets(offer).empty()) {
            Send(offer);
            SetExchangeIndex(document_, false, 0);
        }
        // Too late to cancel: what was sent must be marked, or it would be sent again.
        document_.SetAttributeInt(kExchangeIndex, index);
        manager_.SaveDocument(document_);
        // Calls the callback directly because Show would check for cancelling again and could
        // throw after the presets were sent.
        if (progress_.show)
            progress_.show(kStepCount, text_);
        return added;
    }

private:
    void CheckCancelled() const {
        if (progress_.isCancelled && progress_.isCancelled())
            throw YException(TranslateString("Processing has been cancelled."));
    }

    void Show(int step) const {
        if (progress_.show)
            progress_.show(step, text_);
        CheckCancelled();
    }

    void Connect(YHTTPStream& http, YHTTPFields fields) const {
        fields.insert(fields.begin(), {"id", manager_.GetNamePrefix()});
        http.SetCancelCheck(progress_.isCancelled);
        http.Post(url_, fields);
    }

    /// The stream bounds the reply's size.
    static YString ReadReply(YHTTPStream& http) {
        http.SendRequest(1);
        const YBytes body = http.ReadToEnd();
        return YString::FromNarrowBuffer({reinterpret_cast<const char*>(body.data()), body.size()});
    }

    YXMLItem Receive() {
        text_ = TranslateString("Searching for internet connection for online preset exchange");
        Show(0);
        try {
            YHTTPStream http;
            Connect(http, {{"cmd", "receive"}});
            text_ = TranslateString("Performing online preset exchange");
            Show(1);
            YXMLItem reply = DecodePresetData(YXMLItem({}, ReadReply(http).Trim()));
            // A reply with no attributes and no children holds no presets. It falls through to the
            // same failure as a lost connection.
            if (reply != YXMLItem(reply.GetName(), reply.GetText()))
                return reply;
        } catch (const YException&) {
            // If the user cancelled, this throws the message about cancelling instead and leaves
            // before the date is saved.
            CheckCancelled();
        }
        // With the date saved, a machine without a connection is not held up again until the interval has passed.
        manager_.SaveDocument(document_);
        FailToAccess();
    }

    /// Answers the index of this exchange: one more than the highest that the server has.
    int DropKnownPresets(YXMLItem& reply) const {
        YPresetFiles::CheckFolder(reply);
        const int known = document_.GetAttributeInt(kExchangeIndex);
        int highest = 0;
        // With known at 42, a preset of index 41 is dropped and one of 42 is kept. A preset
        // without an index counts as -1. Dropped presets still take part in finding the highest
        // index.
        RemovePresets(reply, [&](const YXMLItem& preset) {
            if (!preset.HasAttribute(kPresetName))
                Fail("The preset exchange server sent an invalid reply.");
            const int index = preset.GetAttributeInt(kExchangeIndex, -1);
            // Raises highest to index when that is larger. The cap at INT_MAX - 1 keeps the 1
            // added below from overflowing.
            highest = std::clamp(index, highest, INT_MAX - 1);
            return index < known;
        });
        return highest + 1;
    }

    /// The user's new presets, but for those that still have a default name.
    YXMLItem MakeOffer() const {
        // Works on a copy, so what is left out of the offer stays in the user's document.
        YXMLItem offer = document_;
        RemovePresets(offer, [](const YXMLItem& preset) {
            if (preset.HasAttribute(kExchangeIndex))
                return true;
            const YString name = preset.GetRequiredAttribute(kPresetName);
            // The word may stand anywhere and in any case, so "Preset 12" and "My presets" are
            // both held back.
            return name.IsEmpty() || name.FindNoCase("preset") >= 0;
        });
        RemoveBareFolders(offer);
        return offer;
    }

    void Send(const YXMLItem& offer) const {
        YXMLItem hexadecimal;
        hexadecimal.SetBinaryBuffer(offer.SaveCompressedToBuffer(), false);
        YHTTPStream http;
        Connect(http, {{"cmd", "send"}, {"data", hexadecimal.GetText()}});
        // The added line break ensures that Find succeeds even when the reply is a single line or
        // empty.
        const YString reply = GuardEntry("YPresetExchange::Send", [&] { return ReadReply(http); }) + u'\n';
        if (reply.Left(reply.Find(u'\n')).Trim() != "OK") {
            CheckCancelled();
            FailToAccess();
        }
    }

    // Kept by reference, as is the progress, since the object lives just for the one call in
    // ExchangePresetsOnline.
    const YPresetManager& manager_;
    YURL url_;
    const Progress& progress_;
    YXMLItem document_;
    YString text_;
};

} // namespace

YString GetAddress() {
    const YString server = LoadPluginConfiguration().GetAttribute(kServerKey).Trim();
    // An empty name is handed back as it is, so callers can tell that no server is set.
    return server.IsEmpty() ? server : u"http://"_y + server + u"/yonlinepresetexchange.php"_y;
}

YString GetAutomaticAddress() {
    // A switch that is off looks the same to the caller as a missing server.
    return kOnlinePresetExchangeSwitch.Get() ? GetAddress() : YString();
}

bool IsDue(const YXMLItem& document, const YDateTime& localTime) {
    const YString* text = document.FindAttribute(kLastExchange);
    // A document without a date has no exchange on record and is due at once.
    if (!text)
        return true;
    YDateTime last;
    last.Parse(*text);
    // Compared in seconds, 86400 to a day. When exactly the interval has passed, the exchange is
    // not yet due.
    return localTime.ToSeconds() - last.ToSeconds() > kIntervalDays * 86400;
}

int ExchangePresetsOnline(const YPresetManager& manager, const YString& address, const Progress& progress) {
    if (address.IsEmpty())
        Fail("No preset exchange server is set. Enter its name as \"PresetExchangeServer\" in "
             "YPluginConfiguration.xml.");
    return Exchange(manager, address, progress).Run();
}

} // namespace YPresetExchange
