#pragma once

#include <QString>
#include <QStringList>

// Loads the user's language for the whole program: Numora's catalogue and
// Qt's own (for the file and print dialogs), the plain libraries' texts and
// how counts group their digits. Runs before Qt's application object exists,
// since the command line speaks first; InstallLanguage then hands the same
// catalogues to the application for every tr().

// The languages in the user's order of preference, as Qt reads them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG. English, or no catalogue for any
// of them, leaves every text as it is. The pseudo language (en_XA) needs no
// catalogue.
void LoadLanguage(const QStringList& uiLanguages, const QString& catalogueFolder);
void LoadSystemLanguage(); // the desktop's languages and the installed catalogues

// The language loaded, as a catalogue's suffix ("de", "pt_BR"), or "en".
QString LoadedLanguage();

// After the application object exists.
void InstallLanguage();
