#include "QrFinders.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct Finder {
    double X = 0;
    double Y = 0;
    double Module = 0; // pixels
    int Lines = 0;     // rows it was seen on
};

// Dark below the middle of the picture's darkest and lightest, as a screen
// or a printed code is: no reading, only a count.
int Threshold(const QImage& grey) {
    int darkest = 255;
    int lightest = 0;
    for (int y = 0; y < grey.height(); y += 4) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); x += 4) {
            darkest = std::min<int>(darkest, line[x]);
            lightest = std::max<int>(lightest, line[x]);
        }
    }
    return (darkest + lightest) / 2;
}

// Widths 1:1:3:1:1, a module each to within half.
bool Pattern(const std::array<int, 5>& widths, double& module) {
    int total = 0;
    for (int width : widths) {
        total += width;
    }
    module = total / 7.0;
    if (module < 1) {
        return false;
    }
    const auto near = [module](int width, double modules) {
        return std::abs(width - modules * module) <= module * modules / 2 + 0.5;
    };
    return near(widths[0], 1) && near(widths[1], 1) && near(widths[2], 3) && near(widths[3], 1) &&
           near(widths[4], 1);
}

// Down the column through a candidate's centre: its vertical centre, when
// the pattern holds there too.
bool CrossCheck(const QImage& grey, int threshold, int x, int y, double& centre, double& module) {
    const auto dark = [&](int row) { return grey.constScanLine(row)[x] < threshold; };
    std::array<int, 5> widths{};
    int up = y;
    while (up >= 0 && dark(up)) {
        --up;
    }
    int down = y;
    while (down < grey.height() && dark(down)) {
        ++down;
    }
    widths[2] = down - up - 1;
    int row = up;
    for (int i : {1, 0}) {
        const bool wanted = i == 0;
        const int from = row;
        while (row >= 0 && dark(row) == wanted) {
            --row;
        }
        widths[static_cast<std::size_t>(i)] = from - row;
    }
    row = down;
    for (int i : {3, 4}) {
        const bool wanted = i == 4;
        const int from = row;
        while (row < grey.height() && dark(row) == wanted) {
            ++row;
        }
        widths[static_cast<std::size_t>(i)] = row - from;
    }
    centre = (up + down) / 2.0;
    return Pattern(widths, module);
}

void Keep(std::vector<Finder>& finders, const Finder& seen) {
    for (Finder& finder : finders) {
        if (std::hypot(finder.X - seen.X, finder.Y - seen.Y) < 2 * finder.Module &&
            std::abs(finder.Module - seen.Module) < finder.Module / 2) {
            const double n = finder.Lines;
            finder.X = (finder.X * n + seen.X) / (n + 1);
            finder.Y = (finder.Y * n + seen.Y) / (n + 1);
            finder.Module = (finder.Module * n + seen.Module) / (n + 1);
            ++finder.Lines;
            return;
        }
    }
    finders.push_back(seen);
}

std::vector<Finder> Finders(const QImage& grey) {
    const int threshold = Threshold(grey);
    std::vector<Finder> finders;
    std::vector<int> runs;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        // The row's runs, the first dark.
        runs.clear();
        int x = 0;
        while (x < grey.width() && line[x] >= threshold) {
            ++x;
        }
        int start = x;
        while (x < grey.width()) {
            const bool dark = line[x] < threshold;
            const int from = x;
            while (x < grey.width() && (line[x] < threshold) == dark) {
                ++x;
            }
            runs.push_back(x - from);
        }
        for (std::size_t i = 0; i + 5 <= runs.size(); ++i) {
            if (i % 2 == 0) {
                const std::array<int, 5> widths{runs[i], runs[i + 1], runs[i + 2], runs[i + 3],
                                                runs[i + 4]};
                double module = 0;
                double centre = 0;
                double across = 0;
                const int middle = start + runs[i] + runs[i + 1] + runs[i + 2] / 2;
                if (Pattern(widths, module) &&
                    CrossCheck(grey, threshold, middle, y, centre, across) &&
                    std::abs(across - module) < module / 2) {
                    Keep(finders, {static_cast<double>(middle), centre, (module + across) / 2, 1});
                }
            }
            start += runs[i];
        }
    }
    std::erase_if(finders, [](const Finder& finder) { return finder.Lines < 2; });
    // Codes are grouped three by three among them: a picture full of
    // look-alikes keeps those seen on most rows.
    constexpr std::size_t most = 500;
    if (finders.size() > most) {
        std::partial_sort(finders.begin(), finders.begin() + most, finders.end(),
                          [](const Finder& x, const Finder& y) { return x.Lines > y.Lines; });
        finders.resize(most);
    }
    return finders;
}

