#include "vcl/Help.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "rtl/Files.h"
#include "vcl/Application.h"
#include "vcl/ButtonKeys.h"
#include "vcl/HelpFile.h"
#include "vcl/ListBox.h"
#include "win/Drive.h"
#include "win/Host.h"

namespace vcl {
namespace {

HelpBackend g_backend;

// The viewer: one window for the whole run, showing a topic or the contents.
// It belongs to the window that asked for help (the modal one, when one is
// open), so a modal window does not block it, and it does not keep the
// program running once the main window has closed.
class HelpViewer : public QDialog {
public:
    HelpViewer() {
        setAttribute(Qt::WA_QuitOnClose, false);
        setWindowTitle(QString::fromLatin1(win::ApplicationTitle().c_str()) + " Help");
        resize(560, 460);
        auto* layout = new QVBoxLayout(this);
        auto* buttons = new QHBoxLayout;
        contentsButton_ = new QPushButton("&Contents", this);
        // Enter belongs to the contents list: it opens the selected topic,
        // so no button may take it as the dialog's default.
        contentsButton_->setAutoDefault(false);
        UseButtonKeys(this);
        buttons->addWidget(contentsButton_);
        buttons->addStretch();
        layout->addLayout(buttons);
        contents_ = new TListBox(this, 18);
        contents_->setAccessibleName(contentsButton_->text().remove(QLatin1Char('&')));
        text_ = new QTextBrowser(this);
        layout->addWidget(contents_);
        layout->addWidget(text_);
        connect(contentsButton_, &QPushButton::clicked, this, [this] { ShowContents(); });
        connect(contents_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
            const QString keyword = item->data(Qt::UserRole).toString();
            if (!keyword.isEmpty()) ShowTopic(keyword.toLatin1().toStdString());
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
        DropContentsCursor();
        text_->show();
        if (!t) {
            text_->setPlainText("No help topic \"" + QString::fromLatin1(keyword.c_str()) + "\".");
            text_->setAccessibleName(windowTitle());
        } else {
            text_->setHtml(TopicHtml(*t));
            // The topic's heading names the text, as it does on screen.
            text_->setAccessibleName(QString::fromLatin1(t->title.c_str()));
        }
        Present();
        text_->setFocus(Qt::OtherFocusReason);
    }

    void ShowContents() {
        contents_->clear();
        for (const auto& e : file_.contents) {
            auto* item = new QListWidgetItem(QString(e.level > 1 ? "    " : "") +
                                             QString::fromLatin1(e.title.c_str()));
            item->setData(Qt::UserRole, QString::fromLatin1(e.keyword.c_str()));
            if (e.keyword.empty()) {
                item->setFlags(Qt::ItemIsEnabled);
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            contents_->addItem(item);
        }
        text_->hide();
        contents_->show();
        // The first topic is selected, so the arrow keys and Enter work at once.
        for (int row = 0; row < contents_->count(); ++row)
            if (contents_->item(row)->flags() & Qt::ItemIsSelectable) {
                contents_->setCurrentRow(row);
                break;
            }
        Present();
        contents_->setFocus(Qt::OtherFocusReason);
    }

protected:
    void hideEvent(QHideEvent* event) override {
        // A closed viewer keeps no current line in its contents, which a
        // screen reader would still find focused.
        if (!event->spontaneous()) DropContentsCursor();
        QDialog::hideEvent(event);
    }

private:
    // The list's current line reports the focus even while the list is
    // hidden behind a topic; the contents are filled again each time they
    // are shown.
    void DropContentsCursor() { contents_->setCurrentItem(nullptr); }

    // The title as a heading; the text's paragraphs are separated by blank
    // lines. Lines that begin with "- " or "1. " start the items of a list;
    // the lines below an item, up to the next one, continue it.
    static QString TopicHtml(const HelpTopic& t) {
        static const QRegularExpression bullet("^- "), numbered("^\\d+\\. ");
        QString html = "<h3>" + QString::fromLatin1(t.title.c_str()).toHtmlEscaped() + "</h3>";
        const QStringList paragraphs =
            QString::fromLatin1(t.text.c_str()).split(QRegularExpression("\\n\\s*\\n"));
        for (const QString& para : paragraphs) {
            QString lead;
            QStringList items;
            const char* list = nullptr;
            for (const QString& line : para.split('\n')) {
                if (line.contains(bullet) || line.contains(numbered)) {
                    if (!list) list = line.contains(bullet) ? "ul" : "ol";
                    items << QString(line).remove(line.contains(bullet) ? bullet : numbered);
                } else if (!items.isEmpty()) {
                    items.back() += " " + line;
                } else {
                    lead += " " + line;
                }
            }
            if (!lead.simplified().isEmpty()) html += "<p>" + lead.simplified().toHtmlEscaped() + "</p>";
            if (!list) continue;
            html += QString("<") + list + ">";
            for (const QString& item : items) html += "<li>" + item.simplified().toHtmlEscaped() + "</li>";
            html += QString("</") + list + ">";
        }
        return html;
    }

    void Present() {
        QWidget* owner = QApplication::activeModalWidget();
        if (!owner || owner == this) owner = MainWidget();
        if (owner != parentWidget()) setParent(owner, windowFlags());
        show();
        raise();
        activateWindow();
    }

    QPushButton* contentsButton_;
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

void HelpOnKey(const QKeyEvent* event, const char* keyword) {
    if (IsHelpKey(event)) HelpJump(keyword);
}

void HelpContents() {
    if (g_backend) return g_backend("contents");
    if (HelpViewer* v = Viewer()) v->ShowContents();
}

std::string FindHelpFile(const std::string& name) {
    // Help files are named without regard to case, as on Windows: the
    // installer lays out "dulo3.hlp" where the program asks for "Dulo3.hlp".
    for (const std::string& folder :
         {QCoreApplication::applicationDirPath().toStdString(), rtl::GetCurrentDir()}) {
        std::string path = win::FindNoCase(folder, name);
        if (rtl::FileExists(path)) return path;
    }
    return {};
}

}  // namespace vcl
