/*
 * TPrinter wraps a QPrinter and a QPainter. BeginDoc opens the painter and resets the page,
 * position and line record. WriteLn measures each line in the current Font at the printer's
 * resolution, starts a new page when the line would overflow, then draws and records it. EndDoc or
 * Abort closes the painter; Printing() is true exactly while a painter exists. Printer() gives one
 * shared TPrinter that is deleted at application teardown, TPrintJob ties a job to a scope, and
 * TPrintDialog sets up that shared printer, through a test backend when one is set.
 */
#include "vcl/Printer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "vcl/Text.h"

namespace vcl {
namespace {

PrintDialogBackend g_dialogBackend;
TPrinter* g_printer = nullptr;

// The toolkit's font for a printer font, sized for the printer's resolution.
QFont DeviceFont(const TPrinterFont& f, QPaintDevice* device) {
    // A size of zero or less becomes 1 point. The final copy takes the device so that metrics come
    // out in printer pixels.
    QFont font(QText(f.Name));
    font.setPointSize(f.Size > 0 ? f.Size : 1);
    font.setBold(f.Style & fsBold);
    font.setItalic(f.Style & fsItalic);
    font.setUnderline(f.Style & fsUnderline);
    font.setStrikeOut(f.Style & fsStrikeOut);
    return QFont(font, device);
}

// What the user would call the printer in a message.
QString PrinterName(const QPrinter& p) {
    // When output goes to a file, the file name is what the user chose, so it is preferred.
    if (!p.outputFileName().isEmpty()) return p.outputFileName();
    return p.printerName();
}

// The margins of a printed page, as a user expects them from any program.
constexpr double kMarginMillimeters = 20.0;

// The printer's own margins where it cannot print as near to the edge.
void KeepWithinPrintableArea(QPrinter& p) {
    const QPageLayout layout = p.pageLayout();
    const QMarginsF m = layout.margins(), min = layout.minimumMargins();
    // Each margin is widened to the printer's minimum and never narrowed: a 20 mm left margin with
    // a 25 mm minimum becomes 25 mm.
    const QMarginsF kept(std::max(m.left(), min.left()), std::max(m.top(), min.top()),
                         std::max(m.right(), min.right()), std::max(m.bottom(), min.bottom()));
    if (kept != m) p.setPageMargins(kept, layout.units());
}

bool PrintsToFile(const QPrinter& p) {
    return p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty();
}

}  // namespace

// At high resolution, device pixels are the printer's own, and y_ and line heights in WriteLn are
// counted in them.
TPrinter::TPrinter() : device_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    const double m = kMarginMillimeters;
    device_->setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
}

TPrinter::~TPrinter() { Abort(); }

QPrinter& TPrinter::Device() { return *device_; }

void TPrinter::RequirePrinting() const {
    if (!Printing()) throw EPrinter("Printer is not currently printing");
}

void TPrinter::BeginDoc() {
    if (Printing()) throw EPrinter("Printing in progress");
    device_->setDocName(QText(Title));
    KeepWithinPrintableArea(*device_);
    auto painter = std::make_unique<QPainter>();
    // The painter stays local until begin succeeds, so a failure leaves painter_ null and keeps
    // the previous job's Lines.
    if (!painter->begin(device_.get())) {
        const QString name = PrinterName(*device_);
        if (name.isEmpty()) throw EPrinter("There is no printer to print on");
        throw EPrinter("Cannot print on " + TextBytes(name));
    }
    painter_ = std::move(painter);
    lines_.clear();
    y_ = 0;
    page_ = 1;
    aborted_ = false;
}

void TPrinter::FinishPainter() {
    const bool ended = painter_->end();
    painter_.reset();
    // The painter is released before the throw, so after a failed end no job is running.
    if (!ended) throw EPrinter("The printer could not finish the job");
}

void TPrinter::EndDoc() {
    RequirePrinting();
    FinishPainter();
}

void TPrinter::Abort() {
    if (!Printing()) return;
    // A file printer cannot take a job back, so its file is removed instead.
    device_->abort();
    painter_->end();
    painter_.reset();
    aborted_ = true;
    // The file is removed only after the painter has ended.
    if (PrintsToFile(*device_)) QFile::remove(device_->outputFileName());
}

void TPrinter::NewPage() {
    RequirePrinting();
    if (!device_->newPage()) throw EPrinter("The printer could not start a new page");
    ++page_;
    y_ = 0;
}

void TPrinter::WriteLn(const std::string& line) {
    RequirePrinting();
    const QFont font = DeviceFont(Font, device_.get());
    const QFontMetrics metrics(font, device_.get());
    const int height = metrics.lineSpacing();
    // A line taller than a whole page still goes on a page of its own.
    if (y_ > 0 && y_ + height > device_->height()) NewPage();
    // An empty line draws nothing but still takes its height and is recorded.
    if (!line.empty()) {
        painter_->setFont(font);
        painter_->setPen(Font.Color);
        painter_->drawText(0, y_ + metrics.ascent(), QText(line));
    }
    lines_.push_back({line, Font, page_});
    y_ += height;
}

TPrinter& Printer() {
    // The post routine deletes the printer with the application object, and its destructor aborts
    // any unfinished job.
    if (!g_printer) {
        g_printer = new TPrinter;
        qAddPostRoutine([] {
            delete g_printer;
            g_printer = nullptr;
        });
    }
    return *g_printer;
}

TPrintJob::TPrintJob(TPrinter& printer) : printer_(printer) { printer_.BeginDoc(); }

TPrintJob::~TPrintJob() { printer_.Abort(); }

void TPrintJob::End() { printer_.EndDoc(); }

bool TPrintDialog::Execute(QWidget* owner) {
    QPrinter& device = Printer().Device();
    // Copies goes into the device before the dialog and is read back only on confirmation, so a
    // cancel leaves it unchanged.
    device.setCopyCount(Copies);
    bool confirmed = false;
    if (g_dialogBackend) {
        confirmed = g_dialogBackend(device, *this);
    } else {
        QPrintDialog dialog(&device, owner);
        confirmed = dialog.exec() == QDialog::Accepted;
    }
    if (confirmed) Copies = device.copyCount();
    return confirmed;
}

PrintDialogBackend SetPrintDialogBackend(PrintDialogBackend backend) {
    // Returns the previous backend; setting an empty one brings back the real dialog.
    std::swap(g_dialogBackend, backend);
    return backend;
}

}  // namespace vcl
