#include "vcl/Accessible.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace vcl {

namespace {

// A label's text as it reads: without the mnemonic marks and the blanks
// that only pad it on screen.
QString ReadText(const QLabel* label) {
    QString text = label->text();
    text.replace(QLatin1String("&&"), QChar(0x1));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text.simplified();
}

}  // namespace

void NameByLabels(QWidget* field, std::initializer_list<QLabel*> labels, const QString& which) {
    QStringList parts;
    for (const QLabel* label : labels) {
        const QString text = ReadText(label);
        if (!text.isEmpty()) parts << text;
    }
    QString name = parts.join(QLatin1Char(' '));
    if (!which.isEmpty()) name = name.isEmpty() ? which : name + QLatin1String(", ") + which;
    field->setAccessibleName(name);
    if (labels.size() == 0) return;
    QLabel* first = *labels.begin();
    if (!first->buddy() && first->parentWidget() == field->parentWidget()) first->setBuddy(field);
}

}  // namespace vcl
