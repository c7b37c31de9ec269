#include "vcl/Help.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "rtl/Files.h"
#include "vcl/Application.h"
#include "vcl/HelpFile.h"
#include "win/Host.h"

namespace vcl {
namespace {

HelpBackend g_backend;

// The viewer: one window for the whole run, showing a topic or the contents.
class HelpViewer : public QDialog {
public:
    HelpViewer() {
        setWindowTitle(QString::fromLatin1(win::ApplicationTitle().c_str()) + " Help");
        resize(560, 460);
        auto* layout = new QVBoxLayout(this);
        contents_ = new QListWidget(this);
        text_ = new QTextBrowser(this);
        layout->addWidget(contents_);
        layout->addWidget(text_);
        connect(contents_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
            ShowTopic(item->data(Qt::UserRole).toString().toStdString());
        });
    }

    bool Load() {
        std::string path = FindHelpFile(ApplicationHelpFile());
        if (path.empty()) return false;
        file_ = HelpFile::Load(path);
        return true;
    }

    void ShowTopic(const std::string& keyword) {
        const HelpTopic* t = file_.Find(keyword);
        contents_->hide();
        text_->show();
        if (!t) {
            text_->setPlainText("No help topic \"" + QString::fromStdString(keyword) + "\".");
        } else {
            text_->setPlainText(QString::fromLatin1(t->title.c_str()) + "\n\n" +
                                QString::fromLatin1(t->text.c_str()));
        }
        showNormal();
        raise();
    }

    void ShowContents() {
        contents_->clear();
        for (const auto& e : file_.contents) {
            auto* item = new QListWidgetItem(QString(e.level > 1 ? "    " : "") +
                                             QString::fromLatin1(e.title.c_str()));
            item->setData(Qt::UserRole, QString::fromStdString(e.keyword));
            if (e.keyword.empty()) item->setFlags(Qt::ItemIsEnabled);
            contents_->addItem(item);
        }
        text_->hide();
        contents_->show();
        showNormal();
        raise();
    }

private:
    QListWidget* contents_;
    QTextBrowser* text_;
    HelpFile file_;
};

QPointer<HelpViewer> g_viewer;

HelpViewer* Viewer() {
    if (!g_viewer) g_viewer = new HelpViewer;
    if (!g_viewer->Load()) {
        win::ShowMessage("Cannot find the " + ApplicationHelpFile() + " file.");
        return nullptr;
    }
    return g_viewer;
}

}  // namespace

bool IsHelpKey(const QKeyEvent* event) { return event && event->key() == Qt::Key_F1; }

HelpBackend SetHelpBackend(HelpBackend backend) {
    std::swap(g_backend, backend);
    return backend;
}

void HelpJump(const std::string& keyword) {
    if (g_backend) return g_backend(keyword);
    if (HelpViewer* v = Viewer()) v->ShowTopic(keyword);
}

void HelpContents() {
    if (g_backend) return g_backend("contents");
    if (HelpViewer* v = Viewer()) v->ShowContents();
}

std::string FindHelpFile(const std::string& name) {
    QString beside = QCoreApplication::applicationDirPath() + "/" + QString::fromStdString(name);
    if (QFile::exists(beside)) return beside.toStdString();
    if (rtl::FileExists(name)) return rtl::GetCurrentDir() + "/" + name;
    return {};
}

}  // namespace vcl
