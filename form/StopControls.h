#pragma once

#include "form/KeyboardOrder.h"

#include <optional>
#include <utility>
#include <vector>

// Which control of a window layer stands at which keyboard stop, and back. Control
// is the layer's own handle to a control (a widget pointer, a window handle).
template <class Control> class TStopControls {
public:
    void Add(TTabStop stop, Control control) { stops_.emplace_back(stop, control); }

    std::optional<TTabStop> StopOf(Control control) const
    {
        for (const auto& [stop, known] : stops_) {
            if (known == control)
                return stop;
        }
        return std::nullopt;
    }

    // The control at `stop`; none (a value-initialised Control) for a stop never added.
    Control ControlOf(const TTabStop& stop) const
    {
        for (const auto& [known, control] : stops_) {
            if (known == stop)
                return control;
        }
        return Control{};
    }

private:
    std::vector<std::pair<TTabStop, Control>> stops_;
};
