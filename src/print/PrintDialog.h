#pragma once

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
using PrintFailureReport = void (*)(const char* message);
extern "C" QDialog* NumoraOpenPrintDialog(QWidget* parent, const TPopulation* population,
                                          PrintFailureReport report);
