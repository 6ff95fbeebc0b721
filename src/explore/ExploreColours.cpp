/*
 * Picks colours from fixed tables for as long as these last, and works out the rest. StepColour
 * takes or mixes the stops of one scale, so that order can be seen; AttractorColour wants
 * neighbours that differ. The functions keep no state: the same arguments give the same colour.
 */
#include "ExploreColours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Stop 0 is for no steps at all; 1 to 8 are the stops a longer scale is spread over.
constexpr std::array<QRgb, 9> Viridis = {
    0x440154, 0x46327e, 0x365c8d, 0x277f8e, 0x1fa187, 0x4ac16d, 0x9fda3a, 0xcfe11c, 0xfde725,
};

QColor Between(QRgb a, QRgb b, double t) {
    const QColor from = QColor::fromRgb(a);
    const QColor to = QColor::fromRgb(b);
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
}

} // namespace

QColor StepColour(int steps, int mostSteps) {
    constexpr int Stops = static_cast<int>(Viridis.size()) - 1; // 8
    if (mostSteps <= Stops) {
        return QColor::fromRgb(Viridis[static_cast<std::size_t>(std::clamp(steps, 0, Stops))]);
    }
    // 1 ... mostSteps spread over the stops 1 ... 8.
    const double at =
        1.0 + (Stops - 1.0) * (std::clamp(steps, 1, mostSteps) - 1.0) / (mostSteps - 1.0);
    // With 15 steps at most, 8 steps give 1 + 7 * 7 / 14 = 4.5, halfway between stops 4 and 5.
    const auto low = static_cast<std::size_t>(std::floor(at));
    // The highest step count lands on stop 8 itself, which has no next stop to mix with.
    if (low >= static_cast<std::size_t>(Stops)) {
        return QColor::fromRgb(Viridis.back());
    }
    return Between(Viridis[low], Viridis[low + 1], at - static_cast<double>(low));
}

QColor AttractorColour(int index) {
    static constexpr std::array<QRgb, 16> Distinct = {
        // Okabe and Ito, less their black, which a dark desktop would swallow
        0xe69f00, 0x56b4e9, 0x009e73, 0xf0e442, 0x0072b2, 0xd55e00, 0xcc79a7,
        // Paul Tol, muted
        0x332288, 0x88ccee, 0x44aa99, 0x117733, 0x999933, 0xddcc77, 0xcc6677, 0x882255, 0xaa4499};
    // The table serves 0 to 15. After it, 16 gets the hue 0.111 and 17 the hue 0.493.
    if (index >= 0 && index < static_cast<int>(Distinct.size())) {
        return QColor::fromRgb(Distinct[static_cast<std::size_t>(index)]);
    }
    // The golden angle keeps neighbours apart however many there are.
    return QColor::fromHsvF(static_cast<float>(std::fmod(index * 0.381966, 1.0)), 0.65f, 0.85f);
}

QColor RepdigitColour() {
    return QColor(0x9e, 0x9e, 0x9e);
}
