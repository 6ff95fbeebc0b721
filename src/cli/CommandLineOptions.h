#pragma once

#include <QCommandLineParser>
#include <QString>

// The command line's options, named once: the parser reads them, the help
// describes them, and both ask the one description below.
inline const QString DigitsOption = QStringLiteral("digits");
inline const QString SaveOption = QStringLiteral("save");
inline const QString SurveyOption = QStringLiteral("survey");
inline const QString PathOption = QStringLiteral("path");
inline const QString CyclesOption = QStringLiteral("cycles");
inline const QString BaseOption = QStringLiteral("base");
inline const QString JsonOption = QStringLiteral("json");
inline const QString CheckpointOption = QStringLiteral("checkpoint");
inline const QString PdfOption = QStringLiteral("pdf");
inline const QString WorksheetOption = QStringLiteral("worksheet");
inline const QString ScormOption = QStringLiteral("scorm");
inline const QString ScormVersionOption = QStringLiteral("scorm-version");
inline const QString PassOption = QStringLiteral("pass");
inline const QString CountOption = QStringLiteral("count");
inline const QString SeedOption = QStringLiteral("seed");
inline const QString NoKeyOption = QStringLiteral("no-key");
inline const QString StepsOption = QStringLiteral("steps");
inline const QString VariantOption = QStringLiteral("variant");
inline const QString VariantsOption = QStringLiteral("variants");
inline const QString AtlasOption = QStringLiteral("atlas");
inline const QString BasesOption = QStringLiteral("bases");
inline const QString CsvOption = QStringLiteral("csv");
inline const QString BFilesOption = QStringLiteral("bfiles");
inline const QString TheoryOption = QStringLiteral("theory");
inline const QString ClaimsOption = QStringLiteral("claims");
inline const QString HostClassOption = QStringLiteral("host-class");
inline const QString ClassOption = QStringLiteral("class");
inline const QString PortOption = QStringLiteral("port");
inline const QString BindOption = QStringLiteral("bind");
inline const QString CertOption = QStringLiteral("cert");
inline const QString KeyOption = QStringLiteral("key");
inline const QString HelpOption = QStringLiteral("help");
// Qt's own help option also offers --help-all, "including Qt specific
// options", which it prints only for an application that lets Qt parse the
// command line. It is still understood, as --help, but no longer offered.
inline const QString HelpAllOption = QStringLiteral("help-all");

// The command line speaks before Qt's application object exists, so it asks
// the catalogue the language was loaded into at start-up.
QString Tr(const char* source);

// "3 or 4": the digit counts the table has a mode for.
QString DigitCounts();

// Every option with its help text, and Qt's own window options let through
// hidden, for the window to use.
void DescribeOptions(QCommandLineParser& parser);
