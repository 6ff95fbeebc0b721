#pragma once

#include <QSettings>

// What the windows keep between sessions (Practice's work on each set), in
// the user's settings folder as Numora/Numora.conf, whatever organisation
// the application object names.
class Settings : public QSettings {
public:
    Settings() : QSettings(QStringLiteral("Numora"), QStringLiteral("Numora")) {}
};
