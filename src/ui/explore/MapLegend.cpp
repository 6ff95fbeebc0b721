/*
 * Builds the legend's rich text and, beside it, a plain list for screen readers. setRoutine fills
 * both in one pass from the same survey the map draws, with step counts or attractors as the
 * colouring asks, and closes with the repdigits' grey. Its swatches take their colours from the
 * functions the map uses, so a legend set for another routine or colouring than the map's would
 * mislead.
 */
#include "MapLegend.h"

#include "ExploreColours.h"
#include "model/TableText.h"
#include "reports/ExploreText.h"
#include "reports/SurveyedRoutine.h"

namespace {

// Escapes before it replaces spaces: the other way round, the ampersand of each inserted &nbsp;
// would be escaped and shown as text. Passing both values to one arg() call keeps a percent sign
// in the words from being read as a placeholder.
QString Entry(const QColor& colour, const QString& text) {
    // Non-breaking spaces keep a swatch with its words when the line wraps.
    return QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span>"
                          "&nbsp;%2 &nbsp; ")
        .arg(colour.name(),
             text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;")));
}

} // namespace

MapLegend::MapLegend(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    setAccessibleName(tr("Legend"));
}

void MapLegend::setRoutine(const SurveyedRoutine* surveyed, ColourBy colourBy) {
    if (surveyed == nullptr) {
        setText({});
        return;
    }
    const std::vector<Attractor>& attractors = surveyed->survey.Attractors;
    QString text;
    QStringList spoken;
    if (colourBy == ColourBy::Steps) {
        // The step counts the chart has bars for.
        text = QString::fromStdString(StepsLegendHeading());
        for (const auto& [steps, count] : surveyed->chartSteps) {
            text += Entry(StepColour(steps, surveyed->survey.MostSteps), QString::number(steps));
            spoken << QString::fromStdString(StepCountText(steps));
        }
    } else {
        text = QString::fromStdString(AttractorsLegendHeading());
        // A long list would crowd out the window; the table has them all.
        const std::size_t shown =
            std::min<std::size_t>(attractors.size(), MostLegendAttractors + 1);
        // Starts at 1 because attractor 0 belongs to the repdigits, named last. That is also why
        // the limit above has one added: with a limit of 8, indices 1 to 8 are listed.
        for (std::size_t a = 1; a < shown; ++a) {
            const QString name = QString::fromStdString(LegendName(attractors[a].Members));
            text += Entry(AttractorColour(static_cast<int>(a) - 1), name);
            spoken << name;
        }
        if (shown < attractors.size()) {
            const QString more =
                QString::fromStdString(MoreAttractorsText(attractors.size() - shown));
            text += more.toHtmlEscaped() + QStringLiteral(" &nbsp; ");
            spoken << more;
        }
    }
    const QString allDigitsEqual = QString::fromStdString(AllDigitsEqualText());
    text += Entry(RepdigitColour(), allDigitsEqual);
    spoken << QString::fromStdString(RepdigitLegendText());
    setText(text);
    setAccessibleDescription(spoken.join(QStringLiteral(", ")));
}
