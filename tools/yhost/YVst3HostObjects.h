/*
 * Implements in memory the stream, event list and parameter changes that host and plug-in exchange
 * during a call. The plug-in goes through the virtual methods, while the host can also reach the
 * public containers directly. Parameter changes nest: ParameterChanges hands out ParameterQueue
 * objects, and each of these holds the points of one parameter.
 */
#pragma once

#include "hosts/vst3/Vst3Controller.h"
#include "hosts/vst3/Vst3Object.h"

#include <algorithm>
#include <deque>
#include <vector>

// What a host lends to a VST 3 plug-in for the length of a call. Their owner keeps the first reference.
namespace Vst3 {

class MemoryStream final : public Object<IBStream> {
public:
    Result VST3_CALL read(void* buffer, int32_t size, int32_t* done) override {
        // A short read is still OK: with 10 bytes and the position at 8, asking for 4 copies 2 and
        // reports 2, and at the end it reports 0. The subtraction relies on position_ never
        // passing bytes.size(), so don't shrink bytes after reading or writing.
        const size_t count = std::min<size_t>(size, bytes.size() - position_);
        std::copy_n(bytes.begin() + position_, count, static_cast<uint8_t*>(buffer));
        return Advance(count, done);
    }
    Result VST3_CALL write(void* buffer, int32_t size, int32_t* done) override {
        // Overwrites in place and grows only past the end: with 10 bytes, writing 3 at position 4
        // keeps the size, while at position 9 it becomes 12.
        bytes.resize(std::max(bytes.size(), position_ + size));
        std::copy_n(static_cast<uint8_t*>(buffer), size, bytes.begin() + position_);
        return Advance(size, done);
    }
    Result VST3_CALL seek(int64_t position, int32_t origin, int64_t* result) override {
        const int64_t origins[] = {0, int64_t(position_), int64_t(bytes.size())};
        // Offsets count from the start, the present position or the end, and the result is held
        // inside the data. With 10 bytes, origin 2 and position -4 give 6, while +5 gives 10.
        position_ = size_t(std::clamp<int64_t>(origins[std::clamp(origin, 0, 2)] + position, 0, origins[2]));
        return tell(result);
    }
    Result VST3_CALL tell(int64_t* position) override {
        if (position)
            *position = int64_t(position_);
        return Result::OK;
    }

    std::vector<uint8_t> bytes;

private:
    Result Advance(size_t count, int32_t* done) {
        position_ += count;
        if (done)
            *done = int32_t(count);
        return Result::OK;
    }

    size_t position_ = 0;
};

class EventList final : public Object<IEventList> {
public:
    int32_t VST3_CALL getEventCount() override { return int32_t(events.size()); }
    Result VST3_CALL getEvent(int32_t index, Event& event) override {
        event = events.at(index);
        return Result::OK;
    }
    Result VST3_CALL addEvent(Event& event) override {
        events.push_back(event);
        return Result::OK;
    }

    std::vector<Event> events;
};

class ParameterQueue final : public Object<IParamValueQueue> {
public:
    ParameterId VST3_CALL getParameterId() override { return id; }
    int32_t VST3_CALL getPointCount() override { return int32_t(points.size()); }
    Result VST3_CALL getPoint(int32_t index, int32_t& offset, double& value) override {
        std::tie(offset, value) = points.at(index);
        return Result::OK;
    }
    Result VST3_CALL addPoint(int32_t offset, double value, int32_t& index) override {
        // Taken before the append, so it is the new point's own index. Points stay in the order
        // they were added and are not sorted by offset.
        index = getPointCount();
        points.emplace_back(offset, value);
        return Result::OK;
    }

    ParameterId id = 0;
    std::vector<std::pair<int32_t, double>> points;
};

/// Keeps its queues for the next block.
class ParameterChanges final : public Object<IParameterChanges> {
public:
    int32_t VST3_CALL getParameterCount() override { return used_; }
    IParamValueQueue* VST3_CALL getParameterData(int32_t index) override { return &queues_.at(index); }
    IParamValueQueue* VST3_CALL addParameterData(const ParameterId& id, int32_t& index) override {
        for (index = 0; index < used_; ++index)
            if (queues_[index].id == id)
                return &queues_[index];
        // Without a match the loop leaves index equal to used_, the first free slot. A queue left
        // from an earlier block is reused there, and a new one is made only when none is left.
        ParameterQueue& queue = size_t(used_++) < queues_.size() ? queues_[index] : queues_.emplace_back();
        queue.id = id;
        queue.points.clear();
        return &queue;
    }

    void Add(ParameterId id, double value, int32_t offset = 0) {
        int32_t index = 0;
        addParameterData(id, index)->addPoint(offset, value, index);
    }
    // The old points stay until addParameterData reuses their queue and clears it.
    void Clear() { used_ = 0; }

private:
    // A deque, because growing it at the end leaves the queue pointers already handed out valid.
    std::deque<ParameterQueue> queues_;
    int32_t used_ = 0;
};

} // namespace Vst3
