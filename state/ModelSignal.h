#pragma once
// A typed notification of the model: a part emits it when one of its values
// changes, and whoever shows the value connects a slot. A connection is a handle
// that disconnects when it goes (a node keeps it as a member, so the slot goes with
// the node). Slots may connect or disconnect others, or themselves, while the
// signal is being emitted: a slot disconnected during an emission is not called.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ModelConnection {
public:
    ModelConnection() = default;
    explicit ModelConnection(std::shared_ptr<bool> connected) : connected_(std::move(connected)) {}
    ModelConnection(ModelConnection&&) noexcept = default;
    ModelConnection& operator=(ModelConnection&& other) noexcept
    {
        disconnect();
        connected_ = std::move(other.connected_);
        return *this;
    }
    ModelConnection(const ModelConnection&) = delete;
    ModelConnection& operator=(const ModelConnection&) = delete;
    ~ModelConnection() { disconnect(); }

    void disconnect()
    {
        if (connected_) *connected_ = false;
        connected_.reset();
    }

private:
    std::shared_ptr<bool> connected_;
};

template <class... Args> class ModelSignal {
public:
    using Slot = std::function<void(Args...)>;

    [[nodiscard]] ModelConnection connect(Slot slot) const
    {
        auto connected = std::make_shared<bool>(true);
        slots_.push_back({connected, std::make_shared<Slot>(std::move(slot))});
        return ModelConnection(connected);
    }

    void emit(Args... args) const
    {
        if (slots_.empty()) return;
        // A copy: slots connected meanwhile wait for the next emission.
        const auto current = slots_;
        for (const Entry& entry : current)
            if (*entry.connected) (*entry.slot)(args...);
        std::erase_if(slots_, [](const Entry& entry) { return !*entry.connected; });
    }

private:
    struct Entry {
        std::shared_ptr<bool> connected;
        std::shared_ptr<Slot> slot;
    };
    mutable std::vector<Entry> slots_;
};
