#pragma once

#include "base/YObject.h"
#include "base/text/YString.h"

class YXMLItem;

/// Something that is stored as one XML attribute.
class YStorable : public YObject {
public:
    /// The name of the attribute.
    const YString& GetName() const { return name_; }
    void SetName(const YString& name) { name_ = name; }

    virtual YString GetStoreText() const = 0;
    virtual void SetStoreText(const YString& text) = 0;
    /// Returns whether that changed anything.
    virtual bool SetDefault() = 0;

    virtual void Store(YXMLItem& item) const;
    /// A missing attribute means the default.
    virtual void Load(const YXMLItem& item);

private:
    YString name_ = u"value"_y;
};
