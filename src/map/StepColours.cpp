#include "StepColours.h"

#include "model/Computeunit.h"

#include <array>

QColor StepColour(int steps) {
    // Viridis at eight even stops, from 0 steps (never met) to 8.
    static constexpr std::array<QRgb, MaxCycles + 1> viridis = {
        0x440154, 0x46327e, 0x365c8d, 0x277f8e, 0x1fa187, 0x4ac16d, 0x9fda3a, 0xcfe11c, 0xfde725,
    };
    const auto index = static_cast<std::size_t>(std::clamp(steps, 0, MaxCycles));
    return QColor::fromRgb(viridis[index]);
}

QColor NotAStartValueColour() {
    return QColor(0x9e, 0x9e, 0x9e);
}
