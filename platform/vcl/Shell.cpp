#include "vcl/Shell.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

#include "vcl/Guard.h"
#include "win/Shell.h"

namespace vcl {
namespace {

// Watches one running opener. It belongs to the application object, so an
// opener outliving the window that asked for it is still reaped.
class OpeningWatch : public QObject {
public:
    OpeningWatch(std::unique_ptr<win::TShellOpening> opening, QObject* context,
                 std::function<void(std::intptr_t)> done)
        : QObject(QCoreApplication::instance()), opening_(std::move(opening)), context_(context), done_(std::move(done)) {
        if (opening_->Descriptor() >= 0) {
            notifier_ = new QSocketNotifier(opening_->Descriptor(), QSocketNotifier::Read, this);
            connect(notifier_, &QSocketNotifier::activated, this, &OpeningWatch::Check);
        } else {
            // No descriptor from the host: look now and then.
            timer_ = new QTimer(this);
            connect(timer_, &QTimer::timeout, this, &OpeningWatch::Check);
            timer_->start(kPollMs);
        }
    }

    // The notifier goes before the opening closes its descriptor.
    ~OpeningWatch() override { delete notifier_; }

private:
    static constexpr int kPollMs = 100;

    void Check() {
        // Finished() closes the descriptor: the notifier lets go of it first.
        if (notifier_) notifier_->setEnabled(false);
        const auto result = opening_->Finished();
        if (!result) {
            if (notifier_) notifier_->setEnabled(true);
            return;
        }
        if (timer_) timer_->stop();
        deleteLater();
        if (context_) Guard([&] { done_(*result); });
    }

    QSocketNotifier* notifier_ = nullptr;
    QTimer* timer_ = nullptr;
    std::unique_ptr<win::TShellOpening> opening_;
    QPointer<QObject> context_;
    std::function<void(std::intptr_t)> done_;
};

}  // namespace

void ShellExecuteOpen(QObject* context, const std::string& target, std::function<void(std::intptr_t)> done) {
    std::unique_ptr<win::TShellOpening> opening = win::TShellOpening::Start(target);
    if (const auto result = opening->Finished()) {
        done(*result);
        return;
    }
    new OpeningWatch(std::move(opening), context, std::move(done));
}

}  // namespace vcl
