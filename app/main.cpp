// The analysis program: sets up the application and runs the main window
// until it closes.
#include <QApplication>
#include <QIcon>

#include "app/MainWnd.h"
#include "rtl/DateTime.h"
#include "store/MainPort.h"
#include "vcl/Application.h"
#include "vcl/Fonts.h"
#include "win/Drive.h"
#include "win/Host.h"

namespace {

int ProgramMain(int argc, char** argv) {
    win::FixRootFolder();  // before the application object starts any thread
    QApplication app(argc, argv);
    rtl::LoadLocaleFormats();
    win::ApplicationTitle() = "Dulo 3";
    vcl::ApplicationHelpFile() = "Dulo3.hlp";
    vcl::InstallQtBackends();
    vcl::InstallFaces();
    if (!vcl::SettleDrive()) return 1;

    TForm1 form;
    Form1 = &form;
    vcl::SetMainWidget(&form);
    QApplication::setWindowIcon(form.windowIcon());
    form.showMaximized();
    const int rc = app.exec();
    vcl::SetMainWidget(nullptr);
    Form1 = nullptr;
    return rc;
}

}  // namespace

int main(int argc, char** argv) { return ProgramMain(argc, argv); }
