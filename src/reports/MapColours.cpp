/*
 * Turns a step count or an attractor's index into one packed colour, by table while the table
 * reaches and by calculation beyond it. Calculated colours are worked out in channels from 0 to 1
 * and packed by the same function at the end. Nothing is kept between calls, so equal arguments
 * give equal colours.
 */
#include "MapColours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<std::uint32_t, 9> Viridis = {
    0x440154, 0x46327e, 0x365c8d, 0x277f8e, 0x1fa187, 0x4ac16d, 0x9fda3a, 0xcfe11c, 0xfde725,
};

std::uint32_t Rgb(double red, double green, double blue) {
    const auto channel = [](double value) {
        // Clamped before scaling, so a channel fits its 8 bits and cannot spill into its neighbour
        // when shifted; 0.5 becomes 127.5 and rounds to 128.
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
    };
    return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

double Channel(std::uint32_t rgb, int shift) {
    return static_cast<double>((rgb >> shift) & 0xFF) / 255.0;
}

std::uint32_t Between(std::uint32_t a, std::uint32_t b, double t) {
    const auto mix = [&](int shift) {
        return Channel(a, shift) + (Channel(b, shift) - Channel(a, shift)) * t;
    };
    return Rgb(mix(16), mix(8), mix(0));
}

// Hue 0 ... 1 round the circle, saturation and value 0 ... 1.
std::uint32_t FromHsv(double hue, double saturation, double value) {
    const double sector = hue * 6.0;
    const double f = sector - std::floor(sector);
    const double p = value * (1 - saturation);
    const double q = value * (1 - saturation * f);
    const double t = value * (1 - saturation * (1 - f));
    // In each sixth of the circle one channel stays at value, one at p, and the third rises as t
    // or falls as q. The remainder brings hue 1 back to sector 0.
    switch (static_cast<int>(std::floor(sector)) % 6) {
    case 0:
        return Rgb(value, t, p);
    case 1:
        return Rgb(q, value, p);
    case 2:
        return Rgb(p, value, t);
    case 3:
        return Rgb(p, q, value);
    case 4:
        return Rgb(t, p, value);
    default:
        return Rgb(value, p, q);
    }
}

} // namespace

std::uint32_t StepRgb(int steps, int mostSteps) {
    constexpr int Stops = static_cast<int>(Viridis.size()) - 1; // 8
    if (mostSteps <= Stops) {
        return Viridis[static_cast<std::size_t>(std::clamp(steps, 0, Stops))];
    }
    // 1 ... mostSteps spread over the stops 1 ... 8.
    const double at =
        1.0 + (Stops - 1.0) * (std::clamp(steps, 1, mostSteps) - 1.0) / (mostSteps - 1.0);
    // With mostSteps 15, step 8 gives 1 + 7 * 7 / 14 = 4.5: halfway between stops 4 and 5.
    const auto low = static_cast<std::size_t>(std::floor(at));
    // The last step lands on stop 8 itself, which has no next stop to mix with.
    if (low >= static_cast<std::size_t>(Stops)) {
        return Viridis.back();
    }
    return Between(Viridis[low], Viridis[low + 1], at - static_cast<double>(low));
}

std::uint32_t AttractorRgb(int index) {
    static constexpr std::array<std::uint32_t, 16> Distinct = {
        // Okabe and Ito, less their black, which a dark background would swallow
        0xe69f00, 0x56b4e9, 0x009e73, 0xf0e442, 0x0072b2, 0xd55e00, 0xcc79a7,
        // Paul Tol, muted
        0x332288, 0x88ccee, 0x44aa99, 0x117733, 0x999933, 0xddcc77, 0xcc6677, 0x882255, 0xaa4499};
    if (index >= 0 && index < static_cast<int>(Distinct.size())) {
        return Distinct[static_cast<std::size_t>(index)];
    }
    // The golden angle keeps neighbours apart however many there are.
    return FromHsv(std::fmod(index * 0.381966, 1.0), 0.65, 0.85);
}
