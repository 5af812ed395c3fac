#pragma once

#include "plugin/multiparameters/YParameterLink.h"
#include "plugin/parameters/YParameterInfo.h"

#include <vector>

/// The links of a multiparameter or a modulator; never none. The ranges of the first four are host parameters too.
///
/// Everything here needs the plug-in's state lock. Loading replaces the links, so an editor refers to one by its index.
class YParameterLinkList {
public:
    static constexpr int kPublishedLinks = 4;
    /// More than any plug-in has parameters. A stored list is cut to it.
    static constexpr int kMaxLinks = 1024;
    enum class Field { Value, MaxValue, Range };

    /// Starts with one disabled link.
    explicit YParameterLinkList(YAudioPlugin& plugin);

    int GetCount() const { return int(links_.size()); }
    /// After changing a value, maximum value or range through these, call `UpdateRecords`.
    YParameterLink& operator[](int index) { return links_[index]; }
    const YParameterLink& operator[](int index) const { return links_[index]; }
    auto begin() { return links_.begin(); }
    auto end() { return links_.end(); }
    /// More than one link, or an enabled one.
    bool IsInUse() const { return links_.size() > 1 || links_[0].enabled; }

    void Reset();
    YParameterLink& Add(YParameterLink link = {});
    /// The only link is disabled instead, and the answer is false.
    bool Remove(int index);
    /// Leaves the first `count` links.
    void Truncate(int count);
    void CopyLinksFrom(const YParameterLinkList& other);
    /// Finds every target again by its name, and removes the links that have none.
    void ResolveLinks();

    /// A link's target position for a control position 0..1.
    double Map(int index, double position);
    /// Sets the target of every enabled link. Real-time safe.
    void Apply(double position);

    /// With `clear`, the present links stay only if their targets are moved.
    void StartLearning(bool clear);
    bool IsLearning() const { return learning_; }
    /// While learning, records that the user has moved a parameter.
    void Learn(int parameterIndex, double position);
    /// Enables the links that have an effect, and removes the rest.
    void StopLearning();

    /// The host's record for a field of one of the first four links.
    YParameterInfo& GetRecord(int link, Field field) { return records_[link][int(field)]; }
    /// Makes a record a host parameter that writes through to its link.
    void Publish(int link, Field field, const YString& idPrefix, int sourceKey);
    /// Publishes the nine records of the second to the fourth link.
    void PublishLaterLinks(const YString& idPrefix);
    /// Copies the links' ranges into the records.
    void UpdateRecords();

    /// A target's own text for a position, and back. Percents where targets refer to each other. These take the lock.
    YString FormatTarget(int index, double position);
    double ParseTarget(int index, const YString& text);

    /// The children "Parameter", or the one link that older versions kept in the item itself. `extra` stores what the
    /// owner adds to each. Loading ends learning.
    void Store(YStoreContext& context, int bankCount = 0,
               const std::function<void(YStoreContext&, YParameterLink&)>& extra = {});

private:
    void RemoveUnless(const std::function<bool(YParameterLink&)>& keep);

    YAudioPlugin& plugin_;
    std::vector<YParameterLink> links_;
    YParameterInfo records_[kPublishedLinks][3];
    std::atomic<bool> learning_ = false;
    bool converting_ = false;
};