struct Triple {
    double Side;
    std::size_t Corner, First, Second;
};

// The code a finder at its corner and two beside it make: its corners, a
// finder's centre being three and a half modules in from the code's edges.
std::array<QPointF, 4> CodeOf(const Finder& corner, const Finder& first, const Finder& second) {
    const QPointF a(corner.X, corner.Y);
    const QPointF b(first.X, first.Y);
    const QPointF c(second.X, second.Y);
    const QPointF middle = (b + c) / 2;
    const double module = (corner.Module + first.Module + second.Module) / 3;
    const auto out = [&](const QPointF& point) {
        const QPointF away = point - middle;
        const double length = std::hypot(away.x(), away.y());
        return point + away * (3.5 * module * std::sqrt(2.0) / length);
    };
    return {out(a), out(b), out(b + c - a), out(c)};
}

} // namespace

std::vector<std::array<QPointF, 4>> QrCodesSeenIn(const QImage& grey) {
    const std::vector<Finder> finders = Finders(grey);
    // Three finders of about one module, two equally far from the third
    // and square to it, as far apart as codes of version 1 to 40 have them
    // (14 to 170 modules).
    std::vector<Triple> triples;
    for (std::size_t a = 0; a < finders.size(); ++a) {
        const Finder& corner = finders[a];
        const double module = corner.Module;
        const auto near = [&](std::size_t other, double& distance) {
            distance = std::hypot(finders[other].X - corner.X, finders[other].Y - corner.Y);
            return other != a && std::abs(finders[other].Module - module) <= module / 3 &&
                   distance >= 12 * module && distance <= 180 * module;
        };
        for (std::size_t b = 0; b < finders.size(); ++b) {
            double ab = 0;
            if (!near(b, ab)) {
                continue;
            }
            for (std::size_t c = b + 1; c < finders.size(); ++c) {
                double ac = 0;
                if (!near(c, ac)) {
                    continue;
                }
                const double bc =
                    std::hypot(finders[c].X - finders[b].X, finders[c].Y - finders[b].Y);
                const double side = (ab + ac) / 2;
                if (side < 13 * module || side > 175 * module) {
                    continue;
                }
                const double error =
                    std::abs(ab - ac) / side + std::abs(bc / side - std::sqrt(2.0));
                if (error < 0.15) {
                    triples.push_back({side, a, b, c});
                }
            }
        }
    }
    // The smallest first, each finder in one code: in a crowd of codes,
    // finders of different codes make larger triangles as true as a code's.
    std::sort(triples.begin(), triples.end(),
              [](const Triple& x, const Triple& y) { return x.Side < y.Side; });
    std::vector<bool> used(finders.size(), false);
    std::vector<std::array<QPointF, 4>> codes;
    for (const Triple& triple : triples) {
        if (used[triple.Corner] || used[triple.First] || used[triple.Second]) {
            continue;
        }
        used[triple.Corner] = used[triple.First] = used[triple.Second] = true;
        codes.push_back(
            CodeOf(finders[triple.Corner], finders[triple.First], finders[triple.Second]));
    }
    return codes;
}
