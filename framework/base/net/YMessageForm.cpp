/*
 * Builds a form with a digest, posts it through YHTTPStream and turns the reply into a normal
 * return or an exception. Only a 2xx status with an empty body returns normally.
 */
#include "base/net/YMessageForm.h"

#include "base/YException.h"
#include "base/net/YHTTPStream.h"
#include "base/streams/YMD5Stream.h"
#include "base/text/YFormatter.h"

void SubmitMessageForm(const YString& url, const YString& subject, const YString& keyText, const YString& text,
                       const YString& email, const YString& attachmentName, const YString& attachmentData,
                       bool attachmentIsHex, std::function<bool()> isCancelled) {
    // The order of the parts and their narrow encoding both enter the digest, so changing either
    // changes the hash sent.
    const std::string signedText = (keyText + subject + email).ToNarrow();
    YMD5Stream hash;
    hash.Write(signedText.data(), int(signedText.size()));
    hash.Finish();

    YHTTPFields fields{{"email", email}, {"text", text}, {"subject", subject}, {"hash", hash.GetDigestText()}};
    if (!attachmentName.IsEmpty()) {
        // The spelling is the server's.
        fields.push_back({"attachementname", attachmentName});
        fields.push_back({attachmentIsHex ? "attachementhex" : "attachement", attachmentData});
    }

    YHTTPStream http;
    http.SetCancelCheck(std::move(isCancelled));
    http.Post(SplitURL(url), fields);
    const bool accepted = http.SendRequest(1);
    // Tested before the status, so the server's own words take precedence over the general
    // message. A non-empty body counts as a refusal even with status 200.
    if (const YString refusal = http.ToText(false); !refusal.IsEmpty())
        throw YException(refusal);
    if (!accepted)
        throw YException(
            FormatTranslated("The server refused the message ({0} {1}).", http.GetStatus(), http.GetReason()),
            YErrorCode::NetworkProtocol);
}
