// The printer as a text channel. A print job is begun, lines are written
// one at a time, each in the font and style in force when it is written,
// and the job is ended; a line that no longer fits on the page starts the
// next page. The font may change between lines.
//
// The print dialog chooses the printer. Tests answer the dialog through a
// backend, which may point the printer at a PDF file instead.
#pragma once
#include <QColor>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rtl/Errors.h"
#include "vcl/Fonts.h"

class QPainter;
class QPrinter;
class QWidget;

namespace vcl {

// A printer that cannot start, go on with or finish a job, or a channel
// used out of order.
class EPrinter : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

struct TPrinterFont {
    std::string Name = "Arial";
    int Size = 10;  // points
    TFontStyles Style = 0;
    QColor Color = Qt::black;

    bool operator==(const TPrinterFont&) const = default;
};

// One line as it went to the printer.
struct TPrintedLine {
    std::string Text;
    TPrinterFont Font;
    int Page = 1;  // the first page is 1
};

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The printer the dialog chose, or that a test set up.
    QPrinter& Device();

    // The name of the job in the printer's queue.
    std::string Title;
    // The font of the next line written.
    TPrinterFont Font;

    // Starts the job at the top of its first page. Raises EPrinter when the
    // printer cannot start it or a job is already running.
    void BeginDoc();
    // Ends the job; the printer prints it.
    void EndDoc();
    // Ends the job without printing it. A job printed to a file leaves no
    // file behind. Does nothing when no job runs.
    void Abort();
    void NewPage();
    // Prints one line (single-byte text) in Font below the previous one.
    void WriteLn(const std::string& line);

    bool Printing() const { return painter_ != nullptr; }
    // Whether the last job was aborted.
    bool Aborted() const { return aborted_; }
    // The page being printed; 0 before the first job.
    int PageNumber() const { return page_; }
    // The lines of the running job, or of the last one.
    const std::vector<TPrintedLine>& Lines() const { return lines_; }

private:
    void RequirePrinting() const;
    void FinishPainter();
    std::unique_ptr<QPrinter> device_;
    std::unique_ptr<QPainter> painter_;
    int y_ = 0;  // top of the next line on the page, in device pixels
    int page_ = 0;
    bool aborted_ = false;
    std::vector<TPrintedLine> lines_;
};

// The program's one printer; made on first use, released with the
// application object.
TPrinter& Printer();

// A job for the length of a scope: begun at construction and aborted at
// destruction unless End was called, so an error that ends a printout does
// not leave a job open or half printed.
class TPrintJob {
public:
    explicit TPrintJob(TPrinter& printer);
    ~TPrintJob();
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;
    void End();

private:
    TPrinter& printer_;
};

// The print dialog: chooses the printer of Printer() and the copies.
class TPrintDialog {
public:
    int Copies = 1;
    // Shows the dialog; false when the user cancels it.
    bool Execute(QWidget* owner);
};

// Answers Execute instead of the real dialog, when set: it may set up the
// printer (a PDF file, for example) and returns whether the dialog was
// confirmed.
using PrintDialogBackend = std::function<bool(QPrinter& printer, TPrintDialog& dialog)>;
PrintDialogBackend SetPrintDialogBackend(PrintDialogBackend backend);

}  // namespace vcl
