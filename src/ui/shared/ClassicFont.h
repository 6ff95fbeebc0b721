#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// A font asked for by its classic Windows name at a pixel height. Where the
// system lacks it, Liberation Sans stands in: its metrics are close enough
// for the fixed column widths; failing that, fontconfig picks a sans serif.
QFont ClassicFont(const QString& family, int pixels, bool bold = false);
