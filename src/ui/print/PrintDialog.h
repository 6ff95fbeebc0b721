#pragma once

#include "export/ModuleLoader.h"
#include "language/Translation.h"
#include "model/Worksheet.h"
#include "print/Pages.h"
#include "routine/Routine.h"

class QDialog;
class QWidget;
class TPopulation;

// The Print window: a preview of the table or of a worksheet, the
// worksheet's options, and Print, which goes to any printer the system
// offers or to a PDF file. Built as a module of its own and loaded on the
// first Print, so that starting Numora does not load Qt Print Support.
//
// Opens it over `parent` (window-modal, not blocking) and returns it; it is
// deleted when closed. Failures to print are handed to `report`.
// "Practise these" hands the worksheet's routine, count, seed and measure
// to `practise`.
using PrintFailureReport = void (*)(const char* message);
using PractiseRequest = void (*)(QWidget* parent, const Routine& routine, int count,
                                 unsigned long long seed, const SheetMeasure& measure);
// `translate` is the program's (Translated): the module's copy of the plain
// libraries speaks through it.
NUMORA_MODULE_ENTRY QDialog* NumoraOpenPrintDialog(QWidget* parent, const TPopulation* population,
                                                   PrintFailureReport report,
                                                   PractiseRequest practise,
                                                   const Translator& translate);

// Practice's summary on one page: the print dialog, then the printer or a
// PDF file. Failures go to `report`.
NUMORA_MODULE_ENTRY void NumoraPrintSummary(QWidget* parent, const char* title, const char* summary,
                                            PrintFailureReport report, const Translator& translate);

// A report's tables on pages (PaintTables): the print dialog, then the
// printer or a PDF file.
NUMORA_MODULE_ENTRY void NumoraPrintTables(QWidget* parent, const QString& title,
                                           const QString& subtitle,
                                           const std::vector<PrintedTable>& tables,
                                           PrintFailureReport report, const Translator& translate);
