#pragma once

#include <QString>
#include <optional>

#include "sheets/Worksheet.h"

namespace korvalen {

// The two forms a worksheet and its key are written in: the PDF, or a web page that screen
// readers can read (headings, each figure with its description, the formulas as text) and
// that prints to the PDF's layout.
enum class WorksheetForm { Pdf, Html };

// The form a file's name asks for: a web page for ".html" or ".htm" (any case), else a PDF.
WorksheetForm WorksheetFormOf(const QString& path);
// The form's file extension, without the dot: "pdf", "html".
QString WorksheetFormSuffix(WorksheetForm form);

// The worksheet of MakeWorksheetFiles as web pages, each one self-contained UTF-8 file: the
// sheets (h1 for each sheet, h2 for each problem; the diagram, and with the options' map the
// map, as PNG images inside the page with their descriptions as alternative text; the
// question and the room for working), and the answer key after them, in a page of its own or
// nowhere as the options say. Printed, the page is the sheet's paper size and margins, the
// figures at the PDF's size, two problems to a page and none split. The same options give the
// same bytes. Nothing when the progress function stopped the work or a figure could not be
// encoded.
std::optional<WorksheetFiles> MakeHtmlWorksheetFiles(const WorksheetOptions& options,
                                                     const WorksheetProgress& progress = {});

// The worksheet's files in the given form.
std::optional<WorksheetFiles> MakeWorksheetFilesAs(WorksheetForm form,
                                                   const WorksheetOptions& options,
                                                   const WorksheetProgress& progress = {});

}  // namespace korvalen
